#pragma once

#include <QString>

// One unit of the equipment as the model-and-serial screens list it.
struct EquipmentModelData {
    bool present = false;
    QString model;
    QString serial;
    QString version;

    bool operator==(const EquipmentModelData &) const = default;
};
