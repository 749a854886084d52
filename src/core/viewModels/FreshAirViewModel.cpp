/*
 * Backs the fresh-air screen of one activity: the profile's stored ventilator mode and speed
 * become a title, a selected mode and two speed steppers, and the user's picks go back to the
 * profile. load() fills the members; the choose and select methods check a value, keep it in a
 * member and call write(), which decides from the mode which of the two speeds is stored. Since
 * write() takes its values from the members, load() must have filled them before a choice is made,
 * or a stepper's first item could replace the stored speed.
 */
#include "FreshAirViewModel.h"

#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"

#include <QLocale>

using SD = MySolvaneSystemData;

namespace {

bool isMode(const QString &mode)
{
    return mode == SD::FRESH_AIR_OFF || mode == SD::FRESH_AIR_MANUAL || mode == SD::FRESH_AIR_AUTO;
}

FreshAirViewModel::Speeds speedsOf(const QStringList &values)
{
    FreshAirViewModel::Speeds speeds;
    for (const QString &value : values)
        speeds.append({value, FreshAirViewModel::speedLabel(value)});
    return speeds;
}

} // namespace

// Both speed lists must hold at least one item, since first() needs a non-empty list. The first
// items stand in until loadEditors() has read the stored speed.
FreshAirViewModel::FreshAirViewModel(bool isHumidification, const QString &activity)
    : m_heating(isHumidification), m_profile(activity), m_autoSpeed(SD::FRESH_AIR_AUTO_SPEEDS.first()),
      m_manualSpeed(SD::FRESH_AIR_MANUAL_SPEEDS.first())
{
}

QString FreshAirViewModel::title() const
{
    QString name;
    // Any other activity leaves the name empty, and the format is then filled with an empty text.
    if (activity() == SD::ACTIVITY_HOME)
        name = Texts::content(QStringLiteral("activities.home"));
    else if (activity() == SD::ACTIVITY_AWAY)
        name = Texts::content(QStringLiteral("activities.away"));
    else if (activity() == SD::ACTIVITY_VACATION)
        name = Texts::content(QStringLiteral("activities.vacation"));
    name = QLocale::system().toLower(name);
    if (m_heating)
        return Texts::content(QStringLiteral("freshAir.humidification.titleLabel.format"), {name});
    return Texts::content(QStringLiteral("freshAir.dehumidification.titleLabel.format"), {name});
}

QString FreshAirViewModel::helpId() const
{
    const bool home = activity() == SD::ACTIVITY_HOME;
    if (m_heating)
        return home ? QStringLiteral("ACCESSSETUP-ASU-20-0") : QStringLiteral("ACCESSSETUP-ASU-24-0");
    return home ? QStringLiteral("ACCESSSETUP-ASU-19-0") : QStringLiteral("ACCESSSETUP-ASU-23-0");
}

QString FreshAirViewModel::analyticsType() const
{
    return m_heating ? QStringLiteral("Heating Fresh Air") : QStringLiteral("Cooling Fresh Air");
}

FreshAirViewModel::Speeds FreshAirViewModel::autoSpeeds()
{
    return speedsOf(SD::FRESH_AIR_AUTO_SPEEDS);
}

FreshAirViewModel::Speeds FreshAirViewModel::manualSpeeds()
{
    return speedsOf(SD::FRESH_AIR_MANUAL_SPEEDS);
}

QString FreshAirViewModel::speedLabel(const QString &speed)
{
    if (speed == SD::FRESH_AIR_SPEED_LOW25)
        return Texts::content(QStringLiteral("freshAir.low25"));
    if (speed == SD::FRESH_AIR_SPEED_LOW50)
        return Texts::content(QStringLiteral("freshAir.low50"));
    if (speed == SD::FRESH_AIR_SPEED_LOW75)
        return Texts::content(QStringLiteral("freshAir.low75"));
    if (speed == SD::FRESH_AIR_SPEED_LOW100)
        return Texts::content(QStringLiteral("freshAir.low100"));
    if (speed == SD::FRESH_AIR_SPEED_LOW)
        return Texts::content(QStringLiteral("freshAir.low"));
    if (speed == SD::FRESH_AIR_SPEED_MED)
        return Texts::content(QStringLiteral("freshAir.med"));
    if (speed == SD::FRESH_AIR_SPEED_HIGH)
        return Texts::content(QStringLiteral("freshAir.high"));
    return {};
}

void FreshAirViewModel::load()
{
    if (!HumidityProfile::hasRecord())
        return;
    const QString stored = m_profile.ventilator(m_heating);
    m_mode = isMode(stored) ? stored : QString();
    // The flag falls only once a record was there, so a load() that returned early does not use up
    // the one loading of the steppers. Later calls refresh the mode alone.
    if (m_isInitializing) {
        m_isInitializing = false;
        loadEditors();
    }
}

void FreshAirViewModel::loadEditors()
{
    // Shown only: nothing is written until the user changes something.
    const QString stored = m_profile.ventilatorSpeed(m_heating);
    // A speed held only by the manual list leaves the auto stepper on its first item; choosing
    // auto then stores that first item.
    m_autoSpeed = SD::FRESH_AIR_AUTO_SPEEDS.contains(stored) ? stored : SD::FRESH_AIR_AUTO_SPEEDS.first();
    m_manualSpeed =
        SD::FRESH_AIR_MANUAL_SPEEDS.contains(stored) ? stored : SD::FRESH_AIR_MANUAL_SPEEDS.first();
}

void FreshAirViewModel::chooseMode(const QString &mode)
{
    if (!isMode(mode))
        return;
    m_mode = mode;
    write();
    // With a record present this reads the mode back, so m_mode ends as what the profile holds.
    load();
}

void FreshAirViewModel::selectAutoSpeed(const QString &speed)
{
    if (!SD::FRESH_AIR_AUTO_SPEEDS.contains(speed))
        return;
    m_autoSpeed = speed;
    write();
}

void FreshAirViewModel::selectManualSpeed(const QString &speed)
{
    if (!SD::FRESH_AIR_MANUAL_SPEEDS.contains(speed))
        return;
    m_manualSpeed = speed;
    write();
}

void FreshAirViewModel::write() const
{
    if (!m_mode.isEmpty())
        m_profile.setVentilator(m_heating, m_mode);
    // Off writes no speed, so the stored one stays in the profile while the ventilator is off.
    if (m_mode == SD::FRESH_AIR_AUTO)
        m_profile.setVentilatorSpeed(m_heating, m_autoSpeed);
    else if (m_mode != SD::FRESH_AIR_OFF)
        m_profile.setVentilatorSpeed(m_heating, m_manualSpeed); // manual, or no mode chosen yet
}
