/*
 * Checks how stored zone settings become the text and layout of the activity overview. Most tests
 * build a small configuration with SystemDocument and either install it in Model, where row() and
 * zoneCaption() look it up by zone number, or take the bare record and hand it to columns(). The
 * label functions are also tested alone, since row() shows their results. Model and the fake clock
 * are renewed around every test and data row, so no test depends on the zone index or record
 * another one left.
 */
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "viewModels/ActivitiesOverview.h"

#include <QtTest>
#include <limits>

using Row = ActivitiesOverview::Row;
using Columns = ActivitiesOverview::Columns;

// What the activity overview shows for a zone: set-point and fan labels, the columns and the
// zone bar, and the zone stepping it relies on.
class tst_ActivitiesOverview : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    // The clock is created after the reset and released before the next one, so the model is not
    // reset while a test's clock exists.
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
    }
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    void temperatureLabels_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("label");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("F whole") << 72.0 << "F"
                                 << "72°";
        QTest::newRow("F 68") << 68.0 << "F"
                              << "68°";
        // Fahrenheit values are not rounded to whole degrees: a stored 72.5 keeps its fraction,
        // while 72.0 shows none.
        QTest::newRow("F off the steps, as stored") << 72.5 << "F"
                                                    << "72.5°";
        QTest::newRow("C whole gets one decimal") << 21.0 << "C"
                                                  << "21.0°";
        QTest::newRow("C 20") << 20.0 << "C"
                              << "20.0°";
        QTest::newRow("C half") << 23.5 << "C"
                                << "23.5°";
        // One decimal is the minimum for Celsius, not a fixed width. 21.0 gets its zero, but 21.25
        // keeps both digits.
        QTest::newRow("C off the steps, as stored") << 21.25 << "C"
                                                    << "21.25°";
        QTest::newRow("units missing count as C") << 21.0 << ""
                                                  << "21.0°";
        QTest::newRow("no number") << nan << "F"
                                   << "--";
        QTest::newRow("no number C") << nan << "C"
                                     << "--";
        // Infinity is treated like NaN, so a check for NaN alone would not be enough.
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "F"
                                  << "--";
    }
    void temperatureLabels()
    {
        QFETCH(double, value);
        QFETCH(QString, units);
        QFETCH(QString, label);
        QCOMPARE(ActivitiesOverview::temperatureLabel(value, units), label);
    }

    void fanLabels_data()
    {
        QTest::addColumn<QString>("fan");
        QTest::addColumn<QString>("key");
        // The stored value "off" means the fan runs automatically, so it shares the label of
        // "auto" and is not shown as switched off.
        QTest::newRow("off is the automatic fan") << "off"
                                                  << "auto";
        QTest::newRow("auto") << "auto"
                              << "auto";
        QTest::newRow("any case") << "AUTO"
                                  << "auto";
        QTest::newRow("low") << "low"
                             << "low";
        QTest::newRow("med") << "med"
                             << "med";
        QTest::newRow("high") << "High"
                              << "high";
        // An unknown mode gives an empty label, not the "--" used for temperatures. The null key
        // in these rows stands for "no label expected".
        QTest::newRow("unknown shows nothing") << "turbo" << QString();
        QTest::newRow("none shows nothing") << QString() << QString();
    }
    void fanLabels()
    {
        QFETCH(QString, fan);
        QFETCH(QString, key);
        // The expected label is read from Texts, so a change of wording does not break the test.
        const QString expected = key.isNull() ? QString() : Texts::content(key).toUpper();
        QCOMPARE(ActivitiesOverview::fanLabel(fan), expected);
        // A missing text would make both sides empty and the comparison above would pass, so the
        // text itself has to exist too.
        if (!key.isNull())
            QVERIFY(!expected.isEmpty());
    }

    void rowsReadTheSelectedZone()
    {
        // One zone covers the cases: "home" is plain, "away" has a fraction, "wake" has an empty
        // and an unreadable number with an unknown fan, and "sleep" has null values throughout.
        SystemDocument()
            .zone({3,
                   QStringLiteral("Den"),
                   true,
                   {{QStringLiteral("home"), QStringLiteral("68"), QStringLiteral("74"),
                     QStringLiteral("auto")},
                    {QStringLiteral("away"), QStringLiteral("60"), QStringLiteral("82.5"),
                     QStringLiteral("high")},
                    {QStringLiteral("wake"), QStringLiteral(""), QStringLiteral("abc"),
                     QStringLiteral("turbo")},
                    {QStringLiteral("sleep"), QString(), QString(), QString()}}})
            .install();
        const QString autoFan = Texts::content(QStringLiteral("auto")).toUpper();
        QCOMPARE(ActivitiesOverview::row(3, QStringLiteral("home")),
                 Row({QStringLiteral("home"), QStringLiteral("68°"), QStringLiteral("74°"), autoFan}));
        // No unit is configured in this document, and the labels follow the Fahrenheit form: 60
        // without a decimal, 82.5 as stored.
        QCOMPARE(ActivitiesOverview::row(3, QStringLiteral("away")),
                 Row({QStringLiteral("away"), QStringLiteral("60°"), QStringLiteral("82.5°"),
                      Texts::content(QStringLiteral("high")).toUpper()}));
        // Empty, unreadable and missing values are never shown as 0 or "NaN".
        QCOMPARE(ActivitiesOverview::row(3, QStringLiteral("wake")),
                 Row({QStringLiteral("wake"), QStringLiteral("--"), QStringLiteral("--"), QString()}));
        QCOMPARE(ActivitiesOverview::row(3, QStringLiteral("sleep")),
                 Row({QStringLiteral("sleep"), QStringLiteral("--"), QStringLiteral("--"), QString()}));
        // A zone the configuration lacks.
        QCOMPARE(ActivitiesOverview::row(4, QStringLiteral("home")),
                 Row({QStringLiteral("home"), QStringLiteral("--"), QStringLiteral("--"), QString()}));
        QCOMPARE(ActivitiesOverview::zoneCaption(3), QStringLiteral("Den"));
    }

    void celsiusRows()
    {
        // cfgem sets the unit for the whole system. The stored "20" therefore shows as 20.0°,
        // though the document holds no decimal.
        SystemDocument()
            .config(QStringLiteral("cfgem"), QStringLiteral("C"))
            .zone({1,
                   QStringLiteral("Main"),
                   true,
                   {{QStringLiteral("home"), QStringLiteral("20"), QStringLiteral("23.5"),
                     QStringLiteral("low")}}})
            .install();
        QCOMPARE(ActivitiesOverview::row(1, QStringLiteral("home")),
                 Row({QStringLiteral("home"), QStringLiteral("20.0°"), QStringLiteral("23.5°"),
                      Texts::content(QStringLiteral("low")).toUpper()}));
    }

    void withoutARecordEverythingShowsTheEmptyState()
    {
        Model::initDemoData();
        // Demo data is loaded first and the record then taken away, so Model is set up but has no
        // system.
        Model::setSystemData(nullptr);
        // Without a record the fan shows "--" as well. That differs from a record that merely
        // lacks the zone, where the fan label is empty.
        for (const QString &activity : ActivitiesOverview::ACTIVITIES)
            QCOMPARE(ActivitiesOverview::row(1, activity),
                     Row({activity, QStringLiteral("--"), QStringLiteral("--"), QStringLiteral("--")}));
        QVERIFY(ActivitiesOverview::zoneCaption(1).isEmpty());
        // With nothing known about the equipment the heat, cool and fan columns all stay visible,
        // and only the zone bar is hidden.
        QCOMPARE(ActivitiesOverview::columns(nullptr), Columns({true, true, true, false}));
    }

    void columnsFollowTheEquipment_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("fan");
        QTest::addColumn<QString>("zoning");
        QTest::addColumn<bool>("heat");
        QTest::addColumn<bool>("cool");
        QTest::addColumn<bool>("fanShown");
        QTest::addColumn<bool>("zoneBar");
        QTest::newRow("heat and cool, fan") << "heatcool"
                                            << "on"
                                            << "on" << true << true << true << true;
        QTest::newRow("heat only") << "heat"
                                   << "off"
                                   << "on" << true << false << false << true;
        QTest::newRow("cool only") << "cool"
                                   << "on"
                                   << "on" << false << true << true << true;
        // Only the exact types "heat" and "cool" hide a column in these rows; with a type it does
        // not know, the overview keeps both.
        QTest::newRow("unknown type shows both") << "xyz"
                                                 << "off"
                                                 << "on" << true << true << false << true;
        // A missing fan setting counts as no fan control and hides the column.
        QTest::newRow("fan control missing")
            << "heatcool" << QString() << "on" << true << true << false << true;
        // The document has two enabled zones, so it is the zoning setting alone that hides the bar
        // here.
        QTest::newRow("zoning off hides the zone bar") << "heatcool"
                                                       << "on"
                                                       << "off" << true << true << true << false;
    }
    void columnsFollowTheEquipment()
    {
        QFETCH(QString, type);
        QFETCH(QString, fan);
        QFETCH(QString, zoning);
        QFETCH(bool, heat);
        QFETCH(bool, cool);
        QFETCH(bool, fanShown);
        QFETCH(bool, zoneBar);
        // record() yields the system without installing it. columns() works from the pointer it is
        // given, and the local variable keeps the record alive during the call.
        const auto system = SystemDocument()
                                .config(QStringLiteral("cfgtype"), type)
                                .config(QStringLiteral("cfgfan"), fan)
                                .config(QStringLiteral("cfgzoning"), zoning)
                                .standardZones({1, 2})
                                .record();
        QCOMPARE(ActivitiesOverview::columns(system.get()), Columns({heat, cool, fanShown, zoneBar}));
    }

    void oneEnabledZoneHasNoZoneBar()
    {
        auto doc = SystemDocument().standardZones({1});
        // The second zone exists but is disabled. The bar depends on the number of enabled zones,
        // so one usable zone leaves nothing to step to.
        doc.zone({2, QStringLiteral("Off zone"), false, {}});
        QVERIFY(!ActivitiesOverview::columns(doc.record().get()).zoneBar);
    }

    // The zone bar steps through the enabled zones only, and a round without any ends.
    void zoneSteppingSkipsDisabledZones()
    {
        // Zones 1, 3 and 5 are enabled, 2 is disabled and 4 is not in the document, so stepping
        // has to pass over both kinds of gap.
        auto doc = SystemDocument().standardZones({1, 3, 5});
        doc.zone({2, QStringLiteral("Off"), false, {}});
        doc.install();
        // Starting at the last enabled zone tests the wrap in both directions: forward from 5 to
        // 1, then back from 1 to 5.
        Model::setZoneIndex(5);
        Model::getNextZone();
        QCOMPARE(Model::zoneIndex(), 1);
        Model::getPreviousZone();
        QCOMPARE(Model::zoneIndex(), 5);
        QList<int> seen;
        // Six steps from zone 5 make two full rounds, which shows that the order stays the same
        // after a wrap.
        for (int i = 0; i < 6; ++i) {
            Model::getNextZone();
            seen << Model::zoneIndex();
        }
        QCOMPARE(seen, QList<int>({1, 3, 5, 1, 3, 5}));

        // No zone is enabled now, and index 4 is not even in the document. The search has to give
        // up after one round and leave the index alone; otherwise it would loop forever.
        SystemDocument().zone({1, QStringLiteral("Off"), false, {}}).install();
        Model::setZoneIndex(4);
        Model::getNextZone();
        QCOMPARE(Model::zoneIndex(), 4);
        Model::getPreviousZone();
        QCOMPARE(Model::zoneIndex(), 4);
    }

    void captionsHaveTexts()
    {
        for (const QString &activity : ActivitiesOverview::ACTIVITIES)
            QVERIFY(!ActivitiesOverview::activityCaption(activity).isEmpty());
        // "manual" is not one of the listed activities, so it gets an empty caption and not its
        // raw key.
        QVERIFY(ActivitiesOverview::activityCaption(QStringLiteral("manual")).isEmpty());
        QVERIFY(!ActivitiesOverview::title().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ActivitiesOverview)
#include "tst_ActivitiesOverview.moc"
