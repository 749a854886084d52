/*
 * Turns an activity text into one of three profiles at construction, then sends every accessor
 * through two templates. Each public getter or setter hands read() or write() three member
 * pointers of MySolvaneSystemData, and the template calls the one that m_which selects. An object
 * keeps no pointer to the record, so it can outlive a reload: each call looks the record up again.
 * The three pointers share one type and must stand in the order home, away, vacation; a swapped
 * pair would still compile and reach another activity's profile.
 */
#include "HumidityProfile.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"

using SD = MySolvaneSystemData;

// m_which starts as None because the chain below has no final else: an unmatched text must leave a
// defined value. The body compares m_activity, since the parameter has been moved from by then.
HumidityProfile::HumidityProfile(QString activity) : m_activity(std::move(activity)), m_which(Which::None)
{
    if (m_activity == SD::ACTIVITY_HOME)
        m_which = Which::Home;
    else if (m_activity == SD::ACTIVITY_AWAY)
        m_which = Which::Away;
    else if (m_activity == SD::ACTIVITY_VACATION)
        m_which = Which::Vacation;
}

bool HumidityProfile::hasProfile() const
{
    return m_which != Which::None;
}

bool HumidityProfile::hasRecord()
{
    return Model::systemData() != nullptr;
}

// Through the record held at the moment of the call: a reload replaces it.
template <typename R>
R HumidityProfile::read(Getter<R> home, Getter<R> away, Getter<R> vacation, R none) const
{
    // Looked up once per call, so the null test and the accessor work on the same record.
    const auto system = Model::systemData();
    if (!system)
        return none;
    switch (m_which) {
    case Which::Home:
        // The member-pointer operator is applied to the raw pointer, hence get().
        return (system.get()->*home)();
    case Which::Away:
        return (system.get()->*away)();
    case Which::Vacation:
        // Only the vacation getter may be null, as humidifyMode() passes it; calling through a
        // null member pointer would be undefined. Home and away are called untested, so they must
        // be given.
        return vacation ? (system.get()->*vacation)() : none;
    case Which::None:
        break;
    }
    return none;
}

// A is the exact parameter type of the setters, while V is deduced from the value. Unlike read(),
// no pointer is tested here, so all three setters are required.
template <typename A, typename V>
void HumidityProfile::write(Setter<A> home, Setter<A> away, Setter<A> vacation, const V &value) const
{
    const auto system = Model::systemData();
    if (!system)
        return;
    switch (m_which) {
    case Which::Home:
        (system.get()->*home)(value);
        break;
    case Which::Away:
        (system.get()->*away)(value);
        break;
    case Which::Vacation:
        (system.get()->*vacation)(value);
        break;
    // Without a profile the value is dropped and the caller gets no signal; hasProfile() tells
    // beforehand.
    case Which::None:
        break;
    }
}

QString HumidityProfile::humidifyMode() const
{
    // Naming QString explicitly lets nullptr and {} convert to the parameter types; neither could
    // be used to deduce R. With the vacation activity the result stays empty even right after
    // setHumidifyMode(), so it can't confirm a write.
    return read<QString>(&SD::humidifyHomeMode, &SD::humidifyAwayMode, nullptr, {});
}

void HumidityProfile::setHumidifyMode(const QString &value) const
{
    write<const QString &>(&SD::setHumidifyHomeMode, &SD::setHumidifyAwayMode, &SD::setHumidifyVacationMode,
                           value);
}

QString HumidityProfile::humidifySetPoint() const
{
    return read<QString>(&SD::humidifyHomeSetPoint, &SD::humidifyAwaySetPoint, &SD::humidifyVacationSetPoint,
                         {});
}

void HumidityProfile::setHumidifySetPoint(const QString &value) const
{
    write<const QString &>(&SD::setHumidifyHomeSetPoint, &SD::setHumidifyAwaySetPoint,
                           &SD::setHumidifyVacationSetPoint, value);
}

bool HumidityProfile::humidifier() const
{
    // False also stands for a missing record or an unknown activity; hasRecord() and hasProfile()
    // tell these from a humidifier that is off.
    return read<bool>(&SD::humidifyHomeHumidifier, &SD::humidifyAwayHumidifier,
                      &SD::humidifyVacationHumidifier, false);
}

