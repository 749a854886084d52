#pragma once

#include "Firmware.h"
#include "data/EquipmentModelData.h"
#include "data/GasUnitPrice.h"
#include "data/MySolvaneData.h"
#include "data/UtilityEventTemperatures.h"
#include "xml/XmlElementView.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>

// The record over a system document: links, dealer, equipment profile and the configuration
// that the screens edit and the model posts back. Every call reads or writes the document; the
// record keeps nothing else, so a deep copy of the document is a complete copy of the record.
//
// Reads never fail: a missing text reads "", a flag false, a number as its read form says.
// A write to a missing setting creates it (and any missing plain ancestor) at the end of its
// parent; a write below a zone, activity, day or period that does not exist changes nothing.
// Every write raises revision(). "None" results are null QStrings or empty optionals.
class MySolvaneSystemData final : public MySolvaneData {
    Q_OBJECT
public:
    // ---- Values of the document ----
    inline static const QString ON = QStringLiteral("on");
    inline static const QString OFF = QStringLiteral("off");

    inline static const QString ACTIVITY_HOME = QStringLiteral("home");
    inline static const QString ACTIVITY_AWAY = QStringLiteral("away");
    inline static const QString ACTIVITY_SLEEP = QStringLiteral("sleep");
    inline static const QString ACTIVITY_WAKE = QStringLiteral("wake");
    inline static const QString ACTIVITY_MANUAL = QStringLiteral("manual");
    inline static const QString ACTIVITY_VACATION = QStringLiteral("vacation");
    inline static const QString ACTIVITY_NONE = QStringLiteral("none");

    inline static const QString IDU_SOURCE_GAS = QStringLiteral("gas");
    inline static const QString IDU_SOURCE_ELECTRIC = QStringLiteral("electric");
    inline static const QString IDU_SOURCE_HYDRONIC = QStringLiteral("hydronic");
    inline static const QString IDU_SOURCE_NONE = QStringLiteral("none");

    inline static const QString IDU_TYPE_FURNACE = QStringLiteral("furnace");
    inline static const QString IDU_TYPE_FANCOIL = QStringLiteral("fancoil");
    inline static const QString IDU_TYPE_PACAC = QStringLiteral("pacac");
    inline static const QString IDU_TYPE_PACHP = QStringLiteral("pachp");
    inline static const QString IDU_TYPE_GASPAC = QStringLiteral("gaspac");
    inline static const QString IDU_TYPE_GASPHP = QStringLiteral("gasphp");
    inline static const QString IDU_TYPE_UNKNOWN = QStringLiteral("unknown");

    inline static const QString ODU_TYPE_NONE = QStringLiteral("none");
    inline static const QString ODU_TYPE_AC1STG = QStringLiteral("ac1stg");
    inline static const QString ODU_TYPE_AC2STG = QStringLiteral("ac2stg");
    inline static const QString ODU_TYPE_HP1STG = QStringLiteral("hp1stg");
    inline static const QString ODU_TYPE_HP2STG = QStringLiteral("hp2stg");
    inline static const QString ODU_TYPE_VARCAPHP = QStringLiteral("varcaphp");
    inline static const QString ODU_TYPE_VARCAPAC = QStringLiteral("varcapac");
    inline static const QString ODU_TYPE_MULTISTGHP = QStringLiteral("multistghp");
    inline static const QString ODU_TYPE_MULTISTGAC = QStringLiteral("multistgac");
    inline static const QString ODU_TYPE_AC = QStringLiteral("ac");
    inline static const QString ODU_TYPE_HP = QStringLiteral("hp");
    inline static const QString ODU_TYPE_GEOHP = QStringLiteral("geohp");
    inline static const QString ODU_TYPE_UNKNOWN = QStringLiteral("unknown");

    inline static const QString TYPE_HEAT = QStringLiteral("heat");
    inline static const QString TYPE_COOL = QStringLiteral("cool");
    inline static const QString TYPE_HEAT_COOL = QStringLiteral("heatcool");

