/*
 * Runs the home humidification screen of older firmware, where one stepper serves two lists,
 * percentages and protection levels. The constructor picks the list from the stored mode, and
 * load() then selects the stored code in it. Each choice of the user is written to the profile at
 * once.
 */
#include "HumidificationLegacyHomeViewModel.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "text/Texts.h"

#include <cmath>

using SD = MySolvaneSystemData;

HumidificationLegacyHomeViewModel::HumidificationLegacyHomeViewModel() : m_profile(SD::ACTIVITY_HOME)
{
    const bool storedProtect = m_profile.humidifyMode() == SD::HUMIDIFY_PROTECT;
    const auto status = Model::systemStatusData();
    // A NaN outdoor temperature counts as having none.
    const bool hasOutdoor = status && !std::isnan(status->oat());
    m_protectEnabled = hasOutdoor || storedProtect;
    setList(storedProtect);
}

QString HumidificationLegacyHomeViewModel::title()
{
    return Texts::content(QStringLiteral("humidityTitle2"));
}

bool HumidificationLegacyHomeViewModel::setPointEnabled() const
{
    return m_mode != SD::HUMIDIFY_OFF;
}

void HumidificationLegacyHomeViewModel::load()
{
    if (!HumidityProfile::hasRecord())
        return;
    const QString stored = m_profile.humidifyMode();
    m_mode = SD::HUMIDIFY_MODES.contains(stored) ? stored : QString();
    selectStored();
}

void HumidificationLegacyHomeViewModel::selectCode(int code)
{
    const auto index = HumidityCodeList::indexOf(m_items, QString::number(code));
    if (!index)
        return;
    m_index = *index;
    write();
}

void HumidificationLegacyHomeViewModel::chooseMode(const QString &mode)
{
    if (!SD::HUMIDIFY_MODES.contains(mode) || (mode == SD::HUMIDIFY_PROTECT && !m_protectEnabled))
        return;
    m_mode = mode;
    // Off matches neither branch, so the list and its selection basis stay.
    if (mode == SD::HUMIDIFY_PROTECT)
        setList(true);
    else if (mode == SD::HUMIDIFY_MANUAL)
        setList(false);
    // Still the code from before this change, so it carries over into the new list.
    selectStored();
    // Must follow selectStored(): setList() put the index back to 0, and writing then would store
    // the new list's first code in place of the carried one.
    write();
    load();
}

void HumidificationLegacyHomeViewModel::setList(bool levels)
{
    m_levels = levels;
    m_items = levels ? HumidityCodeList::humidifyProtectLevels() : HumidityCodeList::humidifyPercentages();
    m_index = 0;
}

void HumidificationLegacyHomeViewModel::selectStored()
{
    if (const auto index = HumidityCodeList::indexOf(m_items, m_profile.humidifySetPoint()))
        m_index = *index;
}

void HumidificationLegacyHomeViewModel::write() const
{
    // An empty mode means the stored one was not recognised; it is left untouched in the profile
    // while the code is still written.
    if (!m_mode.isEmpty())
        m_profile.setHumidifyMode(m_mode);
    m_profile.setHumidifySetPoint(QString::number(code()));
}
