/*
 * Drives the stepper for the away profile's humidification on older firmware, loading the stored
 * code as a list index and writing each step straight back to the profile.
 */
#include "HumidificationLegacyAwayViewModel.h"

#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"

using SD = MySolvaneSystemData;

HumidificationLegacyAwayViewModel::HumidificationLegacyAwayViewModel()
    : m_profile(SD::ACTIVITY_AWAY), m_items(HumidityCodeList::humidifyLegacyAway())
{
}

QString HumidificationLegacyAwayViewModel::title()
{
    return Texts::content(QStringLiteral("humidityTitle1"));
}

void HumidificationLegacyAwayViewModel::load()
{
    if (!HumidityProfile::hasRecord())
        return;
    if (const auto index = HumidityCodeList::indexOf(m_items, m_profile.humidifySetPoint()))
        m_index = *index;
}

void HumidificationLegacyAwayViewModel::selectCode(int code)
{
    const auto index = HumidityCodeList::indexOf(m_items, QString::number(code));
    if (!index)
        return;
    m_index = *index;
    m_profile.setHumidifySetPoint(QString::number(code));
    // The mode follows from the code: 2 stores "2" and "manual", 0 stores "0" and "off".
    m_profile.setHumidifyMode(code > 0 ? SD::HUMIDIFY_MANUAL : SD::HUMIDIFY_OFF);
}
