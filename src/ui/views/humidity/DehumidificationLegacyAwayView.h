#pragma once

#include "views/humidity/DehumidificationLegacyView.h"

// Dehumidification while away on older wall-control firmware.
class DehumidificationLegacyAwayView final : public DehumidificationLegacyView {
    Q_OBJECT
public:
    explicit DehumidificationLegacyAwayView(QWidget *parent = nullptr);
};
