/*
 * Builds the status menu's rows from the system record, with two predicates deciding whether the
 * optional equipment and zone rows are listed. Each row carries its own screen value, so a
 * left-out row does not change what the others open.
 */
#include "viewModels/StatusMenuItems.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "utils/VersionUtil.h"

QVariantMap StatusMenuItems::Item::toItem() const
{
    return {{QStringLiteral("label"), label},
            {QStringLiteral("value"), value},
            {QStringLiteral("enabled"), enabled}};
}

bool StatusMenuItems::listsEquipmentStatus(const MySolvaneSystemData &system)
{
    return VersionUtil::isVarnOrPostQ4_2013Zel(system.firmware());
}

bool StatusMenuItems::listsZoneStatus(const MySolvaneSystemData &system)
{
    return system.zoningEnabled();
}

std::optional<QList<StatusMenuItems::Item>> StatusMenuItems::build(const MySolvaneSystemData *system)
{
    // Null is distinct from an empty list, which is never returned: the accessory row is added
    // unconditionally, so a loaded record gives at least one row.
    if (!system)
        return std::nullopt;
    QList<Item> items;
    if (listsEquipmentStatus(*system))
        items.append({Texts::content(QStringLiteral("statusItem1")), EQUIPMENT_STATUS});
    items.append({Texts::content(QStringLiteral("statusItem2")), ACCESSORY_STATUS});
    if (listsZoneStatus(*system))
        items.append({Texts::content(QStringLiteral("statusItem3")), ZONE_STATUS});
    return items;
}

std::optional<QList<StatusMenuItems::Item>> StatusMenuItems::current()
{
    // A pointer object returned by value lives until the end of this statement, so get() stays
    // valid while build() runs; the result holds no reference to the record.
    return build(Model::systemData().get());
}
