/*
 * Maps the type, status and mode strings reported by an indoor and an outdoor unit to the texts of
 * an equipment status view. content() lower-cases the strings, derives the function label through
 * getGenericMode() and getCurrentModeLabel(), and hands the rest to equipmentRows(). That picks a
 * first and a second source of heating or cooling and then looks up a status text that fits both
 * source and unit type. An empty text means there is nothing to show, and it turns a source's row
 * blank. No state is kept here; currentContent() is the one function that reads the model.
 */
#include "viewModels/EquipmentStatusMapping.h"

#include "data/Model.h"
#include "data/MySolvaneIduStatusData.h"
#include "data/MySolvaneOduStatusData.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "text/Texts.h"
#include "utils/LeadingNumber.h"

namespace {

using Idu = MySolvaneIduStatusData;
using Odu = MySolvaneOduStatusData;
using Source = EquipmentStatusMapping::Source;

// The type groups decide two things that must agree: which source a unit counts as, and which
// status vocabulary it is read with. A type added to a group here changes both
// getEquipmentSource1() and getEquipmentOduStatus().
bool isStagedAirConditioner(const QString &type)
{
    return type == Odu::TYPE_AC1STGNONCOMM || type == Odu::TYPE_AC1STGDUNMOR ||
           type == Odu::TYPE_AC2STGNONCOMM || type == Odu::TYPE_AC2STGDUNMOR || type == Odu::TYPE_AC2STGQUIB;
}

// TYPE_GEOHP belongs to this group, so its stages are shown with the low and high stage texts.
bool isStagedHeatPump(const QString &type)
{
    return type == Odu::TYPE_HP1STGNONCOMM || type == Odu::TYPE_HP1STGDUNMOR ||
           type == Odu::TYPE_HP2STGNONCOMM || type == Odu::TYPE_HP2STGDUNMOR ||
           type == Odu::TYPE_HP2STGQUIB || type == Odu::TYPE_GEOHP;
}

// Wider than the staged group: it also takes in the two types whose status is read by other rules,
// for callers that just ask whether the unit is an air conditioner.
bool isAnyAirConditioner(const QString &type)
{
    return isStagedAirConditioner(type) || type == Odu::TYPE_OSTRELAC || type == Odu::TYPE_VELMARAC;
}

bool isAnyHeatPump(const QString &type)
{
    return isStagedHeatPump(type) || type == Odu::TYPE_OSTRELHP || type == Odu::TYPE_VELMARHP;
}

// The modulating furnace is kept out because its status is read as a number, while these report
// words.
bool isStagedFurnace(const QString &type)
{
    return type == Idu::TYPE_FURNACE1STG || type == Idu::TYPE_FURNACE2STG || type == Idu::TYPE_FURNACE3STG;
}

bool isAnyFurnace(const QString &type)
{
    return isStagedFurnace(type) || type == Idu::TYPE_FURNACEMODULATING;
}

// The heat an indoor unit gives of its own.
Source indoorHeatKind(const QString &iduType)
{
    // A fan coil without a heater, an unknown type and an empty one all end as None.
    // getEquipmentSource1() handles the fan coil without a heater itself when the mode is heating.
    if (iduType == Idu::TYPE_FANCOILELECTRIC)
        return Source::ElectricHeat;
    if (iduType == Idu::TYPE_FANCOILHYDRONIC)
        return Source::HydronicHeat;
    if (isAnyFurnace(iduType))
        return Source::GasHeat;
    return Source::None;
}

// The status texts of the sources, named by the last part of their keys.
enum class Status {
    // Low, Med and High are used for indoor units, LowStage and HighStage for staged outdoor
    // units, and Stage1 to Stage5 for the Ostrel types, so similar values are not interchangeable.
    Off,
    On,
    Low,
    Med,
    High,
    LowStage,
    HighStage,
    Stage1,
    Stage2,
    Stage3,
    Stage4,
    Stage5,
    Defrost,
    Dehumidifying
};

QString statusText(Status status)
{
    // There is no default label, which lets a compiler that checks enum switches point out a value
    // added without a text. The return after the switch covers a value outside the enum.
    switch (status) {
    case Status::Off:
        return Texts::content(QStringLiteral("equipmentStatus.srcStatus.off"));
    case Status::On:
        return Texts::content(QStringLiteral("equipmentStatus.srcStatus.on"));
    case Status::Low:
        return Texts::content(QStringLiteral("equipmentStatus.srcStatus.low"));
    case Status::Med:
        return Texts::content(QStringLiteral("equipmentStatus.srcStatus.med"));
    case Status::High:
        return Texts::content(QStringLiteral("equipmentStatus.srcStatus.high"));
    case Status::LowStage:
        return Texts::content(QStringLiteral("equipmentStatus.srcStatus.lowStage"));
    case Status::HighStage:
        return Texts::content(QStringLiteral("equipmentStatus.srcStatus.highStage"));
    case Status::Stage1:
        return Texts::content(QStringLiteral("equipmentStatus.srcStatus.stage1"));
    case Status::Stage2:
        return Texts::content(QStringLiteral("equipmentStatus.srcStatus.stage2"));
    case Status::Stage3:
        return Texts::content(QStringLiteral("equipmentStatus.srcStatus.stage3"));
    case Status::Stage4:
        return Texts::content(QStringLiteral("equipmentStatus.srcStatus.stage4"));
    case Status::Stage5:
        return Texts::content(QStringLiteral("equipmentStatus.srcStatus.stage5"));
    case Status::Defrost:
        return Texts::content(QStringLiteral("equipmentStatus.srcStatus.defrost"));
    case Status::Dehumidifying:
        return Texts::content(QStringLiteral("equipmentStatus.srcStatus.dehumidifying"));
    }
    return QString();
}

// The percentage text for a whole number of 1 to 100, else nothing.
QString percentageOf(const QString &status)
{
    const std::optional<int> number = EquipmentStatusMapping::readWholeNumber(status);
    // The bounds matter to the callers: 0 and 101 both give an empty text, and the row then goes
    // blank. A caller that wants "off" for 0 has to test for it first.
    if (number && *number >= 1 && *number <= 100)
        return EquipmentStatusMapping::localizePercentageStatus(*number);
    return QString();
}

QString stagedAirConditionerStatus(const QString &status)
{
    if (status == Odu::STATUS_OFF)
        return statusText(Status::Off);
    // An air conditioner that dehumidifies is shown as simply on; stagedHeatPumpStatus() has a
    // text of its own for the same status. Defrost is not handled here and gives an empty text.
    if (status == Odu::STATUS_ON || status == Odu::STATUS_DEHUMIDIFY)
        return statusText(Status::On);
    if (status == Odu::STATUS_STAGE1)
        return statusText(Status::LowStage);
    if (status == Odu::STATUS_STAGE2)
        return statusText(Status::HighStage);
    return QString();
}

QString stagedHeatPumpStatus(const QString &status)
{
    if (status == Odu::STATUS_OFF)
        return statusText(Status::Off);
    if (status == Odu::STATUS_ON)
        return statusText(Status::On);
    // Dehumidifying and defrosting are told apart from plain running for a heat pump, so neither
    // may be merged with the "on" case above.
    if (status == Odu::STATUS_DEHUMIDIFY)
        return statusText(Status::Dehumidifying);
    if (status == Odu::STATUS_DEFROST)
        return statusText(Status::Defrost);
    if (status == Odu::STATUS_STAGE1)
        return statusText(Status::LowStage);
    if (status == Odu::STATUS_STAGE2)
        return statusText(Status::HighStage);
    return QString();
}

// Variable-speed units: "off" is read before the number, so "0" gives nothing.
QString variableSpeedStatus(const QString &status, bool heatPump)
{
    if (status == Odu::STATUS_OFF)
        return statusText(Status::Off);
    // The flag limits these two words to heat pumps. For an air conditioner they go on to the
    // number reading below, like any other text.
    if (heatPump && status == Odu::STATUS_DEHUMIDIFY)
        return statusText(Status::On);
    if (heatPump && status == Odu::STATUS_DEFROST)
        return statusText(Status::Defrost);
    return percentageOf(status);
}

} // namespace

