/*
 * Fills a Setup with texts, help id and one offset choice, and hands it to the shared edit screen,
 * which builds the stepper and does the reading and writing.
 */
#include "UtilityEventSetupDemandOffsetView.h"

namespace {
UtilityEventSetupEditView::Setup setup()
{
    UtilityEventSetupEditView::Setup s;
    s.titleKey = QStringLiteral("utilityEventSetupDemandOffsetTitle");
    s.helpId = QStringLiteral("SCHEDULING-SCS-27-0");
    s.analyticsTitle = QStringLiteral("Utility Events - Demand Offset");
    // With priceLimit and pair left at their defaults, the base builds this one stepper.
    s.offset = UtilityEventSetup::Offset::Demand;
    s.offsetCaptionKey = QStringLiteral("utilityEventSetupDemandOffsetStepperLabel");
    return s;
}
} // namespace

UtilityEventSetupDemandOffsetView::UtilityEventSetupDemandOffsetView(QWidget *parent)
    : UtilityEventSetupEditView(setup(), parent)
{
    setObjectName(QStringLiteral("UtilityEventSetupDemandOffsetView"));
}
