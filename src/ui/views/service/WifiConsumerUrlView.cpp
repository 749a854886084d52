/*
 * Binds the shared address editor to the Consumer address; loading, presets and saving are
 * inherited.
 */
#include "WifiConsumerUrlView.h"

WifiConsumerUrlView::WifiConsumerUrlView(QWidget *parent)
    : WifiUrlView(ServiceAddresses::Address::Consumer, QStringLiteral("wifi.consumerUrl.title"), parent)
{
    setObjectName(QStringLiteral("WifiConsumerUrlView"));
    setTitle(QStringLiteral("Wifi Consumer Url"));
}
