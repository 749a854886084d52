/*
 * Builds the sensors menu, whose single row is worded for zones or for the whole system; current()
 * feeds build() with the model's record.
 */
#include "viewModels/SensorsMenuItems.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"

QVariantMap SensorsMenuItems::Item::toItem() const
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

QString SensorsMenuItems::occupancySetupLabel(const MySolvaneSystemData &system)
{
    return system.zoningEnabled() ? Texts::content(QStringLiteral("sensors.menu.item.zoneSetup"))
                                  : Texts::content(QStringLiteral("sensors.menu.item.systemSetup"));
}

std::optional<QList<SensorsMenuItems::Item>> SensorsMenuItems::build(const MySolvaneSystemData *system)
{
    if (!system)
        return std::nullopt;
    return QList<Item>{{occupancySetupLabel(*system), OCCUPANCY_SETUP}};
}

std::optional<QList<SensorsMenuItems::Item>> SensorsMenuItems::current()
{
    // build() copies the label and number into its result and keeps no pointer, so lending it the
    // raw pointer is enough.
    return build(Model::systemData().get());
}
