/*
 * Formats the set points, fan modes and captions of a zone's comfort activities. row() reads the
 * model's current record and sends both set points through setPointText(), which checks the stored
 * XML text before using the numeric getter. temperatureLabel() and fanLabel() hold the formatting,
 * and the activity editor uses them too, so a change there shows on both screens.
 */
#include "ActivitiesOverview.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "xml/XmlElementView.h"
#include "xml/XmlUtil.h"

#include <cmath>

namespace {

using SD = MySolvaneSystemData;

// The stored text of an activity's setting; "" when the zone, the activity or the setting is
// missing (the record reads those as 0).
QString storedText(const SD &system, int zone, const QString &activity, const QString &name)
{
    // Ids are compared as text, so zone 1 matches "1" but not "01".
    const QString zoneId = QString::number(zone);
    for (const XmlElementView &z :
         system.config().child(QStringLiteral("zones")).children(QStringLiteral("zone"))) {
        if (z.attribute(QStringLiteral("id")) != zoneId)
            continue;
        for (const XmlElementView &a :
             z.child(QStringLiteral("activities")).children(QStringLiteral("activity"))) {
            if (a.attribute(QStringLiteral("id")) == activity)
                return a.childText(name);
        }
        // The first zone with this id settles the search; later zones are not tried when it lacks
        // the activity.
        return {};
    }
    return {};
}

QString setPointText(const SD &system, int zone, const QString &activity, bool heat)
{
    // The raw text is tested first because a missing setting would come back from the getter as 0
    // and show as a real temperature. Blank text counts as missing.
    if (storedText(system, zone, activity, heat ? QStringLiteral("htsp") : QStringLiteral("clsp"))
            .trimmed()
            .isEmpty())
        return ActivitiesOverview::MISSING;
    const double value = heat ? system.getZoneActivityHeatSetPoint(zone, activity)
                              : system.getZoneActivityCoolSetPoint(zone, activity);
    return ActivitiesOverview::temperatureLabel(value, system.cfgem());
}

} // namespace

const QStringList ActivitiesOverview::ACTIVITIES = {SD::ACTIVITY_HOME, SD::ACTIVITY_AWAY, SD::ACTIVITY_WAKE,
                                                    SD::ACTIVITY_SLEEP};

QString ActivitiesOverview::temperatureLabel(double value, const QString &units)
{
    // Catches NaN and the infinities, so a stored text that yields no number also ends as "--".
    if (!std::isfinite(value))
        return MISSING;
    QString number = XmlUtil::formatNumber(value);
    // Units other than Fahrenheit get a decimal when the number has none: 21 becomes "21.0°",
    // while 21.25 stays as it is. In Fahrenheit 72 stays "72°".
    if (units != SD::UNITS_F && !number.contains(QLatin1Char('.')))
        number += QStringLiteral(".0");
    return number + QStringLiteral("°");
}

QString ActivitiesOverview::fanLabel(const QString &fan)
{
    return Model::getFanDisplayValue(fan).toUpper();
}

ActivitiesOverview::Row ActivitiesOverview::row(int zone, const QString &activity)
{
    const auto system = Model::systemData();
    // Here the fan shows "--" as well, whereas with a record an unknown mode gives an empty label.
    if (!system)
        return {activity, MISSING, MISSING, MISSING};
    return {activity, setPointText(*system, zone, activity, true),
            setPointText(*system, zone, activity, false),
            fanLabel(system->getZoneActivityFan(zone, activity))};
}

ActivitiesOverview::Columns ActivitiesOverview::columns(const MySolvaneSystemData *system)
{
    if (!system)
        return {true, true, true, false};
    const QString type = system->cfgtype();
    // Each test excludes the opposite equipment type, so a type that is neither heat-only nor
    // cool-only, even an empty one, gets both columns.
    return {type != SD::TYPE_COOL, type != SD::TYPE_HEAT, system->fanEnabled(), system->zoningEnabled()};
}

QString ActivitiesOverview::zoneCaption(int zone)
{
    const auto system = Model::systemData();
    return system ? system->getZoneName(zone) : QString();
}

QString ActivitiesOverview::activityCaption(const QString &activity)
{
    if (activity == SD::ACTIVITY_HOME)
        return Texts::content(QStringLiteral("home"));
    if (activity == SD::ACTIVITY_AWAY)
        return Texts::content(QStringLiteral("away"));
    if (activity == SD::ACTIVITY_WAKE)
        return Texts::content(QStringLiteral("wake"));
    if (activity == SD::ACTIVITY_SLEEP)
        return Texts::content(QStringLiteral("sleep"));
    // An unknown activity has no caption; ActivityEditing::title() relies on the empty result to
    // leave the word out.
    return {};
}

QString ActivitiesOverview::title()
{
    return Texts::content(QStringLiteral("profilesItem1"));
}
