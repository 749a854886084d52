/*
 * Stacks a centred title, looked up from the text key the caller passes, above the vacation
 * display. The labels are not filled here: that takes a call to the display's refresh().
 */
#include "VacationSummaryPage.h"

#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/vacation/VacationSummaryDisplay.h"

#include <QLabel>
#include <QVBoxLayout>

VacationSummaryPage::VacationSummaryPage(const QString &titleKey, QWidget *parent)
    : QWidget(parent), m_titleLabel(new QLabel), m_display(new VacationSummaryDisplay)
{
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setText(Texts::content(titleKey));
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(48, 4, 48, 16);
    column->setSpacing(10);
    column->addWidget(m_titleLabel);
    column->addSpacing(4);
    // The stretch factor gives the display the height left over, so the title keeps to the top.
    column->addWidget(m_display, 1);
}