    inline static const QString MODE_OFF = QStringLiteral("off");
    inline static const QString MODE_FAN_ONLY = QStringLiteral("fanonly");
    inline static const QString MODE_HEAT = QStringLiteral("heat");
    inline static const QString MODE_COOL = QStringLiteral("cool");
    inline static const QString MODE_AUTO = QStringLiteral("auto");
    inline static const QStringList MODES = {MODE_OFF, MODE_AUTO, MODE_HEAT, MODE_COOL, MODE_FAN_ONLY};

    inline static const QString HOLD_OFF = QStringLiteral("off");
    inline static const QString HOLD_ON = QStringLiteral("on");
    inline static const QString HOLD_SCHEDULE = QStringLiteral("holdSchedule");
    inline static const QString HOLD_UNTIL = QStringLiteral("holdUntil");

    inline static const QString FAN_MODE_AUTO = QStringLiteral("auto");
    inline static const QString FAN_MODE_OFF = QStringLiteral("off");
    inline static const QString FAN_MODE_LOW = QStringLiteral("low");
    inline static const QString FAN_MODE_MED = QStringLiteral("med");
    inline static const QString FAN_MODE_HIGH = QStringLiteral("high");
    inline static const QStringList FAN_MODES = {FAN_MODE_OFF, FAN_MODE_LOW, FAN_MODE_MED, FAN_MODE_HIGH};

    inline static const QString UNITS_C = QStringLiteral("C");
    inline static const QString UNITS_F = QStringLiteral("F");
    static constexpr int TEMP_MIN_F = 50;
    static constexpr int TEMP_MAX_F = 90;
    static constexpr int TEMP_MIN_C = 10;
    static constexpr int TEMP_MAX_C = 32;

    inline static const QString VACATION_MODE_ON = QStringLiteral("on");
    inline static const QString VACATION_MODE_OFF = QStringLiteral("off");
    static constexpr double DEFAULT_HEAT_SET_POINT = 60;
    static constexpr double DEFAULT_COOL_SET_POINT = 80;
    static constexpr double DEFAULT_HEAT_SET_POINT_C = 15.5;
    static constexpr double DEFAULT_COOL_SET_POINT_C = 26.5;
    inline static const QString DEFAULT_FAN_SET_POINT = FAN_MODE_OFF;

