/*
 * Stacks a title, an optional prompt and the step's controls in one column. The texts can be
 * changed at any time, while addBody appends to an inner layout, so the controls stay below the
 * texts whatever the order of calls.
 */
#include "ScheduleWizardPage.h"

#include "skins/StyleSheet.h"

#include <QLabel>
#include <QVBoxLayout>

ScheduleWizardPage::ScheduleWizardPage(QWidget *parent)
    : QWidget(parent), m_titleLabel(new QLabel), m_promptLabel(new QLabel), m_body(new QVBoxLayout)
{
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setWordWrap(true);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("scheduleTitle"));

    m_promptLabel->setObjectName(QStringLiteral("promptLabel"));
    m_promptLabel->setTextFormat(Qt::PlainText);
    m_promptLabel->setAlignment(Qt::AlignCenter);
    m_promptLabel->setWordWrap(true);
    m_promptLabel->hide();
    StyleSheet::setStyleName(m_promptLabel, QStringLiteral("scheduleWizardPrompt"));

    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(20);

    // The labels and m_body are created without a parent; adding them to this column, which is
    // installed on the page, makes the page their owner.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(48, 12, 48, 24);
    column->setSpacing(16);
    // The two stretches share the spare height 1 to 2, so the content sits above the middle: of
    // 300 spare pixels, 100 go above and 200 below.
    column->addStretch(1);
    column->addWidget(m_titleLabel);
    column->addWidget(m_promptLabel);
    column->addSpacing(8);
    column->addLayout(m_body);
    column->addStretch(2);
}

void ScheduleWizardPage::setTitle(const QString &text)
{
    m_titleLabel->setText(text);
}

void ScheduleWizardPage::setPrompt(const QString &text)
{
    m_promptLabel->setText(text);
    // A hidden label takes no room in the column, whereas an empty visible one would leave a gap.
    m_promptLabel->setVisible(!text.isEmpty());
}

void ScheduleWizardPage::addBody(QWidget *widget)
{
    m_body->addWidget(widget, 0, Qt::AlignHCenter);
}