QVariantMap EquipmentStatusMapping::Row::toItem() const
{
    QVariantMap item{{QStringLiteral("leftLabel"), leftLabel}, {QStringLiteral("enabled"), enabled}};
    // The key is left out when there is no right label, so a reader of the map can tell a missing
    // label from an empty one.
    if (rightLabel)
        item.insert(QStringLiteral("rightLabel"), *rightLabel);
    return item;
}

EquipmentStatusMapping::GenericMode EquipmentStatusMapping::getGenericMode(const QString &configMode,
                                                                           const QString &statusMode)
{
    using Status = MySolvaneSystemStatusData;
    // The configured mode is tested before the reported one: a system set to off counts as off
    // even while its status still says heat.
    if (configMode == MySolvaneSystemData::MODE_OFF)
        return GENERIC_MODE_OFF;
    if (configMode == MySolvaneSystemData::MODE_FAN_ONLY)
        return GENERIC_MODE_FANONLY;
    // Eight reported statuses, from plain heat to heat pump with gas, fall together into one
    // heating mode. Which equipment gives the heat is worked out separately from the unit types.
    // Status names the system status class inside this function, not the enum above.
    for (const QString &heating :
         {Status::STATUS_HEAT, Status::STATUS_HPHEAT, Status::STATUS_ELECHEAT, Status::STATUS_GASHEAT,
          Status::STATUS_HYDRONIC, Status::STATUS_HPELECTHEAT, Status::STATUS_HPHYDRONIC,
          Status::STATUS_HPGAS}) {
        if (statusMode == heating)
            return GENERIC_MODE_HEATING;
    }
    if (statusMode == Status::STATUS_COOL)
        return GENERIC_MODE_COOLING;
    if (statusMode == Status::STATUS_DEHUMIDIFY)
        return GENERIC_MODE_DEHUMIDIFYING;
    // A reported mode that matches nothing above, an empty one included, ends here and is labelled
    // by the humidifier alone.
    return GENERIC_MODE_DEFAULT;
}

