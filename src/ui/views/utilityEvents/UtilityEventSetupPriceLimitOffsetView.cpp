/*
 * Describes a screen with a price limit stepper and the offset used for price events, which the
 * shared edit screen builds side by side from this Setup.
 */
#include "UtilityEventSetupPriceLimitOffsetView.h"

namespace {
UtilityEventSetupEditView::Setup setup()
{
    UtilityEventSetupEditView::Setup s;
    s.titleKey = QStringLiteral("utilityEventSetupPriceLimitOffsetTitle");
    s.helpId = QStringLiteral("SCHEDULING-SCS-24-0");
    s.analyticsTitle = QStringLiteral("Utility Events - Price Limit & Offset");
    // The base creates the price stepper first, so it becomes editor1 and the offset editor2.
    s.priceLimit = true;
    s.offset = UtilityEventSetup::Offset::Price;
    s.offsetCaptionKey = QStringLiteral("utilityEventSetupPriceOffsetStepperLabel");
    return s;
}
} // namespace

UtilityEventSetupPriceLimitOffsetView::UtilityEventSetupPriceLimitOffsetView(QWidget *parent)
    : UtilityEventSetupEditView(setup(), parent)
{
    setObjectName(QStringLiteral("UtilityEventSetupPriceLimitOffsetView"));
}
