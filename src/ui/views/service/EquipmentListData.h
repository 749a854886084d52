#pragma once

#include "IViewData.h"
#include "viewModels/ServiceInformation.h"

// The equipment a model-and-serial button stands for, handed to its detail screen: one record,
// or the two zone boards.
class EquipmentListData final : public IViewData {
public:
    explicit EquipmentListData(ServiceInformation::Equipment list) : equipment(std::move(list)) {}

    ServiceInformation::Equipment equipment;
};