QString EquipmentStatusMapping::getCurrentModeLabel(GenericMode mode, bool humidifierRunning,
                                                    const QString &oduType, const QString &oduStatus)
{
    // Off and fan-only ignore the humidifier; the other modes let it change the label.
    switch (mode) {
    case GENERIC_MODE_OFF:
        return Texts::content(QStringLiteral("equipmentStatus.function.off"));
    case GENERIC_MODE_FANONLY:
        return Texts::content(QStringLiteral("equipmentStatus.function.fanOnly"));
    case GENERIC_MODE_COOLING:
        // The humidifier is tested before the outdoor unit, so cooling with a running humidifier
        // gets this label even when the unit type is unknown or the unit is dehumidifying.
        if (humidifierRunning)
            return Texts::content(QStringLiteral("equipmentStatus.function.coolHum"));
        if (isAnyAirConditioner(oduType)) {
            // The outdoor status adds dehumidifying to the label for air conditioners; a heat pump
            // in the same state is labelled as cooling.
            return oduStatus == Odu::STATUS_DEHUMIDIFY
                       ? Texts::content(QStringLiteral("equipmentStatus.function.coolDehum"))
                       : Texts::content(QStringLiteral("equipmentStatus.function.cool"));
        }
        if (isAnyHeatPump(oduType))
            return Texts::content(QStringLiteral("equipmentStatus.function.cool"));
        // No known outdoor unit cools.
        return Texts::content(QStringLiteral("equipmentStatus.function.off"));
    case GENERIC_MODE_HEATING:
        return humidifierRunning ? Texts::content(QStringLiteral("equipmentStatus.function.heatHum"))
                                 : Texts::content(QStringLiteral("equipmentStatus.function.heat"));
    case GENERIC_MODE_DEHUMIDIFYING:
        // A running humidifier wins over the reported dehumidifying, and the label then names
        // humidifying alone.
        return humidifierRunning ? Texts::content(QStringLiteral("equipmentStatus.function.humidify"))
                                 : Texts::content(QStringLiteral("equipmentStatus.function.dehumidify"));
    case GENERIC_MODE_DEFAULT:
        // Leaves the switch for the shared return below, which shows humidifying if the humidifier
        // runs and off if it does not.
        break;
    }
    return humidifierRunning ? Texts::content(QStringLiteral("equipmentStatus.function.humidify"))
                             : Texts::content(QStringLiteral("equipmentStatus.function.off"));
}

