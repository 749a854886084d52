#include "VacationSummaryView.h"

#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/vacation/VacationSummaryDisplay.h"

#include <QLabel>
#include <QVBoxLayout>

VacationSummaryView::VacationSummaryView(QWidget *parent)
    : MySolvaneView(parent), m_titleLabel(new QLabel), m_display(new VacationSummaryDisplay)
{
    setObjectName(QStringLiteral("VacationSummaryView"));
    setTitle(QStringLiteral("Vacation - Summary"));
    setHelpID(QStringLiteral("SCHEDULING-SCS-14-0"));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setText(Texts::content(QStringLiteral("vacation.summary.title")));
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));

    auto *root = new QWidget;
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(48, 4, 48, 16);
    column->setSpacing(10);
    column->addWidget(m_titleLabel);
    column->addSpacing(4);
    column->addWidget(m_display, 1);
    setContent({root});
}

void VacationSummaryView::update()
{
    m_display->refresh();
}
