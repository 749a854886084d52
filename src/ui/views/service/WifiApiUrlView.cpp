/*
 * Binds the shared address editor to the Api address and its title.
 */
#include "WifiApiUrlView.h"

WifiApiUrlView::WifiApiUrlView(QWidget *parent)
    : WifiUrlView(ServiceAddresses::Address::Api, QStringLiteral("wifi.apiUrl.title"), parent)
{
    setObjectName(QStringLiteral("WifiApiUrlView"));
    setTitle(QStringLiteral("Wifi API Url"));
}