void HumidityProfile::setHumidifier(bool value) const
{
    // A is plain bool to match the setters' signatures, because member pointers with different
    // parameter types do not convert into each other.
    write<bool>(&SD::setHumidifyHomeHumidifier, &SD::setHumidifyAwayHumidifier,
                &SD::setHumidifyVacationHumidifier, value);
}

QString HumidityProfile::dehumidifySetPoint() const
{
    return read<QString>(&SD::dehumidifyHomeSetPoint, &SD::dehumidifyAwaySetPoint,
                         &SD::dehumidifyVacationSetPoint, {});
}

void HumidityProfile::setDehumidifySetPoint(const QString &value) const
{
    // The text goes to the record as given; this class checks no range and converts no code.
    write<const QString &>(&SD::setDehumidifyHomeSetPoint, &SD::setDehumidifyAwaySetPoint,
                           &SD::setDehumidifyVacationSetPoint, value);
}

QString HumidityProfile::dehumidifyOvercool() const
{
    return read<QString>(&SD::dehumidifyOvercoolHome, &SD::dehumidifyOvercoolAway,
                         &SD::dehumidifyOvercoolVacation, {});
}

void HumidityProfile::setDehumidifyOvercool(const QString &value) const
{
    write<const QString &>(&SD::setDehumidifyOvercoolHome, &SD::setDehumidifyOvercoolAway,
                           &SD::setDehumidifyOvercoolVacation, value);
}

QString HumidityProfile::ventilator(bool heating) const
{
    // Heating selects the humidify accessors and cooling the dehumidify ones. A value set with
    // heating true is therefore found again only with heating true.
    if (heating)
        return read<QString>(&SD::humidifyVentilatorHome, &SD::humidifyVentilatorAway,
                             &SD::humidifyVentilatorVacation, {});
    return read<QString>(&SD::dehumidifyVentilatorHome, &SD::dehumidifyVentilatorAway,
                         &SD::dehumidifyVentilatorVacation, {});
}

void HumidityProfile::setVentilator(bool heating, const QString &value) const
{
    if (heating)
        write<const QString &>(&SD::setHumidifyVentilatorHome, &SD::setHumidifyVentilatorAway,
                               &SD::setHumidifyVentilatorVacation, value);
    else
        write<const QString &>(&SD::setDehumidifyVentilatorHome, &SD::setDehumidifyVentilatorAway,
                               &SD::setDehumidifyVentilatorVacation, value);
}

QString HumidityProfile::ventilatorSpeed(bool heating) const
{
    if (heating)
        return read<QString>(&SD::humidifyVentilatorSpeedHome, &SD::humidifyVentilatorSpeedAway,
                             &SD::humidifyVentilatorSpeedVacation, {});
    return read<QString>(&SD::dehumidifyVentilatorSpeedHome, &SD::dehumidifyVentilatorSpeedAway,
                         &SD::dehumidifyVentilatorSpeedVacation, {});
}

void HumidityProfile::setVentilatorSpeed(bool heating, const QString &value) const
{
    // Same split as ventilator(): the mode and its speed belong together only when both are
    // accessed with the same flag.
    if (heating)
        write<const QString &>(&SD::setHumidifyVentilatorSpeedHome, &SD::setHumidifyVentilatorSpeedAway,
                               &SD::setHumidifyVentilatorSpeedVacation, value);
    else
        write<const QString &>(&SD::setDehumidifyVentilatorSpeedHome, &SD::setDehumidifyVentilatorSpeedAway,
                               &SD::setDehumidifyVentilatorSpeedVacation, value);
}

// Static, so it compares the text itself instead of using m_which. A further activity would have
// to be added here as well as in the constructor.
QString HumidityProfile::analyticsName(const QString &activity)
{
    if (activity == SD::ACTIVITY_HOME)
        return QStringLiteral("Home");
    if (activity == SD::ACTIVITY_AWAY)
        return QStringLiteral("Away");
    if (activity == SD::ACTIVITY_VACATION)
        return QStringLiteral("Vacation");
    return {};
}
