/*
 * Sets up the surroundings of a vacation test by writing to shared state that outlives the
 * fixture's calls: the device time zone seam, the status and configuration documents, and the
 * status cache. The constructor pins the zone and the destructor clears it, while the static
 * setters only edit the documents already loaded, so a test starts its documents first.
 */
#include "VacationFixture.h"

#include "DateTimeOffset.h"
#include "DocumentEdit.h"
#include "Seams.h"
#include "StatusCache.h"
#include "data/Model.h"

#include <QTimeZone>

VacationFixture::VacationFixture(const QByteArray &deviceZone)
{
    const QTimeZone zone(deviceZone);
    Seams::setDeviceTimeZone([zone] { return zone; });
}

VacationFixture::~VacationFixture()
{
    Seams::setDeviceTimeZone(nullptr);
}

void VacationFixture::setWallControlOffset(std::optional<int> minutesWest)
{
    const QDateTime now = Seams::now();
    // West counts as positive, so the sign flips in the text: 300 ends in "-05:00", -330 in
    // "+05:30" and 0 in "+00:00".
    const QString text = minutesWest ? DateTimeOffset::fromDateTime(now)
                                               .toOffset(*minutesWest)
                                               .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
                                           (*minutesWest > 0 ? QStringLiteral("-") : QStringLiteral("+")) +
                                           QStringLiteral("%1:%2")
                                               .arg(qAbs(*minutesWest) / 60, 2, 10, QLatin1Char('0'))
                                               .arg(qAbs(*minutesWest) % 60, 2, 10, QLatin1Char('0'))
                                     : now.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    DocumentEdit::setStatusText(QStringLiteral("localTime"), text);
}

void VacationFixture::setConfig(const QStringList &edits)
{
    DocumentEdit::setSystemTexts(QStringLiteral("config"), edits);
}

QString VacationFixture::config(const QString &name)
{
    return DocumentEdit::systemText(QStringLiteral("config/") + name).value_or(QString());
}

void VacationFixture::setZoneActivity(int zone, const QString &activity)
{
    // Document and cache are written together, so readers of either see the same activity.
    DocumentEdit::setStatusText(QStringLiteral("zones/zone[%1]/currentActivity").arg(zone), activity);
    Model::statusCache().setCurrentActivity(zone, activity);
}
