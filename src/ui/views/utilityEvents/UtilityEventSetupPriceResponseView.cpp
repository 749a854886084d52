/*
 * Binds the shared offset-or-set-points screen to the price response, so that a pick is stored
 * with setUtilityEventPriceResp(), and gives it its title key, help id and analytics title.
 */
#include "UtilityEventSetupPriceResponseView.h"

UtilityEventSetupPriceResponseView::UtilityEventSetupPriceResponseView(QWidget *parent)
    : UtilityEventSetupResponseView(UtilityEventSetup::Response::Price,
                                    {QStringLiteral("utilityEventSetup.priceResponse.title"),
                                     QStringLiteral("SCHEDULING-SCS-23-0"),
                                     QStringLiteral("Utility Events - Price Response")},
                                    parent)
{
    setObjectName(QStringLiteral("UtilityEventSetupPriceResponseView"));
}
