/*
 * Supplies the choice of zones and the title for copying one zone's activities to others, then
 * carries out the copy. The id texts that zones() hands out are the form copy() takes back and
 * turns into numbers. zones() reads the record it is given, while title() and copy() fetch the
 * current one from Model.
 */
#include "ZoneActivityCopy.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "xml/XmlElementView.h"

QList<QPair<QString, QString>> ZoneActivityCopy::zones(const MySolvaneSystemData *system)
{
    QList<QPair<QString, QString>> out;
    if (!system)
        return out;
    for (const XmlElementView &zone : system->enabledZones())
        out.append({zone.attribute(QStringLiteral("id")), zone.childText(QStringLiteral("name"))});
    return out;
}

QString ZoneActivityCopy::title(int sourceZone)
{
    const auto system = Model::systemData();
    const QString name = system ? system->getZoneName(sourceZone) : QString();
    const QString settings = Texts::content(QStringLiteral("activitysettings"));
    const QString first = name.isEmpty() ? settings : name + QLatin1Char(' ') + settings;
    return first + QLatin1Char('\n') + Texts::content(QStringLiteral("copyzone"));
}

bool ZoneActivityCopy::copy(int sourceZone, const QStringList &targetIds)
{
    const auto system = Model::systemData();
    if (!system || targetIds.isEmpty())
        return false;
    for (const QString &id : targetIds) {
        bool ok = false;
        const int target = id.toInt(&ok);
        // toInt() gives 0 for text that is no number, so without this check such an id would copy
        // onto zone 0.
        if (ok)
            system->copyZoneActivities(sourceZone, target);
    }
    return true;
}
