#pragma once

#include "viewModels/HumidityCodeList.h"
#include "viewModels/HumidityProfile.h"

#include <QString>

// What the older firmware's humidification screen for home shows and writes: off, a manual target
// (5% to 45%) or window protection at a level 1 to 9, in `humid` and `rhtg` of the home profile
// (`humidifier` is neither read nor written). Protection needs an outdoor temperature, unless the
// profile is in it already. The code carries over between the two lists: 20% (code 4) becomes
// level 4 and back.
class HumidificationLegacyHomeViewModel final {
public:
    HumidificationLegacyHomeViewModel();

    static QString title();
    static QString helpId() { return QStringLiteral("ACCESSSETUP-ASU-7-0"); }
    static QString analyticsTitle() { return QStringLiteral("Heating Humidity When Home"); }

    // Decided once, at entry: protection may be chosen (the status has an outdoor temperature, or
    // the stored mode is protection).
    bool protectEnabled() const { return m_protectEnabled; }
    // The list in the stepper: the levels while in protection (from entry or the last choice),
    // else the percentages; a change to off keeps the list.
    const HumidityCodeList::Items &items() const { return m_items; }
    bool showsLevels() const { return m_levels; }

    // Fills from the profile: the mode as stored, the stored code selected in the list.
    // Without a configuration record (a reload under way) it keeps what it shows.
    void load();

    // "off", "manual", "protect", or empty when the stored mode is none of them (no choice
    // selected; a step then writes the code alone).
    const QString &mode() const { return m_mode; }
    int code() const { return m_items.at(m_index).code; }
    // The stepper is enabled except while off.
    bool setPointEnabled() const;

    void selectCode(int code);
    void chooseMode(const QString &mode);

private:
    void setList(bool levels);
    void selectStored();
    void write() const;

    HumidityProfile m_profile;
    bool m_protectEnabled = false;
    bool m_levels = false;
    HumidityCodeList::Items m_items;
    qsizetype m_index = 0;
    QString m_mode;
};
