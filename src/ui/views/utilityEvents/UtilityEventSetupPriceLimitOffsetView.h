#pragma once

#include "views/utilityEvents/UtilityEventSetupEditView.h"

// The price limit above which a price event is answered, and the offset of that answer.
class UtilityEventSetupPriceLimitOffsetView final : public UtilityEventSetupEditView {
    Q_OBJECT
public:
    explicit UtilityEventSetupPriceLimitOffsetView(QWidget *parent = nullptr);
};
