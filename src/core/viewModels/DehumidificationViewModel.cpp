/*
 * Backs the dehumidification screen of one activity. load() fills the selected target and the
 * overcool choice from the profile, and both setters refuse unknown input before changing a member
 * and calling write(), which sends the two values together. The activity given at construction
 * picks the list, while titles, help pages and captions are worked out from it on each call.
 */
#include "DehumidificationViewModel.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"

using SD = MySolvaneSystemData;

namespace {
bool isOnOrOff(const QString &value)
{
    return value == SD::ON || value == SD::OFF;
}
} // namespace

// Only home gets the home list; any other id shares the away and vacation one. The titles and help
// ids are stricter and come back empty for an id outside the three.
DehumidificationViewModel::DehumidificationViewModel(const QString &activity)
    : m_profile(activity), m_items(activity == SD::ACTIVITY_HOME ? HumidityCodeList::dehumidifyHome()
                                                                 : HumidityCodeList::dehumidifyAwayVacation())
{
}

QString DehumidificationViewModel::title() const
{
    if (activity() == SD::ACTIVITY_HOME)
        return Texts::content(QStringLiteral("humidityTitle4"));
    if (activity() == SD::ACTIVITY_AWAY)
        return Texts::content(QStringLiteral("humidityTitle3"));
    if (activity() == SD::ACTIVITY_VACATION)
        return Texts::content(QStringLiteral("humidityTitle6"));
    return {};
}

QString DehumidificationViewModel::helpId() const
{
    if (activity() == SD::ACTIVITY_HOME)
        return QStringLiteral("ACCESSSETUP-ASU-6-0");
    if (activity() == SD::ACTIVITY_AWAY)
        return QStringLiteral("ACCESSSETUP-ASU-6-1");
    if (activity() == SD::ACTIVITY_VACATION)
        return QStringLiteral("ACCESSSETUP-ASU-6-2");
    return {};
}

QString DehumidificationViewModel::overcoolCaption() const
{
    if (activity() != SD::ACTIVITY_HOME)
        return Texts::content(QStringLiteral("dehumidificationAwayVacationOvercoolLabel"));
    const auto system = Model::systemData();
    // Without a record, or with units other than Fahrenheit, the Celsius caption is used.
    if (system && system->cfgem() == SD::UNITS_F)
        return Texts::content(QStringLiteral("dehumidificationHomeOvercoolFahrenheitLabel"));
    return Texts::content(QStringLiteral("dehumidificationHomeOvercoolCelsiusLabel"));
}

QString DehumidificationViewModel::setPointCaption() const
{
    if (activity() == SD::ACTIVITY_HOME)
        return Texts::content(QStringLiteral("dehumidificationHomeSetpointLabel"));
    return Texts::content(QStringLiteral("dehumidificationAwayVacationSetpointLabel"));
}

void DehumidificationViewModel::load()
{
    if (!HumidityProfile::hasRecord())
        return;
    // Without a profile the flag reads "off".
    const QString stored = m_profile.hasProfile() ? m_profile.dehumidifyOvercool() : SD::OFF;
    m_overcool = isOnOrOff(stored) ? stored : QString();
    // The lookup goes by code, not by position. If the stored code is not listed the selection
    // stays, and the next write() stores the code of that kept item.
    if (const auto index = HumidityCodeList::indexOf(m_items, m_profile.dehumidifySetPoint()))
        m_index = *index;
}

void DehumidificationViewModel::selectCode(int code)
{
    const auto index = HumidityCodeList::indexOf(m_items, QString::number(code));
    if (!index)
        return;
    // The member must be set before write(), which takes the target from code() and so from this
    // index.
    m_index = *index;
    write();
}

void DehumidificationViewModel::chooseOvercool(const QString &value)
{
    if (!isOnOrOff(value))
        return;
    m_overcool = value;
    write();
    // Reading back makes the screen show what the profile now holds; selectCode() does without
    // this step.
    load();
}

void DehumidificationViewModel::write() const
{
    // While hidden the choice keeps its value and is written unchanged.
    if (!m_overcool.isEmpty())
        m_profile.setDehumidifyOvercool(m_overcool);
    // This runs for an overcool change too, so the target on screen is stored along with the flag.
    m_profile.setDehumidifySetPoint(QString::number(code()));
}
