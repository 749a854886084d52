#pragma once

#include "views/service/WifiUrlView.h"

// The editor of the dealer-locator address: stored whole, path and query included.
class WifiDealerLocatorUrlView final : public WifiUrlView {
    Q_OBJECT
public:
    explicit WifiDealerLocatorUrlView(QWidget *parent = nullptr);
};
