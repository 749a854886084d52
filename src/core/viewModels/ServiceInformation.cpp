/*
 * Turns the system record into the texts, buttons and detail rows of the service screens.
 * modelSerialButtons() classifies the indoor and outdoor types, collects the equipment records and
 * puts them into each button's equipment list; detailRows() later flattens such a list into label
 * and value pairs. The record is fetched again on each call and nothing is kept between calls. The
 * indoor type has to be resolved before the outdoor one, because a packaged indoor unit overrules
 * the outdoor type.
 */
#include "ServiceInformation.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"

using SD = MySolvaneSystemData;

namespace {
bool isPresent(const std::optional<EquipmentModelData> &record)
{
    // Both tests are needed: a record can exist with its present flag off, and the left one keeps
    // an empty optional from being dereferenced.
    return record && record->present;
}

QString art(const QString &kind, bool enabled)
{
    return QStringLiteral("equipment_") + kind + (enabled ? QString() : QStringLiteral("_disabled"));
}
} // namespace

QStringList ServiceInformation::menuLabels()
{
    return {Texts::content(QStringLiteral("userService.menu.item.info")),
            Texts::content(QStringLiteral("userService.menu.item.modelSerial"))};
}

QStringList ServiceInformation::contactRows()
{
    const auto system = Model::systemData();
    // Without a record the list still has four entries, the last three empty, so a row's position
    // keeps its meaning.
    return {Texts::content(QStringLiteral("SERVICE_INFO2")), system ? system->dealerName() : QString(),
            system ? system->dealerPhone() : QString(), system ? system->dealerURL() : QString()};
}

ServiceInformation::IndoorKind ServiceInformation::indoorKind(const QString &iduType)
{
    // Lowering the case of the input makes the comparisons ignore case only as long as the SD
    // constants are lower case themselves.
    const QString type = iduType.toLower();
    const QString furnace = Texts::content(QStringLiteral("modelSerialIduFurnace"));
    const QString fanCoil = Texts::content(QStringLiteral("modelSerialIduFanCoil"));
    if (type == SD::IDU_TYPE_FURNACE)
        return {furnace, true, false};
    if (type == SD::IDU_TYPE_FANCOIL)
        return {fanCoil, true, false};
    // The third member marks a packaged unit. It leaves this button enabled, but makes
    // outdoorKind() disable the outdoor one. The label still follows the kind of indoor unit: fan
    // coil here, furnace for the gas types below.
    if (type == SD::IDU_TYPE_PACAC || type == SD::IDU_TYPE_PACHP)
        return {fanCoil, true, true};
    if (type == SD::IDU_TYPE_GASPAC || type == SD::IDU_TYPE_GASPHP)
        return {furnace, true, true};
    // An unmatched type is disabled but not packaged, so the outdoor type still decides the
    // outdoor button.
    return {Texts::content(QStringLiteral("modelSerialIduNone")), false, false};
}

std::pair<QString, bool> ServiceInformation::outdoorKind(const QString &oduType, bool smallPackaged)
{
    // Both lists are built once, on the first call. They are searched with a lower-cased type, so
    // a new entry must be lower case to be found.
    static const QStringList airConditioners = {SD::ODU_TYPE_AC1STG, SD::ODU_TYPE_AC2STG,
                                                SD::ODU_TYPE_VARCAPAC, SD::ODU_TYPE_MULTISTGAC,
                                                SD::ODU_TYPE_AC};
    static const QStringList heatPumps = {SD::ODU_TYPE_HP1STG,     SD::ODU_TYPE_HP2STG, SD::ODU_TYPE_VARCAPHP,
                                          SD::ODU_TYPE_MULTISTGHP, SD::ODU_TYPE_GEOHP,  SD::ODU_TYPE_HP};
    const QString type = oduType.toLower();
    // The packaged guard stands on both tests, so a packaged unit with an air conditioner or heat
    // pump type falls through to the disabled result.
    if (!smallPackaged && airConditioners.contains(type))
        return {Texts::content(QStringLiteral("modelSerialOduAc")), true};
    if (!smallPackaged && heatPumps.contains(type))
        return {Texts::content(QStringLiteral("modelSerialOduHp")), true};
    return {Texts::content(QStringLiteral("modelSerialOduNone")), false};
}

