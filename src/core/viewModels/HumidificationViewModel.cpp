/*
 * Runs the humidification screen for one activity, with a mode and a percentage stepper. load()
 * copies the profile into the members, and each accepted choice changes a member and writes the
 * whole set back through write().
 */
#include "HumidificationViewModel.h"

#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"

using SD = MySolvaneSystemData;

HumidificationViewModel::HumidificationViewModel(const QString &activity)
    : m_profile(activity), m_items(HumidityCodeList::humidifyPercentages()), m_mode(SD::HUMIDIFY_OFF)
{
}

QString HumidificationViewModel::title() const
{
    if (activity() == SD::ACTIVITY_HOME)
        return Texts::content(QStringLiteral("humidityTitle2"));
    if (activity() == SD::ACTIVITY_AWAY)
        return Texts::content(QStringLiteral("humidityTitle1"));
    if (activity() == SD::ACTIVITY_VACATION)
        return Texts::content(QStringLiteral("humidityTitle5"));
    // Other activities have no title, and helpId() likewise returns a null string for them.
    return {};
}

QString HumidificationViewModel::helpId() const
{
    if (activity() == SD::ACTIVITY_HOME)
        return QStringLiteral("ACCESSSETUP-ASU-7-0");
    if (activity() == SD::ACTIVITY_AWAY)
        return QStringLiteral("ACCESSSETUP-ASU-7-1");
    if (activity() == SD::ACTIVITY_VACATION)
        return QStringLiteral("ACCESSSETUP-ASU-7-2");
    return {};
}

void HumidificationViewModel::load()
{
    if (!HumidityProfile::hasRecord())
        return;
    // The stored flag knows only on and off, so the mode shown is always one of the two that
    // chooseMode() accepts.
    m_mode = m_profile.humidifier() ? SD::HUMIDIFY_MANUAL : SD::HUMIDIFY_OFF;
    if (const auto index = HumidityCodeList::indexOf(m_items, m_profile.humidifySetPoint()))
        m_index = *index;
}

void HumidificationViewModel::selectCode(int code)
{
    const auto index = HumidityCodeList::indexOf(m_items, QString::number(code));
    if (!index)
        return;
    m_index = *index;
    write();
}

void HumidificationViewModel::chooseMode(const QString &mode)
{
    if (mode != SD::HUMIDIFY_OFF && mode != SD::HUMIDIFY_MANUAL)
        return;
    m_mode = mode;
    write();
    // Reading back after the write gives the same mode, because write() sets the humidifier flag
    // from it.
    load();
}

void HumidificationViewModel::write() const
{
    m_profile.setHumidifyMode(m_mode);
    m_profile.setHumidifier(m_mode == SD::HUMIDIFY_MANUAL);
    // Written in either mode, so switching off and on again keeps the target.
    m_profile.setHumidifySetPoint(QString::number(code()));
}
