#pragma once

#include "views/humidity/DehumidificationLegacyView.h"

// Dehumidification at home on older wall-control firmware.
class DehumidificationLegacyHomeView final : public DehumidificationLegacyView {
    Q_OBJECT
public:
    explicit DehumidificationLegacyHomeView(QWidget *parent = nullptr);
};
