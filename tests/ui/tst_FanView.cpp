/*
 * Opens the fan speed screen above a home view and checks its texts, its four-value editor, what
 * each press writes and what leaving the screen undoes. Two stores are involved: the system data
 * holds a fan per zone and activity, and the status cache holds the fan and activity a zone has
 * now. init() refills both with demo data and picks zone 1 before each case. A case that needs a
 * special fan or activity sets it in the cache before open(), because the screen takes its first
 * selection and its title from there.
 */
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "StatusCache.h"
#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/home/FanView.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

// The fan screen in demo mode: what it shows, what each step writes, and Cancel.
class tst_FanView : public QObject {
    Q_OBJECT

    FanView *open(ScreenFrame &frame)
    {
        // The home view has to lie underneath, so that Cancel and the back key have a screen to go
        // back to; the cancel case waits for it to come out on top.
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<FanView>());
        return frame.top<FanView>();
    }

    // Reads the configured fan from the system data and not from the cache, so a case can check
    // the two stores separately.
    static QString configFan(int zone, const QString &activity)
    {
        return Model::systemData()->getZoneActivityFan(zone, activity);
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        // The reset comes first so that nothing a previous case wrote survives, then the demo
        // data, then the zone the screen will work on.
        TestSupport::resetModel();
        Model::initDemoData();
        Model::setZoneIndex(1);
    }
    void cleanup() { TestSupport::resetModel(); }

    void showsTheCachedFanOfTheCurrentActivity()
    {
        // Taken before the screen opens, so the expected values come from the cache and not from
        // anything the screen may have written.
        const ZoneStatus status = Model::statusCache().getStatus(1);
        ScreenFrame frame;
        FanView *view = open(frame);
        QVERIFY(view);
        SetPointEditor *editor = view->setPointEditor();
        QCOMPARE(editor->dataProvider()->size(), 4);
        QStringList labels;
        for (const auto &item : *editor->dataProvider())
            labels << item->label.toString();
        QCOMPARE(labels, (QStringList{"AUTO", "LOW", "MEDIUM", "HIGH"}));
        // AUTO is only the label: the value behind it is "off", and an empty cached fan is
        // expected to select it too.
        QCOMPARE(editor->selectedValue().toString(),
                 status.fan.isEmpty() ? QStringLiteral("off") : status.fan);
        QCOMPARE(editor->currentState(), SetPointEditor::STATE_SELECTED);
        // The editor stops at both ends instead of going round.
        QVERIFY(!editor->wrapValues());
        QVERIFY(!editor->setPointButton()->isEnabled());
        QCOMPARE(editor->label(), QString());

        // Zoning is on in the demo: the zone's name on a second line.
        QCOMPARE(view->titleLabel()->text(),
                 QStringLiteral("Fan speed for ") + Texts::content(status.currentActivity) +
                     QStringLiteral(" activity\n") + Model::systemData()->getZoneName(1));
        QCOMPARE(view->backButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(view->doneButton()->text(), QStringLiteral("Save"));
        QVERIFY(!view->infoButton()->isVisible());
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Set Continuous Fan Speed"));
        QCOMPARE(view->getAnalyticsData().parameters().value("zoneIndex").toString(), QStringLiteral("1"));
        QCOMPARE(view->getAnalyticsData().parameters().value("activity").toString(), status.currentActivity);
        Screenshots::save(frame.window(), QStringLiteral("FanView_demo"));
    }

    void oneLineTitleWithoutZoning()
    {
        QString xml = Fixtures::demo("system.xml");
        xml.replace(QRegularExpression(QStringLiteral("<cfgzoning>[^<]*</cfgzoning>")),
                    QStringLiteral("<cfgzoning>off</cfgzoning>"));
        // Takes the place of the system data from init(). The activity is then set by hand, so the
        // expected title does not hang on the demo status.
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(xml));
        Model::statusCache().setCurrentActivity(1, QStringLiteral("home"));
        ScreenFrame frame;
        FanView *view = open(frame);
        QCOMPARE(view->titleLabel()->text(), QStringLiteral("Fan speed for Home activity"));
    }

    void unmatchedCachedFanShowsAuto_data()
    {
        QTest::addColumn<QString>("fan");
        QTest::addColumn<QString>("shown");
        // The editor knows "off", "low", "med" and "high". Anything else, the word "auto"
        // included, falls back to "off", while "high" shows that a known value passes through
        // unchanged.
        QTest::newRow("none") << QString() << "off";
        QTest::newRow("unknown") << "turbo"
                                 << "off";
        QTest::newRow("auto") << "auto"
                              << "off";
        QTest::newRow("high") << "high"
                              << "high";
    }
    void unmatchedCachedFanShowsAuto()
    {
        QFETCH(QString, fan);
        QFETCH(QString, shown);
        Model::statusCache().setFan(1, fan);
        ScreenFrame frame;
        FanView *view = open(frame);
        QCOMPARE(view->setPointEditor()->selectedValue().toString(), shown);
    }

    void stepsWriteTheActivityAndTheCacheWithoutWrapping()
    {
        // A zone on a manual hold: the fan goes into its "manual" activity.
        Model::statusCache().setCurrentActivity(1, QStringLiteral("manual"));
        // Starting from "med", the presses give high, high, med, low, off, off: the second and the
        // last press run into an end and leave the value where it is.
        Model::statusCache().setFan(1, QStringLiteral("med"));
        // Kept to show at the end that steps made under "manual" leave the fan of another activity
        // alone.
        const QString homeFan = configFan(1, QStringLiteral("home"));
        ScreenFrame frame;
        FanView *view = open(frame);
        QVERIFY(view->titleLabel()->text().startsWith(QStringLiteral("Fan speed for Manual activity")));
        SetPointEditor *editor = view->setPointEditor();

        const struct {
            bool up;
            QString fan;
        } steps[] = {{true, "high"}, {true, "high"}, {false, "med"},
                     {false, "low"}, {false, "off"}, {false, "off"}};
        for (const auto &step : steps) {
            ScreenFrame::click(step.up ? editor->setPointUpButton() : editor->setPointDownButton());
            QCOMPARE(editor->selectedValue().toString(), step.fan);
            QCOMPARE(configFan(1, QStringLiteral("manual")), step.fan);
            QCOMPARE(Model::statusCache().getStatus(1).fan, step.fan);
            // The change flag stays set even after the third press, which brings the fan back to
            // the "med" it started with.
            QVERIFY(view->viewHasChanges());
        }
        QCOMPARE(configFan(1, QStringLiteral("home")), homeFan);
    }

    void pressAtTheEndStillCountsAsAChange()
    {
        // Already at the top value, so the upward press cannot move anything and the flag must
        // come from the press itself.
        Model::statusCache().setFan(1, QStringLiteral("high"));
        ScreenFrame frame;
        FanView *view = open(frame);
        QVERIFY(!view->viewHasChanges());
        ScreenFrame::click(view->setPointEditor()->setPointUpButton());
        QCOMPARE(view->setPointEditor()->selectedValue().toString(), QStringLiteral("high"));
        QVERIFY(view->viewHasChanges());
    }

    void cancelPutsBackTheConfigurationAndTheCachedFan()
    {
        Model::statusCache().setCurrentActivity(1, QStringLiteral("home"));
        Model::statusCache().setFan(1, QStringLiteral("low"));
        const QString before = configFan(1, QStringLiteral("home"));
        // Both ways out run from the same start. The second round also depends on the first having
        // restored "low", as two steps up from there (med, high) must again end at "high".
        for (const bool backKey : {false, true}) {
            ScreenFrame frame;
            FanView *view = open(frame);
            ScreenFrame::click(view->setPointEditor()->setPointUpButton());
            ScreenFrame::click(view->setPointEditor()->setPointUpButton());
            QCOMPARE(Model::statusCache().getStatus(1).fan, QStringLiteral("high"));
            if (backKey)
                QVERIFY(frame.navigator()->handleBackKey());
            else
                ScreenFrame::click(view->backButton());
            // Going back may take a moment, so the home view is polled for; the stores are
            // compared only once it is on top.
            QTRY_VERIFY(frame.top<standin::HomeView>());
            QCOMPARE(configFan(1, QStringLiteral("home")), before);
            QCOMPARE(Model::statusCache().getStatus(1).fan, QStringLiteral("low"));
            QVERIFY(!Model::systemHasChanges());
        }
    }
};

// The moc output is included below because a Q_OBJECT class declared in a source file, not in a
// header, needs its generated code in the same translation unit.
QTEST_MAIN(tst_FanView)
#include "tst_FanView.moc"
