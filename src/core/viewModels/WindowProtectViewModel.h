#pragma once

#include <QString>

// What the window-protection screen shows and writes: protection on or off, the insulation level
// 1 to 9, whether the ventilator takes part, and the humidification target protection yields.
// Every change writes `enabled`, `rhtg` and `ventprotect` of the configuration's `windowprotect`,
// in that order, the ventilator choice also while it is hidden.
class WindowProtectViewModel final {
public:
    static constexpr int REFRESH_INTERVAL = 10000;
    static constexpr int LEVEL_COUNT = 9;

    static QString helpId() { return QStringLiteral("ACCESSSETUP-ASU-26-0"); }
    static QString analyticsTitle() { return QStringLiteral("Window Protection Setup"); }

    // Fills from the records. Without a configuration record (a reload under way) it keeps what
    // it shows, so the screen does not flicker; the next fill reads the new record.
    void load();

    bool enabled() const { return m_enabled; }
    // The level the stepper and the graph show: the stored one when it is 1 to 9, else where the
    // stepper stands (level 1 at entry). The estimate follows the stored level.
    int level() const { return m_level; }
    bool ventilator() const { return m_ventilator; }
    bool setPointVisible() const { return m_enabled; }
    bool ventilatorVisible() const { return m_enabled && m_hasVentilator; }
    bool offWarningVisible() const { return !m_enabled; }
    const QString &estimate() const { return m_estimate; }

    // The radio choices ("on" or "off" as the groups carry them) write and fill again; a level
    // step writes and refreshes the graph and the estimate alone.
    void chooseEnabled(bool on);
    void chooseVentilator(bool on);
    void selectLevel(int level);

private:
    void write() const;

    bool m_enabled = false;
    bool m_ventilator = false;
    bool m_hasVentilator = false;
    int m_level = 1;
    QString m_estimate;
};
