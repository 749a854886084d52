#pragma once

#include "views/service/WifiUrlView.h"

// The editor of the cloud API address: stored as scheme and host, https or this machine only.
class WifiApiUrlView final : public WifiUrlView {
    Q_OBJECT
public:
    explicit WifiApiUrlView(QWidget *parent = nullptr);
};
