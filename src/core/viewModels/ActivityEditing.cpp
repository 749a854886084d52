/*
 * Holds the activity editor's logic apart from its display. layout(), captions() and look() derive
 * what to show from the values passed in, while values() reads the model's record. The step
 * methods and chooseSetback() write one setting to that record and return values(), so the caller
 * should replace everything it shows with the result, not just the value it changed.
 */
#include "ActivityEditing.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "viewModels/ActivitiesOverview.h"

#include <limits>

namespace {

using SD = MySolvaneSystemData;

struct ActivityRow {
    QString activity;
    QString labelStyle;
    QString helpZoned;
    QString helpSingle;
    QString analytics;
};

const QList<ActivityRow> &activityRows()
{
    // Built on the first call and shared afterwards. The rows are found by activity, so their
    // order has no effect.
    static const QList<ActivityRow> rows = {
        {SD::ACTIVITY_WAKE, QStringLiteral("orangeLabel"), QStringLiteral("SCHEDULING-SCS-4-0"),
         QStringLiteral("SCHEDULING-SCS-4-1"), QStringLiteral("Wake")},
        {SD::ACTIVITY_HOME, QStringLiteral("blueLabel"), QStringLiteral("SCHEDULING-SCS-2-0"),
         QStringLiteral("SCHEDULING-SCS-2-1"), QStringLiteral("Home")},
        {SD::ACTIVITY_AWAY, QStringLiteral("greenLabel"), QStringLiteral("SCHEDULING-SCS-3-0"),
         QStringLiteral("SCHEDULING-SCS-3-1"), QStringLiteral("Away")},
        {SD::ACTIVITY_SLEEP, QStringLiteral("purpleLabel"), QStringLiteral("SCHEDULING-SCS-5-0"),
         QStringLiteral("SCHEDULING-SCS-5-1"), QStringLiteral("Sleep")},
    };
    return rows;
}

} // namespace

QList<ActivityEditing::FanItem> ActivityEditing::fanList()
{
    QList<FanItem> items;
    // Labels come from the overview's formatter, and the raw mode travels along as the value that
    // stepFan() stores.
    for (const QString &mode : SD::FAN_MODES)
        items.append({ActivitiesOverview::fanLabel(mode), mode});
    return items;
}

QString ActivityEditing::unlistedLabel(double value, const QString &units)
{
    return ActivitiesOverview::temperatureLabel(value, units);
}

ActivityEditing::Layout ActivityEditing::layout(const QString &cfgtype, const QString &cfgfan)
{
    // Cool is the starting choice and is replaced where needed, so the selected editor is one the
    // equipment has. Heat-only equipment without fan control gives heat true, cool and fan false,
    // and heat selected.
    Layout l{cfgtype != SD::TYPE_COOL, cfgtype != SD::TYPE_HEAT, cfgfan == SD::ON, EDITOR_COOL};
    // Fan control is tested first, so it wins on heat-only equipment too.
    if (l.fan)
        l.selected = EDITOR_FAN;
    else if (cfgtype == SD::TYPE_HEAT)
        l.selected = EDITOR_HEAT;
    return l;
}

bool ActivityEditing::showsSetback(const QString &activity)
{
    return activity == SD::ACTIVITY_AWAY;
}

QList<ActivityEditing::SetbackChoice> ActivityEditing::setbackChoices()
{
    return {{SD::ON, Texts::content(QStringLiteral("smartSetback.on"))},
            {SD::OFF, Texts::content(QStringLiteral("smartSetback.off"))}};
}

QString ActivityEditing::setbackCaption()
{
    return Texts::content(QStringLiteral("smartSetback.title"));
}

ActivityEditing::Captions ActivityEditing::captions(const QString &activity, const QString &setback)
{
    // Both conditions are needed: the setback belongs to the zone and can be on while another
    // activity is edited, which must keep its normal captions.
    if (showsSetback(activity) && setback == SD::ON) {
        const QString limit = Texts::content(QStringLiteral("limit")).toUpper();
        return {limit, limit};
    }
    return {Texts::content(QStringLiteral("heatto")).toUpper(),
            Texts::content(QStringLiteral("coolto")).toUpper()};
}

QString ActivityEditing::fanCaption()
{
    return Texts::content(QStringLiteral("fan")).toUpper();
}

ActivityEditing::Look ActivityEditing::look(const QString &activity, bool zoning)
{
    for (const ActivityRow &row : activityRows()) {
        // Zoning affects the help page alone: "home" gives "SCHEDULING-SCS-2-0" with it on and
        // "SCHEDULING-SCS-2-1" with it off.
        if (row.activity == activity)
            return {row.labelStyle, zoning ? row.helpZoned : row.helpSingle, row.analytics};
    }
    return {};
}

QString ActivityEditing::title(int zone, const QString &activity)
{
    const auto system = Model::systemData();
    QStringList parts;
    if (system && system->zoningEnabled())
        parts << system->getZoneName(zone);
    parts << ActivitiesOverview::activityCaption(activity)
          << Texts::content(QStringLiteral("profilesTitle3"));
    // An unnamed zone or an unknown activity leaves an empty part; removing it before the join
    // avoids stray spaces.
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

ActivityEditing::Values ActivityEditing::values(int zone, const QString &activity)
{
    const auto system = Model::systemData();
    if (!system) {
        // NaN rather than 0 marks the absent set points, since unlistedLabel() turns it into "--"
        // and 0 would look like a temperature.
        const double none = std::numeric_limits<double>::quiet_NaN();
        return {none, none, QString(), QString()};
    }
    // The setback is looked up by zone alone, so it is the same for all activities of that zone.
    return {system->getZoneActivityHeatSetPoint(zone, activity),
            system->getZoneActivityCoolSetPoint(zone, activity), system->getZoneActivityFan(zone, activity),
            system->getZoneSmartSetback(zone)};
}

ActivityEditing::Values ActivityEditing::stepHeat(int zone, const QString &activity, double value)
{
    if (const auto system = Model::systemData())
        system->setZoneActivityHeatSetPoint(zone, activity, value);
    // Reads both set points again instead of echoing the value, because the record may have
    // adjusted it or moved the cool one.
    return values(zone, activity);
}

ActivityEditing::Values ActivityEditing::stepCool(int zone, const QString &activity, double value)
{
    if (const auto system = Model::systemData())
        system->setZoneActivityCoolSetPoint(zone, activity, value);
    return values(zone, activity);
}

ActivityEditing::Values ActivityEditing::stepFan(int zone, const QString &activity, const QString &fan)
{
    if (const auto system = Model::systemData())
        system->setZoneActivityFan(zone, activity, fan);
    // Without a record the write is skipped and this returns the empty values, so callers need no
    // check of their own.
    return values(zone, activity);
}

ActivityEditing::Values ActivityEditing::chooseSetback(int zone, const QString &activity,
                                                       const QString &setback)
{
    // The activity plays no part in the write; it is used below to read back the set points and
    // fan of the activity being edited.
    if (const auto system = Model::systemData())
        system->setZoneSmartSetback(zone, setback);
    return values(zone, activity);
}
