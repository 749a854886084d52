#pragma once

#include "viewModels/HumidityCodeList.h"
#include "viewModels/HumidityProfile.h"

#include <QString>

// What the older firmware's humidification screen for away shows and writes: none, 10%, 15% or
// 20% on one stepper. A step writes `rhtg`, then `humid` ("manual" above code 0, else "off") of
// the away profile.
class HumidificationLegacyAwayViewModel final {
public:
    HumidificationLegacyAwayViewModel();

    static QString title();
    static QString helpId() { return QStringLiteral("ACCESSSETUP-ASU-7-1"); }
    static QString analyticsTitle() { return QStringLiteral("Heating Humidity When Away"); }

    const HumidityCodeList::Items &items() const { return m_items; }
    // Selects the stored code (an empty text counts as 0, none); an unlisted code leaves the
    // selection where it is (none at entry).
    // Without a configuration record (a reload under way) it keeps what it shows.
    void load();
    int code() const { return m_items.at(m_index).code; }
    void selectCode(int code);

private:
    HumidityProfile m_profile;
    HumidityCodeList::Items m_items;
    qsizetype m_index = 0;
};
