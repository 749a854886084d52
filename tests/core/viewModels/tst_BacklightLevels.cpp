/*
 * Checks the backlight choices a user can pick and how a pick is read from and written to the
 * system record held by Model. Each test begins and ends with a reset model. The tests that need a
 * record first load an edited demo configuration, then call the static BacklightLevels functions
 * and read the result back from that same record. Labels run from 1 to 10 while stored values run
 * from 10 to 100, with 0 standing for off.
 */
#include "Fixtures.h"
#include "ModelReset.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "viewModels/BacklightLevels.h"

#include <QtTest>

namespace {
// The demo system with an empty wholeHouse and a whole-house level of 40.
void loadWithoutActivityLevels()
{
    QString text = Fixtures::demo(QStringLiteral("system.xml"));
    // The XML is edited as text before it is parsed, so the record never sees the activity levels
    // the fixture holds.
    const qsizetype from = text.indexOf(QLatin1String("<wholeHouse>"));
    // The length of the closing tag is added so that the cut takes it too; a closing tag left
    // behind would make the document malformed.
    const qsizetype to = text.indexOf(QLatin1String("</wholeHouse>")) + int(strlen("</wholeHouse>"));
    text.replace(from, to - from, QStringLiteral("<wholeHouse/>"));
    text.replace(QStringLiteral("<blight>70</blight>"), QStringLiteral("<blight>40</blight>"));
    Model::setSystemData(std::make_shared<MySolvaneSystemData>(text));
}

QString levels()
{
    // The expected strings are read by position: wake, away, home, sleep, manual. So "40 40 0 50
    // 0" means home and manual off and sleep at 50.
    QStringList out;
    for (const QString &a : {QStringLiteral("wake"), QStringLiteral("away"), QStringLiteral("home"),
                             QStringLiteral("sleep"), QStringLiteral("manual")})
        out << QString::number(Model::systemData()->getBacklight(a));
    return out.join(QLatin1Char(' '));
}
} // namespace

class tst_BacklightLevels : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::resetModel(); }
    void cleanup() { TestSupport::resetModel(); }

    void itemLists()
    {
        const QList<BacklightLevels::Item> legacy = BacklightLevels::legacyItems();
        QCOMPARE(legacy.size(), 10);
        QCOMPARE(legacy.first(), (BacklightLevels::Item{QStringLiteral("Level 1"), QStringLiteral("10")}));
        QCOMPARE(legacy.last(), (BacklightLevels::Item{QStringLiteral("Level 10"), QStringLiteral("100")}));
        const QList<BacklightLevels::Item> activity = BacklightLevels::activityItems();
        QCOMPARE(activity.size(), 11);
        QCOMPARE(activity.first(),
                 (BacklightLevels::Item{Texts::content(QStringLiteral("backlightIntensityOff")),
                                        QStringLiteral("0")}));
        // Dropping the leading "off" entry must leave exactly the legacy list, in the same order.
        QCOMPARE(activity.mid(1), legacy);
    }

    void levelLabel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("label");
        QTest::newRow("off") << 0 << Texts::content(QStringLiteral("backlightIntensityOff"));
        QTest::newRow("70") << 70 << "7";
        QTest::newRow("100") << 100 << "10";
        // A level between two steps takes the lower step's label: 55 shows 5, not 6.
        QTest::newRow("between the steps") << 55 << "5";
    }
    void levelLabel()
    {
        QFETCH(int, level);
        QTEST(BacklightLevels::levelLabel(level), "label");
    }

    // The first step on an activity builds all five from the whole-house level, then writes
    // the stepped one; "home" carries "manual" with it.
    void firstStepBuildsTheActivities()
    {
        loadWithoutActivityLevels();
        // Before anything is built, an activity shows the whole-house level: 40 gives the label
        // "4" and the stored value "40".
        QCOMPARE(BacklightLevels::shownLevel(QStringLiteral("sleep")), QStringLiteral("4"));
        QCOMPARE(BacklightLevels::storedActivityValue(QStringLiteral("sleep")), QStringLiteral("40"));
        BacklightLevels::writeActivity(QStringLiteral("sleep"), QStringLiteral("50"));
        QCOMPARE(levels(), QStringLiteral("40 40 40 50 40"));
        BacklightLevels::writeActivity(QStringLiteral("home"), QStringLiteral("0"));
        // The second write builds nothing anew: sleep keeps its 50, while home and manual, third
        // and fifth, go to 0 together.
        QCOMPARE(levels(), QStringLiteral("40 40 0 50 0"));
        QCOMPARE(BacklightLevels::shownLevel(QStringLiteral("home")),
                 Texts::content(QStringLiteral("backlightIntensityOff")));
        BacklightLevels::writeActivity(QStringLiteral("away"), QStringLiteral("x")); // no number: nothing
        QCOMPARE(levels(), QStringLiteral("40 40 0 50 0"));
    }

    void legacyLevelIsWrittenAsShown()
    {
        loadWithoutActivityLevels();
        MySolvaneSystemData &system = *Model::systemData();
        system.setBlight(QStringLiteral("0")); // an old wall control's off: left alone until a step
        QCOMPARE(BacklightLevels::storedLegacyValue(), QStringLiteral("0"));
        BacklightLevels::writeLegacy(QStringLiteral("100"));
        QCOMPARE(system.blight(), QStringLiteral("100"));
        QVERIFY(system.config().toString().contains(QLatin1String("<wholeHouse/>"))); // nothing built
    }

    void withoutConfiguration()
    {
        // After the reset there is no system record. The shown text becomes "--", while stored
        // values come back as null strings, which isNull tells apart from empty ones.
        QCOMPARE(BacklightLevels::shownLevel(QStringLiteral("home")), QStringLiteral("--"));
        QVERIFY(BacklightLevels::storedLegacyValue().isNull());
        QVERIFY(BacklightLevels::storedActivityValue(QStringLiteral("home")).isNull());
        // Both writes must simply return when there is no record; the test passes if they do not
        // fail.
        BacklightLevels::writeLegacy(QStringLiteral("10"));
        BacklightLevels::writeActivity(QStringLiteral("home"), QStringLiteral("10"));
    }

    void titles()
    {
        QCOMPARE(BacklightLevels::intensityTitle(QStringLiteral("wake")),
                 Texts::content(QStringLiteral("backlightIntensityTitleFormat"), {QStringLiteral("WAKE")}));
        QCOMPARE(BacklightLevels::analyticsActivity(QStringLiteral("sleep")), QStringLiteral("Sleep"));
        // There is no analytics name for "manual". A null and an empty QString compare equal, so
        // either would pass here.
        QCOMPARE(BacklightLevels::analyticsActivity(QStringLiteral("manual")), QString());
    }
};

QTEST_GUILESS_MAIN(tst_BacklightLevels)
#include "tst_BacklightLevels.moc"