// Chooses the main source. In heating a heat pump comes before the indoor unit's own heat; in
// cooling and off the outdoor unit is named whatever the indoor unit is. An outdoor mode other
// than these three gives None.
EquipmentStatusMapping::Source EquipmentStatusMapping::getEquipmentSource1(const QString &iduType,
                                                                           const QString &oduType,
                                                                           const QString &oduMode)
{
    // This must stay ahead of the heating branch, which would otherwise report electric heat for
    // the same fan coil without a heater.
    if (oduType == Odu::TYPE_NONE && iduType == Idu::TYPE_FANCOILNOHEATER)
        return Source::None;
    if (oduMode == Odu::MODE_HEATING) {
        if (isStagedHeatPump(oduType) || oduType == Odu::TYPE_OSTRELHP)
            return Source::HeatPump;
        if (oduType == Odu::TYPE_VELMARHP)
            return Source::VariableSpeedHeatPump;
        // Heating without a heat pump: a fan coil without a heater of its own counts as electric.
        if (iduType == Idu::TYPE_FANCOILNOHEATER)
            return Source::ElectricHeat;
        // Reached when no heat pump matched, for example an air conditioner paired with a
        // two-stage furnace: the furnace becomes the first source, as gas heat.
        return indoorHeatKind(iduType);
    }
    if (oduMode == Odu::MODE_COOLING || oduMode == Odu::MODE_OFF) {
        if (isStagedAirConditioner(oduType) || oduType == Odu::TYPE_OSTRELAC)
            return Source::AirConditioner;
        if (oduType == Odu::TYPE_VELMARAC)
            return Source::VariableSpeedAirConditioner;
        if (isStagedHeatPump(oduType) || oduType == Odu::TYPE_OSTRELHP)
            return Source::HeatPump;
        if (oduType == Odu::TYPE_VELMARHP)
            return Source::VariableSpeedHeatPump;
        // With no outdoor unit, an idle system still names its indoor heat. In cooling mode the
        // same pair of units falls through to None.
        if (oduMode == Odu::MODE_OFF && oduType == Odu::TYPE_NONE)
            return indoorHeatKind(iduType);
    }
    return Source::None;
}

EquipmentStatusMapping::Source EquipmentStatusMapping::getEquipmentSource2(const QString &iduType,
                                                                           const QString &oduType,
                                                                           const QString &oduMode)
{
    // Applies when the outdoor unit is a heat pump: with an Ostrel heat pump and a furnace, the
    // first source is the heat pump and the second is gas heat. Air conditioners and systems
    // without an outdoor unit are left out because getEquipmentSource1() has already given the
    // indoor heat as the first source there.
    if (oduMode == Odu::MODE_HEATING && !isAnyAirConditioner(oduType) && oduType != Odu::TYPE_NONE)
        return indoorHeatKind(iduType);
    // While off, the outdoor unit fills the first source, so the indoor heat moves to the second.
    // In cooling mode no second source is given.
    if (oduMode == Odu::MODE_OFF && oduType != Odu::TYPE_NONE)
        return indoorHeatKind(iduType);
    return Source::None;
}

QString EquipmentStatusMapping::getEquipmentSource1Label(const QString &iduType, const QString &oduType,
                                                         const QString &oduMode)
{
    return sourceLabel(getEquipmentSource1(iduType, oduType, oduMode));
}

