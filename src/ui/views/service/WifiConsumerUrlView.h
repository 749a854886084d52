#pragma once

#include "views/service/WifiUrlView.h"

// The editor of the consumer web-site address: stored as scheme and host.
class WifiConsumerUrlView final : public WifiUrlView {
    Q_OBJECT
public:
    explicit WifiConsumerUrlView(QWidget *parent = nullptr);
};
