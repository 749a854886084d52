/*
 * Describes a screen that has a heat and cool pair and nothing else; the shared edit screen builds
 * and runs it from this Setup.
 */
#include "UtilityEventSetupDemandSetpointsView.h"

namespace {
UtilityEventSetupEditView::Setup setup()
{
    UtilityEventSetupEditView::Setup s;
    s.titleKey = QStringLiteral("utilityEventSetupDemandSetpointsTitle");
    s.helpId = QStringLiteral("SCHEDULING-SCS-28-0");
    s.analyticsTitle = QStringLiteral("Utility Events - Demand Absolute SetPoints");
    // Names the elements the pair editor works on; offset stays empty, so no offset caption is
    // needed.
    s.pair = UtilityEventPairRule::Elements::DemandSetPoints;
    return s;
}
} // namespace

UtilityEventSetupDemandSetpointsView::UtilityEventSetupDemandSetpointsView(QWidget *parent)
    : UtilityEventSetupEditView(setup(), parent)
{
    setObjectName(QStringLiteral("UtilityEventSetupDemandSetpointsView"));
}