QString EquipmentStatusMapping::getEquipmentSource2Label(const QString &iduType, const QString &oduType,
                                                         const QString &oduMode)
{
    return sourceLabel(getEquipmentSource2(iduType, oduType, oduMode));
}

// None gives an empty label; equipmentRows() checks for None itself and uses a blank row instead.
QString EquipmentStatusMapping::sourceLabel(Source source)
{
    switch (source) {
    case Source::AirConditioner:
        return Texts::content(QStringLiteral("equipmentStatus.srcLabel.ac"));
    case Source::VariableSpeedAirConditioner:
        return Texts::content(QStringLiteral("equipmentStatus.srcLabel.acVar"));
    case Source::HeatPump:
        return Texts::content(QStringLiteral("equipmentStatus.srcLabel.hp"));
    case Source::VariableSpeedHeatPump:
        return Texts::content(QStringLiteral("equipmentStatus.srcLabel.hpVar"));
    case Source::ElectricHeat:
        return Texts::content(QStringLiteral("equipmentStatus.srcLabel.elecHeat"));
    case Source::HydronicHeat:
        return Texts::content(QStringLiteral("equipmentStatus.srcLabel.hydronic"));
    case Source::GasHeat:
        return Texts::content(QStringLiteral("equipmentStatus.srcLabel.gasHeat"));
    case Source::None:
        break;
    }
    return QString();
}

// The source and the indoor type must agree, or the result is empty. It is also empty for the
// outdoor sources, and equipmentRows() takes that as the sign to ask getEquipmentOduStatus().
QString EquipmentStatusMapping::getEquipmentIduStatus(Source source, const QString &iduType,
                                                      const QString &iduStatus)
{
    switch (source) {
    case Source::GasHeat:
        if (isStagedFurnace(iduType))
            return localizeIduStatus(iduStatus);
        if (iduType == Idu::TYPE_FURNACEMODULATING) {
            const std::optional<int> number = readWholeNumber(iduStatus);
            // Zero has to be caught here because percentageOf() gives nothing for it. An empty
            // optional does not equal 0, so an unreadable status is not shown as off. A reading of
            // 0 gives the off text, 45 a percentage, and 150 an empty text.
            if (number == 0)
                return statusText(Status::Off);
            return percentageOf(iduStatus);
        }
        return QString();
    case Source::ElectricHeat:
        // The fan coil without a heater is accepted because getEquipmentSource1() names it
        // electric heat when heating without a heat pump.
        if (iduType == Idu::TYPE_FANCOILELECTRIC || iduType == Idu::TYPE_FANCOILNOHEATER)
            return localizeIduStatus(iduStatus);
        return QString();
    case Source::HydronicHeat:
        if (iduType == Idu::TYPE_FANCOILHYDRONIC)
            return localizeIduStatus(iduStatus);
        return QString();
    default:
        return QString();
    }
}

// The counterpart for outdoor sources: the source picks the group and the exact type picks the
// reader of the status, since the same word can have another text for another type. Indoor sources
// and mismatched types give an empty text.
QString EquipmentStatusMapping::getEquipmentOduStatus(Source source, const QString &oduType,
                                                      const QString &oduStatus)
{
    switch (source) {
    case Source::AirConditioner:
        if (isStagedAirConditioner(oduType))
            return stagedAirConditionerStatus(oduStatus);
        if (oduType == Odu::TYPE_OSTRELAC)
            return localizeOstrelStatus(oduStatus);
        return QString();
    case Source::HeatPump:
        if (isStagedHeatPump(oduType))
            return stagedHeatPumpStatus(oduStatus);
        if (oduType == Odu::TYPE_OSTRELHP)
            return localizeOstrelStatus(oduStatus);
        return QString();
    case Source::VariableSpeedAirConditioner:
        // The flag passed on is what separates the two variable-speed cases: true lets dehumidify
        // and defrost through as words, false leaves the percentage and off.
        return oduType == Odu::TYPE_VELMARAC ? variableSpeedStatus(oduStatus, false) : QString();
    case Source::VariableSpeedHeatPump:
        return oduType == Odu::TYPE_VELMARHP ? variableSpeedStatus(oduStatus, true) : QString();
    default:
        return QString();
    }
}

