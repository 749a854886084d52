#pragma once

#include <QString>

class MySolvaneSystemData;

// The humidity profile of one activity ("home", "away" or "vacation") in Model::systemData():
// the accessors of the record chosen by the activity. For any other activity, and while there is
// no configuration record, reads give empty text or false and writes do nothing.
class HumidityProfile final {
public:
    explicit HumidityProfile(QString activity);

    const QString &activity() const { return m_activity; }
    // One of the three activities that have a profile.
    bool hasProfile() const;
    // A configuration record is held. While a reload has dropped it, screens keep what they show.
    static bool hasRecord();

    // `humid`. The vacation profile's mode is never read back: it reads as empty text.
    QString humidifyMode() const;
    void setHumidifyMode(const QString &value) const;
    // `rhtg`
    QString humidifySetPoint() const;
    void setHumidifySetPoint(const QString &value) const;
    // `humidifier`: "on" or "true" in any letter case; written "on" or "off".
    bool humidifier() const;
    void setHumidifier(bool value) const;
    // `rclg`
    QString dehumidifySetPoint() const;
    void setDehumidifySetPoint(const QString &value) const;
    // `rclgovercool`
    QString dehumidifyOvercool() const;
    void setDehumidifyOvercool(const QString &value) const;
    // `venthtg` and `ventspdhtg` while heating, `ventclg` and `ventspdclg` while cooling.
    QString ventilator(bool heating) const;
    void setVentilator(bool heating, const QString &value) const;
    QString ventilatorSpeed(bool heating) const;
    void setVentilatorSpeed(bool heating, const QString &value) const;

    // "Home", "Away" or "Vacation", the activity's analytics name; empty for any other.
    static QString analyticsName(const QString &activity);

private:
    enum class Which { None, Home, Away, Vacation };
    template <typename R> using Getter = R (MySolvaneSystemData::*)() const;
    template <typename A> using Setter = void (MySolvaneSystemData::*)(A);
    template <typename R> R read(Getter<R> home, Getter<R> away, Getter<R> vacation, R none) const;
    template <typename A, typename V>
    void write(Setter<A> home, Setter<A> away, Setter<A> vacation, const V &value) const;

    QString m_activity;
    Which m_which;
};
