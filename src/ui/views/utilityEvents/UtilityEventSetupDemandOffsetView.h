#pragma once

#include "views/utilityEvents/UtilityEventSetupEditView.h"

// The offset by which a demand event shifts the set points.
class UtilityEventSetupDemandOffsetView final : public UtilityEventSetupEditView {
    Q_OBJECT
public:
    explicit UtilityEventSetupDemandOffsetView(QWidget *parent = nullptr);
};
