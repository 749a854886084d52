// The status document: every getter over any answer, the same record over its written text,
// unit conversion, the time stamp, and the model's views that read it (status cache, wall-control
// clock, vacation, unit status fallbacks) beside the demo system.
#include "FuzzChecks.h"
#include "FuzzDigest.h"

#include "StatusCache.h"
#include "data/Model.h"
#include "data/MySolvaneIduStatusData.h"
#include "data/MySolvaneOduStatusData.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "xml/XmlUtil.h"

#include <QFile>

namespace {

// Collects what the getters read into one text for comparing records. Zones 0 to 9 are asked for
// whether or not the document has them, so the answers for missing zones are compared as well.
QString digestOf(const MySolvaneSystemStatusData &s)
{
    FuzzDigest d;
    d.add(s.configHasChanges());
    for (int zone = 0; zone <= 9; ++zone) {
        d.add(s.getZoneCurrentActivity(zone)).add(s.getZoneHoldTime(zone)).add(s.getZoneHold(zone));
        d.add(s.getZoneTemp(zone)).add(s.getZoneHumidity(zone)).add(s.getZoneHeatSetpoint(zone));
        d.add(s.getZoneCoolSetpoint(zone)).add(s.getZoneFan(zone)).add(s.getOccupancyStatus(zone));
        d.add(s.getOccupancyOverride(zone));
    }
    d.add(s.enabledZones()).add(s.oat()).add(s.mode()).add(s.vacatRunning()).add(s.humidifierState());
    d.add(s.operatingStatusMessage())
        .add(s.filterLevel())
        .add(s.uvLevel())
        .add(s.ventLevel())
        .add(s.humLevel());
    d.add(s.isDisconnected()).add(s.localTime()).add(s.timestamp()).add(s.expired());
    d.add(Model::getSystemStatusModeString(s.operatingStatusMessage()));
    d.add(Model::getModeLocalized(s.mode()));
    return d.text();
}

// Reads from the Qt resources built into the program, so the runs do not depend on files on disk
// or on the working directory.
QString demo(const QString &name)
{
    QFile file(QStringLiteral(":/demo/") + name);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzChecks::setUp();
    const QString body = FuzzChecks::text(data, size);
    auto status = std::make_shared<MySolvaneSystemStatusData>(body);
    // The response time is set from outside and not taken from the body. A fixed instant, not the
    // clock, keeps it the same in every run.
    status->setResponseTimestamp(QDateTime::fromMSecsSinceEpoch(1700000000000LL, Qt::UTC));
    // The digest is taken before the test for a document, so the getters also run over a body that
    // gave none.
    const QString before = digestOf(*status);
    if (!status->xml())
        return 0;

    const QString written = XmlUtil::toString(status->root());
    MySolvaneSystemStatusData reread(written);
    // The written text does not supply the response time, so it is carried over by hand. Otherwise
    // the two digests could differ although the text survived.
    reread.setResponseTimestamp(status->responseTimestamp());
    FuzzChecks::requireRoundTrip(status->root(), digestOf(reread) == before,
                                 "the status does not survive its text", written);

    // The model's readers of the status, beside the demo system and unit documents.
    static const QString systemText = demo(QStringLiteral("system.xml"));
    // Static, so that the demo texts are read once per process and not for every input.
    static const QString iduText = demo(QStringLiteral("idu_status.xml"));
    static const QString oduText = demo(QStringLiteral("odu_status.xml"));
    Model::setSystemData(std::make_shared<MySolvaneSystemData>(systemText));
    Model::setSystemStatusData(status);
    // Initialized only after the system and the status are both in the model, and before the loop
    // below reads and changes it.
    Model::statusCache().initialize();
    for (int zone = 0; zone <= 9; ++zone) {
        Model::statusCache().getStatus(zone);
        Model::statusCache().setCoolSetpoint(zone, 78);
        Model::statusCache().revertSetpoints(zone);
    }
    Model::getWallControlDisplayTime();
    Model::isVacationRunning();
    const MySolvaneIduStatusData idu(iduText);
    const MySolvaneOduStatusData odu(oduText);
    // This digest is never compared; filling it just calls the getters of the two unit records.
    FuzzDigest units;
    units.add(idu.iduType()).add(idu.opStat()).add(qint64(idu.iduCfm())).add(odu.oduType()).add(odu.opStat());
    units.add(odu.opMode());

    // Conversion writes no "NaN" and creates no element; the time stamp reads back.
    // Only the unit marker may appear (so that a second conversion cannot convert twice).
    const bool hadMarker = bool(XmlUtil::child(status->root(), QStringLiteral("cfgem")));
    // The conversion may add the cfgem marker once. A count of 12 without the marker must become
    // 13 and stay there after the second conversion, while with the marker it must stay 12. Both
    // baselines are therefore taken once, before the loop.
    const int elements = FuzzChecks::elementCount(status->root()) + (status->root() && !hadMarker ? 1 : 0);
    const int nans = FuzzChecks::nanCount(status->root());
    for (const QString &to : {QStringLiteral("C"), QStringLiteral("F")}) {
        status->convertTemperatures(to);
        FuzzChecks::require(FuzzChecks::elementCount(status->root()) == elements,
                            "conversion created elements");
        // The input may already contain "NaN", so the count is compared with the earlier one and
        // not with zero. It may fall but not rise.
        FuzzChecks::require(FuzzChecks::nanCount(status->root()) <= nans, "conversion wrote NaN");
    }
    // A whole second, ten seconds before the response time set above, so a written form without
    // milliseconds can still give back the same instant.
    const QDateTime stamp = QDateTime::fromMSecsSinceEpoch(1699999990000LL, Qt::UTC);
    status->setTimestamp(stamp);
    if (XmlUtil::child(status->root(), QStringLiteral("timestamp")))
        FuzzChecks::require(status->timestamp() == stamp, "the written time stamp does not read back");
    FuzzChecks::checkDocument(*status->xml());
    // Runs the getters once more, now over the converted and newly stamped document.
    digestOf(*status);
    return 0;
}
