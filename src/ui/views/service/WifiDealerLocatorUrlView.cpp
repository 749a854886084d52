/*
 * Binds the shared address editor to the DealerLocator address; which presets and checks apply
 * follows from that value.
 */
#include "WifiDealerLocatorUrlView.h"

WifiDealerLocatorUrlView::WifiDealerLocatorUrlView(QWidget *parent)
    : WifiUrlView(ServiceAddresses::Address::DealerLocator, QStringLiteral("wifi.dealerLocatorUrl.title"),
                  parent)
{
    setObjectName(QStringLiteral("WifiDealerLocatorUrlView"));
    setTitle(QStringLiteral("Wifi Dealer Locator Url"));
}
