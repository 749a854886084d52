/*
 * Backs the older dehumidification screens with a target list and an overcool choice tied to one
 * profile. load() copies the stored values into the members; after that each accepted choice
 * updates its member and write() sends both values to the profile. The home flag fixed at
 * construction selects the profile, the list and the texts.
 */
#include "DehumidificationLegacyViewModel.h"

#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"

using SD = MySolvaneSystemData;

// The flag is declared before the profile and the list, and members are initialised in that order;
// moving it below them would let them read it unset. Any activity but home, vacation included,
// works on the away profile.
DehumidificationLegacyViewModel::DehumidificationLegacyViewModel(const QString &activity)
    : m_home(activity == SD::ACTIVITY_HOME), m_profile(m_home ? SD::ACTIVITY_HOME : SD::ACTIVITY_AWAY),
      m_items(m_home ? HumidityCodeList::dehumidifyLegacyHome() : HumidityCodeList::dehumidifyLegacyAway())
{
}

QString DehumidificationLegacyViewModel::title() const
{
    return m_home ? Texts::content(QStringLiteral("humidityTitle4"))
                  : Texts::content(QStringLiteral("humidityTitle3"));
}

QString DehumidificationLegacyViewModel::helpId() const
{
    return m_home ? QStringLiteral("ACCESSSETUP-ASU-6-0") : QStringLiteral("ACCESSSETUP-ASU-6-1");
}

QString DehumidificationLegacyViewModel::overcoolCaption()
{
    return Texts::content(QStringLiteral("dehumidificationOvercoolLabel"));
}

QString DehumidificationLegacyViewModel::setPointCaption() const
{
    return m_home ? Texts::content(QStringLiteral("humidity22"))
                  : Texts::content(QStringLiteral("humidity21"));
}

QString DehumidificationLegacyViewModel::analyticsTitle() const
{
    return m_home ? QStringLiteral("Cooling Humidity When Home")
                  : QStringLiteral("Cooling Humidity When Away");
}

void DehumidificationLegacyViewModel::load()
{
    if (!HumidityProfile::hasRecord())
        return;
    const QString stored = m_profile.dehumidifyOvercool();
    // Any other stored text clears the choice, and write() then leaves the stored flag alone.
    m_overcool = stored == SD::ON || stored == SD::OFF ? stored : QString();
    // A stored target that is not in the list leaves the selection where it was, which is the
    // first item on a new object.
    if (const auto index = HumidityCodeList::indexOf(m_items, m_profile.dehumidifySetPoint()))
        m_index = *index;
}

void DehumidificationLegacyViewModel::selectCode(int code)
{
    // Only listed codes get through, so the index stays valid for code(), and an unlisted code
    // writes nothing.
    const auto index = HumidityCodeList::indexOf(m_items, QString::number(code));
    if (!index)
        return;
    m_index = *index;
    write();
}

void DehumidificationLegacyViewModel::chooseOvercool(const QString &value)
{
    if (value != SD::ON && value != SD::OFF)
        return;
    m_overcool = value;
    write();
}

void DehumidificationLegacyViewModel::write() const
{
    // The target is written on an overcool change as well, so both values in the profile match the
    // screen after either choice.
    m_profile.setDehumidifySetPoint(QString::number(code()));
    if (!m_overcool.isEmpty())
        m_profile.setDehumidifyOvercool(m_overcool);
}