    inline static const QString HUMIDIFY_OFF = QStringLiteral("off");
    inline static const QString HUMIDIFY_MANUAL = QStringLiteral("manual");
    inline static const QString HUMIDIFY_PROTECT = QStringLiteral("protect");
    inline static const QStringList HUMIDIFY_MODES = {HUMIDIFY_OFF, HUMIDIFY_MANUAL, HUMIDIFY_PROTECT};
    // Percent by code; an empty optional is a code without a target.
    inline static const QList<int> HUMIDIFY_SET_POINTS = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45};
    inline static const QList<std::optional<int>> DEHUMIDIFY_SET_POINTS = {
        std::nullopt, 46,           48,           50,           52, 54, 56, 58,
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, 55, 60, 65, 0};
    inline static const QList<int> DEHUMIDIFY_HOME_SET_POINTS = {0, 46, 48, 50, 52, 54, 56, 58};
    inline static const QList<std::optional<int>> WINDOW_PROTECT_SET_POINTS = {
        std::nullopt, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    inline static const QString FRESH_AIR_OFF = QStringLiteral("off");
    inline static const QString FRESH_AIR_MANUAL = QStringLiteral("manual");
    inline static const QString FRESH_AIR_AUTO = QStringLiteral("auto");
    inline static const QString FRESH_AIR_SPEED_LOW25 = QStringLiteral("low25");
    inline static const QString FRESH_AIR_SPEED_LOW50 = QStringLiteral("low50");
    inline static const QString FRESH_AIR_SPEED_LOW75 = QStringLiteral("low75");
    inline static const QString FRESH_AIR_SPEED_LOW100 = QStringLiteral("low100");
    inline static const QString FRESH_AIR_SPEED_LOW = QStringLiteral("low");
    inline static const QString FRESH_AIR_SPEED_MED = QStringLiteral("med");
    inline static const QString FRESH_AIR_SPEED_HIGH = QStringLiteral("high");
    inline static const QStringList FRESH_AIR_AUTO_SPEEDS = {FRESH_AIR_SPEED_LOW, FRESH_AIR_SPEED_MED,
                                                             FRESH_AIR_SPEED_HIGH};
    inline static const QStringList FRESH_AIR_MANUAL_SPEEDS = {FRESH_AIR_SPEED_LOW25, FRESH_AIR_SPEED_LOW50,
                                                               FRESH_AIR_SPEED_LOW75, FRESH_AIR_SPEED_LOW100,
                                                               FRESH_AIR_SPEED_MED,   FRESH_AIR_SPEED_HIGH};

    inline static const QList<int> BLIGHT_SET_POINTS = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    inline static const QString UE_OFFSET = QStringLiteral("offset");
    inline static const QString UE_ABSOLUTE = QStringLiteral("absolute");
    inline static const QString FUEL_TYPE_GAS = QStringLiteral("gas");
    inline static const QString FUEL_TYPE_PROPANE = QStringLiteral("propane");
    inline static const QString GAS_UNIT_THERM = QStringLiteral("therm");
    inline static const QString GAS_UNIT_GJOULE = QStringLiteral("gjoule");
    inline static const QString GAS_UNIT_CUBIC_METER = QStringLiteral("cubicmeter");
    inline static const QString GAS_UNIT_GALLON = QStringLiteral("gallon");
    inline static const QString GAS_UNIT_LITER = QStringLiteral("liter");
    inline static const QStringList NATURAL_GAS_UNITS = {GAS_UNIT_THERM, GAS_UNIT_GJOULE,
                                                         GAS_UNIT_CUBIC_METER};
    inline static const QStringList PROPANE_UNITS = {GAS_UNIT_GALLON, GAS_UNIT_LITER};
    inline static const QStringList GAS_POWERED_IDUS = {IDU_TYPE_FURNACE};
    inline static const QString HEAT_SOURCE_SYSTEM = QStringLiteral("system");
    inline static const QString HEAT_SOURCE_IDU = QStringLiteral("idu only");
    inline static const QString HEAT_SOURCE_ODU = QStringLiteral("odu only");
    // Keyed by gas unit; no row for any other key.
    inline static const QMap<QString, GasUnitPrice> GAS_UNIT_PRICE_MATRIX = {
        {GAS_UNIT_THERM, {110, 9990, 10}},
        {GAS_UNIT_GJOULE, {1040, 9990, 10}},
        {GAS_UNIT_CUBIC_METER, {39, 9999, 1}},
        {GAS_UNIT_GALLON, {250, 9990, 10}},
        {GAS_UNIT_LITER, {66, 9999, 1}}};

    // ---- Construction ----
    // Null text: made without text (no raw result, an empty document).
    explicit MySolvaneSystemData(const QString &text = QString());
    // From the answer's bytes, or over an answer already parsed.
    using MySolvaneData::MySolvaneData;
    ~MySolvaneSystemData() override;

    // A new record without raw text or answer time over a deep copy of this document.
    std::shared_ptr<MySolvaneSystemData> copy() const;

    // Rises on every change of the document (each write, and a new document).
    quint64 revision() const { return m_revision; }

    // ---- Links and document ----
    // href of the system's link whose rel contains "/rels/" + name; "" when none.
    QString getLink(const QString &name) const;
    // href of the system's own (first) link.
    QString selfLink() const;
    // href of the first link inside config: where the changed configuration is posted.
    QString configLink() const;
    // The config element, read-only (toString() gives the body of a configuration post).
    XmlElementView config() const;
    // system/timestamp as a W3C date-time; invalid when missing or malformed.
    QDateTime timestamp() const;

    // ---- Profile and dealer ----
    QString name() const;
    void setName(const QString &value); // bindable
    QString brand() const;              // null when not one of the model's brands
    static QString sanitizeBrand(const QString &text);
    Firmware firmware() const;
    QString iduType() const;
    QString iduSource() const;
    double iduCapacity() const;
    QString oduType() const;
    bool ewtSensorPresent() const;
    int getHeatSourceCount() const;
    bool isSmallPackagedProduct() const;
    QString dealerName() const;
    QString dealerPhone() const;
    QString dealerURL() const;

    EquipmentModelData getWallControlModelData() const;
    EquipmentModelData getIduModelData() const;
    EquipmentModelData getOduModelData() const;
    std::optional<EquipmentModelData> getZoneBoardModelData(int n) const;
    std::optional<EquipmentModelData> getSamModelData() const;
    std::optional<EquipmentModelData> getNimModelData() const;

    // ---- Units, limits, mode and equipment flags ----
    QString cfgem() const;
    void setCfgem(const QString &value);
    QString units() const;
    int tempMin() const;
    int tempMax() const;
    int deadband() const;
    QString mode() const;
    void setMode(const QString &value); // bindable
    QString cfgtype() const;
    QString autoEnabled() const;
    QString cfgfan() const;
    bool fanEnabled() const;
    bool programmingEnabled() const;
    bool zoningEnabled() const;
    bool isMultiZone() const;
    bool cfghumid() const;
    bool cfgvent() const;
    bool cfguv() const;

    // ---- Zones (n = 1..8) ----
    QList<XmlElementView> enabledZones() const;
    QList<int> enabledZoneIndexes() const;
    QString getZoneName(int n) const;
    void setZoneName(int n, const QString &text);
    QString getZoneHold(int n) const;
    void setZoneHold(int n, const QString &text);
    QString getZoneHoldTime(int n) const;
    void setZoneHoldTime(int n, const QString &text);
    QString getZoneHoldActivity(int n) const;
    void setZoneHoldActivity(int n, const QString &text);
    QString getZoneSmartSetback(int n) const;
    void setZoneSmartSetback(int n, const QString &text);
    bool getZoneOccupancyEnabled(int n) const;
    void setZoneOccupancyEnabled(int n, bool flag);

    // ---- Activities ----
    double getZoneActivityHeatSetPoint(int n, const QString &a) const;
    double getZoneActivityCoolSetPoint(int n, const QString &a) const;
    // The dead-band rule; a NaN set point changes nothing.
    void setZoneActivityHeatSetPoint(int n, const QString &a, double t);
    void setZoneActivityCoolSetPoint(int n, const QString &a, double t);
    QString getZoneActivityFan(int n, const QString &a) const;
    void setZoneActivityFan(int n, const QString &a, const QString &text);
    double getZoneHeatSetPoint(int n) const;
    double getZoneCoolSetPoint(int n) const;
    // The dead-band rule with this record's dead band and limits, for set points kept elsewhere
    // (the status cache): {heat, cool} after asking for heat (or cool) t.
    std::pair<double, double> applyDeadBandHeat(double h, double c, double t) const;
    std::pair<double, double> applyDeadBandCool(double h, double c, double t) const;
    void copyZoneActivity(int n, const QString &sourceActivity, const QString &targetActivity);
    void copyZoneActivities(int sourceIndex, int targetIndex);

    // ---- Whole house ----
    QString wholeHouseHoldActivity() const;
    void setWholeHouseHoldActivity(const QString &value);
    bool wholeHouseHold() const;
    void setWholeHouseHold(bool value);
    QString wholeHouseHoldTime() const;
    void setWholeHouseHoldTime(const QString &value);

    static QString sanitizeActivity(const QString &text);
    static QString sanitizeHoldTime(const QString &text);
    static QString sanitizeFanMode(const QString &text); // null for an unknown mode
    static QString getNextFanMode(const QString &text);
    static QString getPreviousFanMode(const QString &text);

    // ---- Schedules ----
    // A detached copy of zone n's program; null when missing.
    XmlElementView getZoneSchedule(int n) const;
    // The live period (read-only); null when missing. Change it with the setters below. Live
    // views are for reading at once: copying over a day or zone removes the elements they show.
    XmlElementView getZoneScheduleDayPeriod(int n, const QString &day, int p) const;
    void setZoneScheduleDayPeriodTime(int n, const QString &day, int p, const QString &time);
    void setZoneScheduleDayPeriodActivity(int n, const QString &day, int p, const QString &activity);
    void setZoneScheduleDayPeriodEnabled(int n, const QString &day, int p, bool enabled);
    void copyZoneSchedule(int sourceIndex, int targetIndex);
    void copyZoneScheduleDay(int n, const QString &sourceId, const QString &targetId);

    // ---- Vacation ----
    QString vacat() const;
    void setVacat(const QString &value);
    QString vacstart() const;
    void setVacstart(const QString &value);
    QString vacend() const;
    void setVacend(const QString &value);
    QString vacfan() const;
    void setVacfan(const QString &value);
    double vacmint() const;
    void setVacmint(double t);
    double vacmaxt() const;
    void setVacmaxt(double t);
    QList<XmlElementView> vacationZones() const;
    void copyZoneVacationActivity(int n, const QString &a);
    void clearVacation(); // with the status cache; defined in utils/VacationUtil.cpp

    // ---- Humidity and fresh air ----
    QString humidifyHomeMode() const;
    void setHumidifyHomeMode(const QString &value); // bindable
    QString humidifyAwayMode() const;
    void setHumidifyAwayMode(const QString &value);
    void setHumidifyVacationMode(const QString &value);
    QString humidifyHomeSetPoint() const;
    void setHumidifyHomeSetPoint(const QString &value); // bindable
    QString humidifyAwaySetPoint() const;
    void setHumidifyAwaySetPoint(const QString &value); // bindable
    QString humidifyVacationSetPoint() const;
    void setHumidifyVacationSetPoint(const QString &value);
    bool humidifyHomeHumidifier() const;
    void setHumidifyHomeHumidifier(bool value);
    bool humidifyAwayHumidifier() const;
    void setHumidifyAwayHumidifier(bool value);
    bool humidifyVacationHumidifier() const;
    void setHumidifyVacationHumidifier(bool value);
    QString dehumidifyHomeSetPoint() const;
    void setDehumidifyHomeSetPoint(const QString &value); // bindable
    QString dehumidifyAwaySetPoint() const;
    void setDehumidifyAwaySetPoint(const QString &value); // bindable
    QString dehumidifyVacationSetPoint() const;
    void setDehumidifyVacationSetPoint(const QString &value);
    QString dehumidifyOvercoolHome() const;
    void setDehumidifyOvercoolHome(const QString &value); // bindable
    QString dehumidifyOvercoolAway() const;
    void setDehumidifyOvercoolAway(const QString &value); // bindable
    QString dehumidifyOvercoolVacation() const;
    void setDehumidifyOvercoolVacation(const QString &value);
    QString humidifyVentilatorHome() const;
    void setHumidifyVentilatorHome(const QString &value);
    QString humidifyVentilatorAway() const;
    void setHumidifyVentilatorAway(const QString &value);
    QString humidifyVentilatorVacation() const;
    void setHumidifyVentilatorVacation(const QString &value);
    QString humidifyVentilatorSpeedHome() const;
    void setHumidifyVentilatorSpeedHome(const QString &value);
    QString humidifyVentilatorSpeedAway() const;
    void setHumidifyVentilatorSpeedAway(const QString &value);
    QString humidifyVentilatorSpeedVacation() const;
    void setHumidifyVentilatorSpeedVacation(const QString &value);
    QString dehumidifyVentilatorHome() const;
    void setDehumidifyVentilatorHome(const QString &value);
    QString dehumidifyVentilatorAway() const;
    void setDehumidifyVentilatorAway(const QString &value);
    QString dehumidifyVentilatorVacation() const;
    void setDehumidifyVentilatorVacation(const QString &value);
    QString dehumidifyVentilatorSpeedHome() const;
    void setDehumidifyVentilatorSpeedHome(const QString &value);
    QString dehumidifyVentilatorSpeedAway() const;
    void setDehumidifyVentilatorSpeedAway(const QString &value);
    QString dehumidifyVentilatorSpeedVacation() const;
    void setDehumidifyVentilatorSpeedVacation(const QString &value);

    // ---- Window protection ----
    bool windowProtectEnabled() const;
    void setWindowProtectEnabled(bool value);
    int windowProtectHumidificationTarget() const;
    void setWindowProtectHumidificationTarget(int value);
    bool windowProtectVentilator() const;
    void setWindowProtectVentilator(bool value);

    // ---- Display, reminders, energy, heat source, weather ----
    QString sound() const;
    void setSound(const QString &value);
    QString screensaver() const;
    void setScreensaver(const QString &value);
    QString blight() const;
    void setBlight(const QString &value);
    int getBacklight(const QString &a) const;
    void setBacklight(const QString &a, int level);
    QString filterReminder() const;
    void setFilterReminder(const QString &value); // bindable
    QString uvReminder() const;
    void setUvReminder(const QString &value); // bindable
    QString humidifierReminder() const;
    void setHumidifierReminder(const QString &value); // bindable
    QString ventilatorReminder() const;
    void setVentilatorReminder(const QString &value); // bindable

    // Prices as read (whole-text number). Writing the value the element already holds keeps
    // its text as it is, so a price nobody stepped goes back unchanged.
    double erate() const;
    void setErate(double value);
    double grate() const;
    void setGrate(double value);
    // The same prices in whole cents for the steppers (0 when missing or not a number);
    // the setters write the exact decimal text of the amount ("0.06", "99.99", "1.1").
    qint64 erateCents() const;
    void setErateCents(qint64 cents);
    qint64 grateCents() const;
    void setGrateCents(qint64 cents);

    QString fueltype() const;
    void setFueltype(const QString &value);
    QString gasunit() const;
    void setGasunit(const QString &value);
    QString heatSource() const;
    void setHeatSource(const QString &value);
    QString weatherPostalCode() const;
    void setWeatherPostalCode(const QString &value);

    // ---- Utility events ----
    bool utilityEventEnabled() const;
    void setUtilityEventEnabled(bool value);
    QString utilityEventPriceResp() const;
    void setUtilityEventPriceResp(const QString &value);
    QString utilityEventDemandResp() const;
    void setUtilityEventDemandResp(const QString &value);
    int utilityEventPriceLimit() const;
    void setUtilityEventPriceLimit(int value);
    double utilityEventPriceOffset() const;
    void setUtilityEventPriceOffset(double value);
    double utilityEventDemandOffset() const;
    void setUtilityEventDemandOffset(double value);
    double utilityEventPriceHtAbs() const;
    void setUtilityEventPriceHtAbs(double value);
    double utilityEventPriceClAbs() const;
    void setUtilityEventPriceClAbs(double value);
    double utilityEventDemandHtAbs() const;
    void setUtilityEventDemandHtAbs(double value);
    double utilityEventDemandClAbs() const;
    void setUtilityEventDemandClAbs(double value);
    double utilityEventMinLimit() const;
    void setUtilityEventMinLimit(double value);
    double utilityEventMaxLimit() const;
    void setUtilityEventMaxLimit(double value);
    bool utilityEventRestoreDefaults() const;
    void setUtilityEventRestoreDefaults(bool value);

    std::optional<UtilityEventTemperatures> getUtilityEventTemperatures(const QString &type, double h,
                                                                        double c) const;

    // Converts every configured temperature to "C" or "F" (any other text means "F"); cfgem is
    // left to the caller. Missing and empty values stay so; a value with no conversion stays
    // unchanged.
    void convertTemperatures(const QString &units);

protected:
    void parseXML() override;
    void xmlChangeHandler(const MySolvaneEvent &event);

private:
    pugi::xml_node rootNode() const;
    pugi::xml_node configNode() const;
    pugi::xml_node profileNode() const;
    pugi::xml_node zoneNode(int n) const;
    pugi::xml_node activityNode(int n, const QString &a) const;
    pugi::xml_node programNode(int n) const;
    pugi::xml_node dayNode(int n, const QString &day) const;
    pugi::xml_node periodNode(int n, const QString &day, int p) const;

    // Writes below base along plain steps, creating missing ones; nothing on a null base.
    void write(pugi::xml_node base, const QStringList &path, const QString &value);
    void writeConfig(const QStringList &path, const QString &value);
    void writeConfigBindable(const QString &property, const QStringList &path, const QString &value);
    void writeNumber(pugi::xml_node base, const QString &name, double value);
    void replaceWithCopy(pugi::xml_node target, pugi::xml_node source);
    void changed() { ++m_revision; }

    QString configText(const QStringList &path) const;
    void writePrice(const QString &name, double value);
    void writePriceCents(const QString &name, qint64 cents);
    void convertValue(const QStringList &path, double (*read)(const QString &), double (*conv)(double),
                      bool floor);
    void convertOffset(const QString &name, const QList<int> &table, int cap);

    quint64 m_revision = 0;
};
