/*
 * Checks which rows the comfort-profiles menu offers and which of them can be tapped. Each row of
 * gates_data gives four configuration values and the two answers expected from them; gates builds
 * a system record from the values, asks the two rules directly, then compares the whole menu with
 * a list built from the same answers. Two further tests cover a missing record and the demo
 * system, the latter read through the shared Model. A fake clock is in place while each test runs.
 */
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "viewModels/ProfilesMenuItems.h"

#include <QtTest>

// The comfort-profiles menu's rows, judged from the humidifier, ventilator, outdoor unit and
// firmware of the configuration.
class tst_ProfilesMenuItems : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    // The clock is created after the model is reset and, in cleanup, dropped before the next
    // reset, so neither reset runs while this test's clock exists.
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

    void gates_data()
    {
        QTest::addColumn<QString>("humid");
        QTest::addColumn<QString>("vent");
        QTest::addColumn<QString>("odu");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<bool>("windowProtection");
        const QString varn = QStringLiteral("QTMX570391-01.21");
        const QString zel1021 = QStringLiteral("QTMX570284-10.21.9");
        const QString zel1022 = QStringLiteral("QTMX570284-10.22.0");
        const QString on = QStringLiteral("on");
        const QString off = QStringLiteral("off");
        const QString none = QStringLiteral("none");
        // A null string, used by the rows for an element that is absent. It differs from the "" of
        // another row, which becomes an empty but non-null QString.
        const QString noElement;
        // The humidity row: any one of the three enables it.
        QTest::newRow("nothing to set") << off << off << none << varn << false << false;
        // With humidifier and ventilator off, the outdoor unit decides alone: "none", "unknown",
        // an absent element and an empty one all leave the humidity row disabled, while "hp2stg"
        // further down enables it.
        QTest::newRow("unknown outdoor unit") << off << off << "unknown" << varn << false << false;
        QTest::newRow("no outdoor unit element") << off << off << noElement << varn << false << false;
        QTest::newRow("empty outdoor unit reads unknown") << off << off << "" << varn << false << false;
        QTest::newRow("humidifier alone") << on << off << none << zel1021 << true << false;
        QTest::newRow("ventilator alone") << off << on << none << varn << true << false;
        QTest::newRow("outdoor unit alone") << off << off << "hp2stg" << varn << true << false;
        QTest::newRow("flags missing") << noElement << noElement << none << varn << false << false;
        QTest::newRow("flag in capitals is not on") << "ON" << off << none << varn << false << false;
        // Window protection: a humidifier on firmware that has it.
        QTest::newRow("humidifier, VARN") << on << off << none << varn << true << true;
        // The version number does not decide alone. 10.22.0 has window protection and 10.21.9 does
        // not, yet the other firmware passes with 01.21, so the part before the dash counts too.
        QTest::newRow("humidifier, ZEL 10.22.0") << on << off << none << zel1022 << true << true;
        QTest::newRow("humidifier, ZEL 10.21") << on << off << none << zel1021 << true << false;
        QTest::newRow("humidifier, no firmware") << on << off << none << noElement << true << false;
        QTest::newRow("humidifier, unreadable firmware") << on << off << none << "v2" << true << false;
        // Ventilator and outdoor unit enable the humidity row here, but window protection still
        // needs the humidifier itself, even on firmware that has the feature.
        QTest::newRow("humidifier off, VARN") << off << on << "hp2stg" << varn << true << false;
    }
    void gates()
    {
        QFETCH(QString, humid);
        QFETCH(QString, vent);
        QFETCH(QString, odu);
        QFETCH(QString, firmware);
        QFETCH(bool, humidity);
        QFETCH(bool, windowProtection);
        const auto system = SystemDocument()
                                .config(QStringLiteral("cfghumid"), humid)
                                .config(QStringLiteral("cfgvent"), vent)
                                .profile(QStringLiteral("odutype"), odu)
                                .profile(QStringLiteral("firmware"), firmware)
                                .record();
        // The two rules are checked before the list, so a failure tells a wrong rule from a
        // wrongly assembled menu.
        QCOMPARE(ProfilesMenuItems::humidityEnabled(system.get()), humidity);
        QCOMPARE(ProfilesMenuItems::showsWindowProtection(system.get()), windowProtection);

        // The humidity row stays in the menu when it cannot be used and is merely disabled. Window
        // protection works the other way: it is left out altogether, and enabled whenever it is
        // present. The comparison also fixes the order of the rows.
        QList<ProfilesMenuItems::Item> expected{
            {Texts::content(QStringLiteral("profilesItem1")), ProfilesMenuItems::ACTIVITIES, true},
            {Texts::content(QStringLiteral("profilesItem2")), ProfilesMenuItems::HUMIDITY, humidity}};
        if (windowProtection)
            expected.append({Texts::content(QStringLiteral("profilesItem3")),
                             ProfilesMenuItems::WINDOW_PROTECTION, true});
        QCOMPARE(ProfilesMenuItems::items(system.get()), expected);
    }

    void withoutARecordOnlyTheActivitiesRowIsEnabled()
    {
        // A null record gives the same menu as a system with nothing to set: two rows, the second
        // disabled, and no window protection.
        const QList<ProfilesMenuItems::Item> rows = ProfilesMenuItems::items(nullptr);
        QCOMPARE(rows.size(), 2);
        QVERIFY(rows.at(0).enabled);
        QVERIFY(!rows.at(1).enabled);
    }

    void demoSystemOffersAllThree()
    {
        Model::initDemoData();
        // Unlike gates, this takes the record from the shared Model, so initDemoData has to come
        // first.
        const QList<ProfilesMenuItems::Item> rows = ProfilesMenuItems::items(Model::systemData().get());
        QCOMPARE(rows.size(), 3);
        for (const auto &row : rows) {
            QVERIFY(row.enabled);
            QVERIFY(!row.label.isEmpty());
        }
        QVERIFY(!ProfilesMenuItems::title().isEmpty());
        QVERIFY(!Texts::help(ProfilesMenuItems::HELP_ID).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ProfilesMenuItems)
#include "tst_ProfilesMenuItems.moc"
