#pragma once

#include "data/MySolvaneData.h"
#include "xml/XmlElementView.h"

#include <QDateTime>
#include <QList>
#include <optional>

class DateTimeOffset;

// The live state of one system as the wall control last reported it. Read-only towards the
// server; only the unit conversion and the timestamp setter write into the document.
class MySolvaneSystemStatusData final : public MySolvaneData {
    Q_OBJECT
public:
    explicit MySolvaneSystemStatusData(const QString &text = QString());
    // From the answer's bytes, or over an answer already parsed.
    using MySolvaneData::MySolvaneData;

    static constexpr qint64 VALID_DURATION = 120000;

    inline static const QString STATUS_OFF = QStringLiteral("off");
    inline static const QString STATUS_HEAT = QStringLiteral("heat");
    inline static const QString STATUS_COOL = QStringLiteral("cool");
    inline static const QString STATUS_DEHUMIDIFY = QStringLiteral("dehumidify");
    inline static const QString STATUS_HPHEAT = QStringLiteral("hpheat");
    inline static const QString STATUS_HPELECTHEAT = QStringLiteral("hpelectheat");
    inline static const QString STATUS_GASHEAT = QStringLiteral("gasheat");
    inline static const QString STATUS_ELECHEAT = QStringLiteral("elecheat");
    inline static const QString STATUS_HYDRONIC = QStringLiteral("hydronic");
    inline static const QString STATUS_HPGAS = QStringLiteral("hpgas");
    inline static const QString STATUS_HPHYDRONIC = QStringLiteral("hphydronic");

    inline static const QString HUMIDIFIER_STATUS_ON = QStringLiteral("on");
    inline static const QString HUMIDIFIER_STATUS_OFF = QStringLiteral("off");

    inline static const QString CONDITIONING_STATUS_IDLE = QStringLiteral("idle");
    inline static const QString CONDITIONING_STATUS_ACTIVE_HEAT = QStringLiteral("active_heat");
    inline static const QString CONDITIONING_STATUS_ACTIVE_COOL = QStringLiteral("active_cool");
    inline static const QString CONDITIONING_STATUS_PREP_HEAT = QStringLiteral("prep_heat");
    inline static const QString CONDITIONING_STATUS_PREP_COOL = QStringLiteral("prep_cool");
    inline static const QString CONDITIONING_STATUS_PENDING_HEAT = QStringLiteral("pending_heat");
    inline static const QString CONDITIONING_STATUS_PENDING_COOL = QStringLiteral("pending_cool");
    inline static const QString CONDITIONING_STATUS_PREP_PEND_HEAT = QStringLiteral("prep_pend_heat");
    inline static const QString CONDITIONING_STATUS_PREP_PEND_COOL = QStringLiteral("prep_pend_cool");
    inline static const QString CONDITIONING_STATUS_FAN = QStringLiteral("fan");

    inline static const QString OCCUPANCY_STATUS_OCCUPIED = QStringLiteral("occupied");
    inline static const QString OCCUPANCY_STATUS_MOTION = QStringLiteral("motion");
    inline static const QString OCCUPANCY_STATUS_UNOCCUPIED = QStringLiteral("unoccupied");

    bool configHasChanges() const;

    // Zone accessors take the zone number 1..8.
    QString getZoneCurrentActivity(int zone) const;
    QString getZoneHoldTime(int zone) const;
    QString getZoneHold(int zone) const;
    QString getZoneTemp(int zone) const;
    QString getZoneHumidity(int zone) const;
    double getZoneHeatSetpoint(int zone) const;
    double getZoneCoolSetpoint(int zone) const;
    // Null QString when the fan mode is not recognised.
    QString getZoneFan(int zone) const;
    QString getOccupancyStatus(int zone) const;
    bool getOccupancyOverride(int zone) const;
    // The zone elements whose enabled text is exactly "on", in document order.
    QList<XmlElementView> enabledZones() const;

    // Outdoor air temperature, always Fahrenheit; NaN when unknown.
    double oat() const;
    QString mode() const;
    bool vacatRunning() const;
    QString humidifierState() const;
    QString operatingStatusMessage() const;
    QString filterLevel() const;
    QString uvLevel() const;
    QString ventLevel() const;
    QString humLevel() const;
    bool isDisconnected() const;

    // The wall control's local time; only a text with an explicit numeric UTC offset counts.
    std::optional<DateTimeOffset> localTime() const;

    // Invalid when the text is not a W3C date-time.
    QDateTime timestamp() const;
    // Writes the given instant (now when invalid) as W3C date-time text in UTC.
    void setTimestamp(const QDateTime &date = QDateTime());

    // The status time lags the answer's Date by more than VALID_DURATION.
    bool expired() const;

    // Converts the zones' room temperatures and set points to "F" or "C". The outdoor
    // temperature stays in Fahrenheit.
    void convertTemperatures(const QString &units);

private:
    pugi::xml_node zoneNode(int zone) const;
    QString zoneText(int zone, const char *name) const;
    QString rootText(const char *name) const;
};