ServiceInformation::Buttons ServiceInformation::modelSerialButtons()
{
    const auto system = Model::systemData();
    auto button = [](const QString &label, bool enabled, const QString &kind, const Equipment &equipment) {
        return Button{label, enabled, art(kind, enabled), equipment};
    };
    Buttons b;
    // This button is enabled whatever the record says. Without a system record it gets an entry
    // marked present with empty fields, so its detail screen still has model, serial and version
    // rows.
    b.wallControl =
        button(Texts::content(QStringLiteral("modelSerialWallControl")), true, QStringLiteral("wallControl"),
               {system ? system->getWallControlModelData() : EquipmentModelData{true, {}, {}, {}}});

    // The indoor step first: it tells whether the outdoor unit is part of a packaged unit.
    const IndoorKind indoor = indoorKind(system ? system->iduType() : QString());
    // The type alone enables this button; the record's present flag is tested separately in
    // detailRows(). The explicit std::optional gives std::nullopt in the other branch a type to
    // convert to.
    b.indoor = button(indoor.label, indoor.enabled, QStringLiteral("indoor"),
                      {system ? std::optional(system->getIduModelData()) : std::nullopt});
    const auto [outdoorLabel, outdoorEnabled] =
        outdoorKind(system ? system->oduType() : QString(), indoor.smallPackaged);
    b.outdoor = button(outdoorLabel, outdoorEnabled, QStringLiteral("outdoor"),
                       {system ? std::optional(system->getOduModelData()) : std::nullopt});

    // The list always holds two entries, with std::nullopt for an absent board, so at(0) and at(1)
    // below are valid even without a system record. Board 1 has to stay first, since detailRows()
    // treats the first position differently.
    const Equipment boards = {system ? system->getZoneBoardModelData(1) : std::nullopt,
                              system ? system->getZoneBoardModelData(2) : std::nullopt};
    const bool anyBoard = isPresent(boards.at(0)) || isPresent(boards.at(1));
    b.zoneBoards = button(anyBoard ? Texts::content(QStringLiteral("modelSerialZoneBoard"))
                                   : Texts::content(QStringLiteral("modelSerialNoZoneBoard")),
                          anyBoard, QStringLiteral("zoneBoard"), boards);

    // One isPresent() test picks the label, the enabled flag and through it the icon, so the three
    // agree. The nim button follows the same pattern.
    const std::optional<EquipmentModelData> sam = system ? system->getSamModelData() : std::nullopt;
    b.sam = button(isPresent(sam) ? Texts::content(QStringLiteral("modelSerialSam"))
                                  : Texts::content(QStringLiteral("modelSerialNoSam")),
                   isPresent(sam), QStringLiteral("sam"), {sam});
    const std::optional<EquipmentModelData> nim = system ? system->getNimModelData() : std::nullopt;
    b.nim = button(isPresent(nim) ? Texts::content(QStringLiteral("modelSerialNim"))
                                  : Texts::content(QStringLiteral("modelSerialNoNim")),
                   isPresent(nim), QStringLiteral("nim"), {nim});
    return b;
}

QList<ServiceInformation::DetailRow> ServiceInformation::detailRows(const Equipment &equipment)
{
    QList<DetailRow> rows;
    for (qsizetype i = 0; i < equipment.size(); ++i) {
        const std::optional<EquipmentModelData> &entry = equipment.at(i);
        if (!isPresent(entry))
            continue;
        // The test is on the position in the list, not on the first present entry. Two present
        // zone boards give five rows: model, serial, version, serial, version. If only the second
        // is present, there are two rows, serial and version.
        if (i == 0)
            rows.append({Texts::content(QStringLiteral("modelSerialDetailModelLabel")), entry->model});
        rows.append({Texts::content(QStringLiteral("modelSerialDetailSerialLabel")), entry->serial});
        rows.append({Texts::content(QStringLiteral("modelSerialDetailVersionLabel")), entry->version});
    }
    return rows;
}
