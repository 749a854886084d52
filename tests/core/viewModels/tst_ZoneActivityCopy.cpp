/*
 * Copies one zone's activities onto others and checks the result in the system document held by
 * the global Model. Tests install a five-zone document, call ZoneActivityCopy, then compare
 * serialized zones or read the system's getters. The model is reset before and after each test, so
 * a test that needs zones has to install them itself.
 */
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "viewModels/ZoneActivityCopy.h"
#include "xml/XmlElementView.h"

#include <QtTest>

using ZoneList = QList<QPair<QString, QString>>;

namespace {

using SD = MySolvaneSystemData;

// Zones 1 to 5 where 2 and 4 are off; zone 3 has its own activities and setback "on".
void installOddZones()
{
    // The gaps at 2 and 4 keep list positions and zone ids apart: the enabled zones sit at
    // positions 0, 1, 2 but have ids 1, 3, 5.
    auto doc = SystemDocument().standardZones({1});
    doc.zone({2, QStringLiteral("Attic"), false, {}});
    doc.zone({3,
              QStringLiteral("Den & <Study>"),
              true,
              {{QStringLiteral("home"), QStringLiteral("71"), QStringLiteral("75"), QStringLiteral("high")},
               {QStringLiteral("away"), QStringLiteral("58"), QStringLiteral("84"), QStringLiteral("low")},
               {QStringLiteral("manual"), QStringLiteral("69"), QStringLiteral("77"), QStringLiteral("med")}},
              QStringLiteral("on")});
    doc.zone({4, QStringLiteral("Garage"), false, {}});
    doc.standardZones({5});
    doc.install();
}

// An id that no zone has gives an empty string, so two absent zones would compare equal; callers
// pass ids the fixture holds.
QString zoneXml(int zone)
{
    for (const XmlElementView &z :
         Model::systemData()->config().child(QStringLiteral("zones")).children(QStringLiteral("zone")))
        if (z.attribute(QStringLiteral("id")) == QString::number(zone))
            return z.toString();
    return {};
}

// Narrower than zoneXml: two zones with different names can still match here.
QString activitiesXml(int zone)
{
    for (const XmlElementView &z :
         Model::systemData()->config().child(QStringLiteral("zones")).children(QStringLiteral("zone")))
        if (z.attribute(QStringLiteral("id")) == QString::number(zone))
            return z.child(QStringLiteral("activities")).toString();
    return {};
}

} // namespace

// Copying one zone's activities: which zone each toggle stands for, and what a copy writes.
class tst_ZoneActivityCopy : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void init()
    {
        TestSupport::resetModel();
        // Created after the reset and released before the next one, so setup is undone in reverse
        // order.
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
    }
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    void togglesFollowTheEnabledZonesInDocumentOrder()
    {
        installOddZones();
        QCOMPARE(ZoneActivityCopy::zones(Model::systemData().get()),
                 ZoneList({{QStringLiteral("1"), QStringLiteral("Zone 1")},
                           {QStringLiteral("3"), QStringLiteral("Den & <Study>")},
                           {QStringLiteral("5"), QStringLiteral("Zone 5")}}));
        QVERIFY(ZoneActivityCopy::zones(nullptr).isEmpty());
    }

    void copyTakesActivitiesAndSetbackOnly()
    {
        installOddZones();
        // Taken as text before the copy, so these snapshots can't follow later changes to the
        // document.
        const QString zone5Before = zoneXml(5);
        const QString zone1Before = zoneXml(1);
        QVERIFY(ZoneActivityCopy::copy(3, {QStringLiteral("1")}));
        // Zone 1 now has zone 3's activities, "manual" included, and its setback.
        QCOMPARE(activitiesXml(1), activitiesXml(3));
        const auto system = Model::systemData();
        // Zone 3's manual entry lists 69 and 77; the heat set point is the first.
        QCOMPARE(system->getZoneActivityHeatSetPoint(1, QStringLiteral("manual")), 69.0);
        QCOMPARE(system->getZoneActivityFan(1, QStringLiteral("home")), QStringLiteral("high"));
        QCOMPARE(system->getZoneSmartSetback(1), QStringLiteral("on"));
        // Name, enabled flag and hold of the target stay.
        QCOMPARE(system->getZoneName(1), QStringLiteral("Zone 1"));
        QCOMPARE(system->enabledZoneIndexes(), QList<int>({1, 3, 5}));
        QCOMPARE(system->getZoneHold(1), QStringLiteral("off"));
        // Shows that the copy really wrote something, which the unchanged zone 5 below can't show.
        QVERIFY(zone1Before != zoneXml(1));
        // A zone not chosen is untouched.
        QCOMPARE(zoneXml(5), zone5Before);
    }

    void copyOntoSeveralZonesInOrder()
    {
        installOddZones();
        QVERIFY(ZoneActivityCopy::copy(3, {QStringLiteral("1"), QStringLiteral("5")}));
        QCOMPARE(activitiesXml(1), activitiesXml(3));
        QCOMPARE(activitiesXml(5), activitiesXml(3));
    }

    void copyOntoItselfChangesNothingButCounts()
    {
        installOddZones();
        const QString before = zoneXml(3);
        // With source and target the same zone, its activities must survive being replaced by
        // themselves; the call still reports true.
        QVERIFY(ZoneActivityCopy::copy(3, {QStringLiteral("3")}));
        QCOMPARE(zoneXml(3), before);
    }

    void nothingChosenWritesNothing()
    {
        installOddZones();
        // The revision would also reveal a write that leaves the text as it was.
        const quint64 revision = Model::systemData()->revision();
        QVERIFY(!ZoneActivityCopy::copy(3, {}));
        QCOMPARE(Model::systemData()->revision(), revision);
        // With no system loaded the copy returns false even though a target is chosen.
        Model::setSystemData(nullptr);
        QVERIFY(!ZoneActivityCopy::copy(3, {QStringLiteral("1")}));
    }

    void titleNamesTheSourceZoneAsWritten()
    {
        installOddZones();
        // The zone's name comes first with "&" and "<" unescaped, then the two texts on either
        // side of a line break.
        QCOMPARE(ZoneActivityCopy::title(3),
                 QStringLiteral("Den & <Study> ") + Texts::content(QStringLiteral("activitysettings")) +
                     QLatin1Char('\n') + Texts::content(QStringLiteral("copyzone")));
        QVERIFY(!Texts::help(ZoneActivityCopy::HELP_ID).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ZoneActivityCopy)
#include "tst_ZoneActivityCopy.moc"