// The comparison is exact, so the caller must pass lower case, as content() does. A word outside
// this list gives an empty text, and the row is then blank.
QString EquipmentStatusMapping::localizeIduStatus(const QString &status)
{
    if (status == Idu::STATUS_OFF)
        return statusText(Status::Off);
    if (status == Idu::STATUS_ON)
        return statusText(Status::On);
    if (status == Idu::STATUS_LOW)
        return statusText(Status::Low);
    if (status == Idu::STATUS_MED)
        return statusText(Status::Med);
    if (status == Idu::STATUS_HIGH)
        return statusText(Status::High);
    return QString();
}

// Serves the air conditioner and the heat pump of this type alike, with five numbered stages where
// the staged units have low and high. There is no case for a plain "on", which therefore gives an
// empty text.
QString EquipmentStatusMapping::localizeOstrelStatus(const QString &status)
{
    if (status == Odu::STATUS_OFF)
        return statusText(Status::Off);
    if (status == Odu::STATUS_DEHUMIDIFY)
        return statusText(Status::Dehumidifying);
    if (status == Odu::STATUS_DEFROST)
        return statusText(Status::Defrost);
    if (status == Odu::STATUS_STAGE1)
        return statusText(Status::Stage1);
    if (status == Odu::STATUS_STAGE2)
        return statusText(Status::Stage2);
    if (status == Odu::STATUS_STAGE3)
        return statusText(Status::Stage3);
    if (status == Odu::STATUS_STAGE4)
        return statusText(Status::Stage4);
    if (status == Odu::STATUS_STAGE5)
        return statusText(Status::Stage5);
    return QString();
}

// Does not check the range; percentageOf() lets through 1 to 100 before calling it.
QString EquipmentStatusMapping::localizePercentageStatus(int number)
{
    return Texts::content(QStringLiteral("equipmentStatus.srcStatus.percentageFormat"),
                          {QString::number(number)});
}

// The modulating furnace's test for 0 and percentageOf() both read through here, so they cannot
// disagree about which number a text holds.
std::optional<int> EquipmentStatusMapping::readWholeNumber(const QString &text)
{
    return LeadingNumber::integer(text);
}

EquipmentStatusMapping::Row EquipmentStatusMapping::buildMenuItem(const QString &leftLabel, bool enabled,
                                                                  const QString &rightLabel)
{
    Row row{leftLabel, enabled, std::nullopt};
    // The right label is dropped for a disabled row, so callers may pass one without checking
    // first; accessoryRows() relies on this for a humidifier that is not configured.
    if (enabled)
        row.rightLabel = rightLabel;
    return row;
}

// Stands in for a source that has nothing to show, which keeps the equipment list at three rows
// with the fan in the last place.
EquipmentStatusMapping::Row EquipmentStatusMapping::buildBlankMenuItem()
{
    return Row{QStringLiteral(""), false, std::nullopt};
}

EquipmentStatusMapping::Row EquipmentStatusMapping::buildFanMenuItem(std::optional<int> airflow)
{
    const QString label = Texts::content(QStringLiteral("equipmentStatus.fan"));
    // An unknown airflow disables the row and shows no state. A known airflow of 0 is different:
    // the row stays enabled and is compared with the threshold, which itself counts as on.
    if (!airflow)
        return buildMenuItem(label, false, QString());
    return buildMenuItem(label, true,
                         *airflow >= MySolvaneIduStatusData::FAN_ON_CFM_THRESHOLD ? statusText(Status::On)
                                                                                  : statusText(Status::Off));
}

