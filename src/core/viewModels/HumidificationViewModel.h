#pragma once

#include "viewModels/HumidityCodeList.h"
#include "viewModels/HumidityProfile.h"

#include <QString>

// What the humidification screen of one activity shows and writes: the humidifier off or running
// to a target of 5% to 45%. The mode shown follows the profile's `humidifier`, never its `humid`.
// Every change writes `humid`, `humidifier` and `rhtg` of the activity's profile, in that order,
// the target also while off (the code the stepper showed before it was hidden).
class HumidificationViewModel final {
public:
    explicit HumidificationViewModel(const QString &activity);

    const QString &activity() const { return m_profile.activity(); }
    QString title() const;
    QString helpId() const;
    static QString analyticsTitle() { return QStringLiteral("Heating Humidity for Activity"); }
    QString analyticsActivity() const { return HumidityProfile::analyticsName(activity()); }

    // The stepper's items (the percentage list).
    const HumidityCodeList::Items &items() const { return m_items; }

    // Fills from the profile: the mode by `humidifier`, the stored target selected in the list
    // (the selection stays where it is when the stored code is not listed, the first item at entry).
    // Without a configuration record (a reload under way) it keeps what it shows.
    void load();

    // "off" or "manual".
    const QString &mode() const { return m_mode; }
    int code() const { return m_items.at(m_index).code; }
    // The graph's level: the target's code, 1 to 9.
    int graphLevel() const { return code(); }
    bool setPointVisible() const { return m_mode == QLatin1String("manual"); }
    bool offWarningVisible() const { return !setPointVisible(); }

    // The user's choices. A code or mode the screen does not offer is ignored.
    void selectCode(int code);
    void chooseMode(const QString &mode);

private:
    void write() const;

    HumidityProfile m_profile;
    HumidityCodeList::Items m_items;
    qsizetype m_index = 0;
    QString m_mode;
};
