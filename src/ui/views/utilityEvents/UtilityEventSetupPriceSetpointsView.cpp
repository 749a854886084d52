/*
 * Describes a screen with a price limit stepper followed by a heat and cool pair; the shared edit
 * screen builds and runs both.
 */
#include "UtilityEventSetupPriceSetpointsView.h"

namespace {
UtilityEventSetupEditView::Setup setup()
{
    UtilityEventSetupEditView::Setup s;
    s.titleKey = QStringLiteral("utilityEventSetupPriceSetpointsTitle");
    s.helpId = QStringLiteral("SCHEDULING-SCS-25-0");
    s.analyticsTitle = QStringLiteral("Utility Events - Price Absolute SetPoints");
    s.priceLimit = true;
    // The pair writes its own elements, while the base writes the price limit.
    s.pair = UtilityEventPairRule::Elements::PriceSetPoints;
    return s;
}
} // namespace

UtilityEventSetupPriceSetpointsView::UtilityEventSetupPriceSetpointsView(QWidget *parent)
    : UtilityEventSetupEditView(setup(), parent)
{
    setObjectName(QStringLiteral("UtilityEventSetupPriceSetpointsView"));
}