QList<EquipmentStatusMapping::Row>
EquipmentStatusMapping::equipmentRows(const QString &iduType, const QString &iduStatus,
                                      const QString &oduType, const QString &oduStatus,
                                      const QString &oduMode, std::optional<int> airflow)
{
    const auto sourceRow = [](Source source, const QString &status) {
        // Both a source and a status text are required: a known source whose status cannot be read
        // gets a blank row, not a label without a state.
        return source != Source::None && !status.isEmpty() ? buildMenuItem(sourceLabel(source), true, status)
                                                           : buildBlankMenuItem();
    };
    const Source first = getEquipmentSource1(iduType, oduType, oduMode);
    // The indoor and outdoor lookups answer for different sources, so at most one of them gives a
    // text. With a Velmar heat pump heating at "60", the indoor lookup is empty and the outdoor
    // one gives the 60 percent text.
    QString firstStatus = getEquipmentIduStatus(first, iduType, iduStatus);
    if (firstStatus.isEmpty())
        firstStatus = getEquipmentOduStatus(first, oduType, oduStatus);
    // The second source is one of the indoor kinds or None, so the indoor lookup is enough for it.
    const Source second = getEquipmentSource2(iduType, oduType, oduMode);
    return {sourceRow(first, firstStatus),
            sourceRow(second, getEquipmentIduStatus(second, iduType, iduStatus)), buildFanMenuItem(airflow)};
}

QList<EquipmentStatusMapping::Row>
EquipmentStatusMapping::accessoryRows(const MySolvaneSystemData &system,
                                      const MySolvaneSystemStatusData &status)
{
    // Any humidifier state other than the "on" value is shown as off, including an empty one.
    // Unlike the unit strings, it is compared without lowering its case.
    const QString humidifierState =
        status.humidifierState() == MySolvaneSystemStatusData::HUMIDIFIER_STATUS_ON ? statusText(Status::On)
                                                                                    : statusText(Status::Off);
    // The configuration decides whether each accessory is enabled. An enabled ventilator gets an
    // empty right label, because no state is read for it here.
    return {buildMenuItem(Texts::content(QStringLiteral("equipmentStatus.humidifier")), system.cfghumid(),
                          humidifierState),
            buildMenuItem(Texts::content(QStringLiteral("equipmentStatus.ventilator")), system.cfgvent(),
                          QStringLiteral(""))};
}

std::optional<EquipmentStatusMapping::Content>
EquipmentStatusMapping::content(const MySolvaneSystemData *system, const MySolvaneSystemStatusData *status,
                                const MySolvaneIduStatusData *idu, const MySolvaneOduStatusData *odu)
{
    // The system and its status are the minimum; without either there is no content at all, not
    // even the loading notice. The two unit records may be null.
    if (!system || !status)
        return std::nullopt;
    // Units report in any letter case ("Stage 1"); every rule reads lower case.
    const QString oduType = odu ? odu->oduType().toLower() : QString();
    const QString oduStatus = odu ? odu->opStat().toLower() : QString();
    const GenericMode mode = getGenericMode(system->mode().toLower(), status->mode().toLower());
    const bool humidifierRunning =
        status->humidifierState() == MySolvaneSystemStatusData::HUMIDIFIER_STATUS_ON;

    Content shown;
    shown.function = Texts::content(QStringLiteral("equipmentStatus.function.format"),
                                    {getCurrentModeLabel(mode, humidifierRunning, oduType, oduStatus)});
    shown.operatingStatus = status->operatingStatusMessage();
    // The equipment rows need both units. If one is missing, the list stays empty and the notice
    // is set, while the function, operating status and accessories are still filled in.
    if (idu && odu) {
        shown.equipment = equipmentRows(idu->iduType().toLower(), idu->opStat().toLower(), oduType, oduStatus,
                                        odu->opMode().toLower(), idu->iduCfm());
    } else {
        shown.showsLoadingNotice = true;
    }
    shown.accessories = accessoryRows(*system, *status);
    return shown;
}

std::optional<EquipmentStatusMapping::Content> EquipmentStatusMapping::currentContent()
{
    // Raw pointers are enough because content() copies what it needs into the result and keeps
    // none of them; temporaries in these arguments live until the call has finished.
    return content(Model::systemData().get(), Model::systemStatusData().get(),
                   Model::systemIduStatusData.get(), Model::systemOduStatusData.get());
}
