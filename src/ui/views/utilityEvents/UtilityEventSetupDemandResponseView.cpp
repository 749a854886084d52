/*
 * Binds the shared offset-or-set-points screen to the demand response, so that a pick is stored
 * with setUtilityEventDemandResp(), and gives it its title key, help id and analytics title.
 */
#include "UtilityEventSetupDemandResponseView.h"

UtilityEventSetupDemandResponseView::UtilityEventSetupDemandResponseView(QWidget *parent)
    : UtilityEventSetupResponseView(UtilityEventSetup::Response::Demand,
                                    {QStringLiteral("utilityEventSetup.demandResponse.title"),
                                     QStringLiteral("SCHEDULING-SCS-26-0"),
                                     QStringLiteral("Utility Events - Demand Response")},
                                    parent)
{
    setObjectName(QStringLiteral("UtilityEventSetupDemandResponseView"));
}
