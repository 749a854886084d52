#pragma once

#include "viewModels/HumidityCodeList.h"
#include "viewModels/HumidityProfile.h"

#include <QString>

// What the older firmware's dehumidification screens show and write: for home 46% to 58%, for
// away 55%, 60%, 65% or none, and the overcool choice, always shown. A change writes `rclg`, then
// `rclgovercool` of the screen's profile, and does not fill the screen again.
class DehumidificationLegacyViewModel final {
public:
    // The home screen for "home", the away screen for any other activity.
    explicit DehumidificationLegacyViewModel(const QString &activity);

    bool isHome() const { return m_home; }
    QString title() const;
    QString helpId() const;
    static QString overcoolCaption();
    QString setPointCaption() const;
    QString analyticsTitle() const;

    const HumidityCodeList::Items &items() const { return m_items; }
    // Without a configuration record (a reload under way) it keeps what it shows.
    void load();

    // "on", "off", or empty when the stored flag is neither (a step then writes the target alone).
    const QString &overcool() const { return m_overcool; }
    int code() const { return m_items.at(m_index).code; }

    void selectCode(int code);
    void chooseOvercool(const QString &value);

private:
    void write() const;

    bool m_home;
    HumidityProfile m_profile;
    HumidityCodeList::Items m_items;
    qsizetype m_index = 0;
    QString m_overcool;
};
