/*
 * Stacks a title, a prompt and a column of controls in one root widget, which a screen passes to
 * its setContent. The constructor builds the whole frame, and later calls only change the texts or
 * append to the body column, so controls appear in the order of the calls.
 */
#include "SettingsPage.h"

#include "skins/StyleSheet.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {
QLabel *makeLabel(const QString &name, const QString &style)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    StyleSheet::setStyleName(label, style);
    return label;
}
} // namespace

SettingsPage::SettingsPage()
    : m_root(new QWidget), m_body(new QVBoxLayout),
      m_title(makeLabel(QStringLiteral("titleLabel"), QStringLiteral("whiteLabel largeLabel"))),
      m_prompt(makeLabel(QStringLiteral("promptLabel"), QStringLiteral("settingsPrompt")))
{
    m_root->setObjectName(QStringLiteral("settingsContent"));
    auto *column = new QVBoxLayout(m_root);
    column->setContentsMargins(24, 0, 24, 16);
    column->setSpacing(0);
    // Spare height is shared 1 to 2 with the stretch at the end: of 90 spare pixels, 30 go above
    // the title and 60 below the controls.
    column->addStretch(1);
    column->addWidget(m_title);
    column->addSpacing(6);
    column->addWidget(m_prompt);
    // Both spacings stay when the prompt is hidden, so title and controls then stand 26 pixels
    // apart.
    column->addSpacing(20);
    column->addLayout(m_body);
    column->addStretch(2);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(0);
    m_prompt->hide();
}

void SettingsPage::setTitle(const QString &text)
{
    m_title->setText(text);
}

void SettingsPage::setPrompt(const QString &text)
{
    m_prompt->setText(text);
    m_prompt->setVisible(!text.isEmpty());
}

void SettingsPage::addWidget(QWidget *widget, Qt::Alignment alignment)
{
    m_body->addWidget(widget, 0, alignment);
}

void SettingsPage::addSpacing(int height)
{
    m_body->addSpacing(height);
}
