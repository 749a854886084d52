#pragma once

#include "viewModels/HumidityCodeList.h"
#include "viewModels/HumidityProfile.h"

#include <QString>

// What the dehumidification screen of one activity shows and writes: a target (home 46% to 58%;
// away and vacation 50% to 65% or none) and whether the system may overcool to reach it. Every
// change writes `rclgovercool`, then `rclg` of the activity's profile. The overcool choice is
// hidden while the target is none (code 15).
class DehumidificationViewModel final {
public:
    static constexpr int CODE_NONE = 15;

    explicit DehumidificationViewModel(const QString &activity);

    const QString &activity() const { return m_profile.activity(); }
    QString title() const;
    QString helpId() const;
    // Home: by the configuration's units (only "F" counts as Fahrenheit).
    QString overcoolCaption() const;
    QString setPointCaption() const;
    static QString analyticsTitle() { return QStringLiteral("Cooling Humidity for Activity"); }
    QString analyticsActivity() const { return HumidityProfile::analyticsName(activity()); }

    const HumidityCodeList::Items &items() const { return m_items; }

    // Fills from the profile: the overcool choice as stored, the stored target selected in the
    // list (the selection stays when the stored code is not listed, the first item at entry).
    // Without a configuration record (a reload under way) it keeps what it shows.
    void load();

    // "on", "off", or empty when the stored flag is neither (no choice selected; a step then
    // writes the target alone).
    const QString &overcool() const { return m_overcool; }
    int code() const { return m_items.at(m_index).code; }
    bool overcoolVisible() const { return code() != CODE_NONE; }

    void selectCode(int code);
    void chooseOvercool(const QString &value);

private:
    void write() const;

    HumidityProfile m_profile;
    HumidityCodeList::Items m_items;
    qsizetype m_index = 0;
    QString m_overcool;
};
