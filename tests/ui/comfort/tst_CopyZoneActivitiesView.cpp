/*
 * Checks the screen that copies one zone's activities onto others, by tapping its toggles and
 * comparing system records. The first three tests run against a fake cloud whose zone 2 has been
 * given its own values; they count the posts and compare the posted or current record with one
 * taken beforehand. The last two run in demo mode on hand-built records and look mainly at how
 * toggles map to zones. The source zone is the static zone index in Model, so tests that depend on
 * it set it before opening the screen.
 */
#include "FeatureScreenFrame.h"
#include "TestSupport.h"

#include "FakeCloud.h"
#include "ViewNavigator.h"
#include "components/ActivityRow.h"
#include "components/ArtButton.h"
#include "components/SelectorRow.h"
#include "components/SkinnableButton.h"
#include "components/ToggleButtonGrid.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/comfort/ActivitiesView.h"
#include "views/comfort/CopyZoneActivitiesView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

using SD = MySolvaneSystemData;

// Zone 2 of the fake's first system gets activities of its own and its setback on.
void distinctZoneTwo(SD &system)
{
    // No two rows share a heat or a cool value, so activities mixed up with one another can be
    // told apart by their set points.
    const struct {
        const char *activity;
        double heat;
        double cool;
        const char *fan;
    } rows[] = {{"home", 66, 77, "high"},
                {"away", 55, 88, "low"},
                {"wake", 69, 75, "med"},
                {"sleep", 63, 79, "off"},
                {"manual", 67, 78, "med"}};
    for (const auto &row : rows) {
        const QString activity = QString::fromLatin1(row.activity);
        system.setZoneActivityCoolSetPoint(2, activity, row.cool);
        system.setZoneActivityHeatSetPoint(2, activity, row.heat);
        system.setZoneActivityFan(2, activity, QString::fromLatin1(row.fan));
    }
    // The setback travels with the activities: the first test expects "on" in both target zones.
    system.setZoneSmartSetback(2, QStringLiteral("on"));
}

} // namespace

// Copying one zone's activities to others: the grid of the enabled zones, the one post that
// carries the copies, and the cases that send nothing.
class tst_CopyZoneActivitiesView : public QObject {
    Q_OBJECT

    // The overview on zone 2, then the copy screen over it.
    static CopyZoneActivitiesView *openFromZoneTwo(FeatureScreenFrame &f)
    {
        // Set before the overview is pushed, because this index makes zone 2 the source of the
        // copy.
        Model::setZoneIndex(2);
        auto *overview = f.push<ActivitiesView>();
        ScreenFrame::click(overview->zoneBar()->middleButton());
        return f.frame().top<CopyZoneActivitiesView>();
    }

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }

    void copyOntoOtherZonesPostsOnce()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startCloud(distinctZoneTwo));
        // An independent copy taken before any tap. It supplies the expected activities of zone 2
        // and the fields of zones 1 and 3 that must survive.
        const auto before = Model::systemData()->copy();
        CopyZoneActivitiesView *copy = openFromZoneTwo(f);
        QVERIFY(copy);
        ToggleButtonGrid *grid = copy->buttonGrid();
        QCOMPARE(grid->button(1)->text(), QStringLiteral("Living Room"));
        // Toggles 1 and 3 stand for zones 1 and 3 here; zone 2, the source, stays off.
        ScreenFrame::click(grid->button(1));
        ScreenFrame::click(grid->button(3));
        // Despite the call's name this post succeeds; it is only held back, which leaves time to
        // look at the busy state below.
        f.cloud()->failOnce(QStringLiteral("POST"), FeatureScreenFrame::configPath(),
                            FakeCloudFault::delay(300));
        ScreenFrame::click(copy->doneButton());

        // While the post runs: busy, and a tap on the background changes nothing.
        QCOMPARE(copy->currentState(), CopyZoneActivitiesView::STATE_LOADING);
        // With both buttons disabled, the user can neither start a second post nor leave while the
        // first is running.
        QVERIFY(!copy->doneButton()->isEnabled());
        QVERIFY(!copy->backButton()->isEnabled());
        // The point lies 4 pixels in from the left and bottom edges, in the background rather than
        // on a button.
        ScreenFrame::click(copy, QPoint(4, copy->height() - 4));
        QCOMPARE(copy->currentState(), CopyZoneActivitiesView::STATE_LOADING);
        Screenshots::save(f.window(), QStringLiteral("CopyZoneActivitiesView_copying"));

        // The screen closes only once the delayed post has finished, hence the retrying check. The
        // copy pointer is not used after this.
        QTRY_VERIFY(f.frame().top<ActivitiesView>());
        QCOMPARE(f.configPosts(), 1);
        const auto posted = f.lastPostedConfig();
        const QString source = FeatureScreenFrame::activitiesText(*before, 2);
        // Both targets are checked in the same posted document, which together with the count of
        // one shows that a single post carries all the copies.
        for (int zone : {1, 3}) {
            QCOMPARE(FeatureScreenFrame::activitiesText(*posted, zone), source);
            QCOMPARE(FeatureScreenFrame::zoneChildText(*posted, zone, QStringLiteral("setback")),
                     QStringLiteral("on"));
            // These fields belong to the target zone itself and must equal their earlier values; a
            // copy that replaced the whole zone would fail here.
            for (const char *kept : {"name", "enabled", "hold", "otmr", "holdActivity", "occEnabled"})
                QCOMPARE(FeatureScreenFrame::zoneChildText(*posted, zone, QString::fromLatin1(kept)),
                         FeatureScreenFrame::zoneChildText(*before, zone, QString::fromLatin1(kept)));
            // Compared as XML rather than as plain text, so a change in the program's structure
            // would show as well.
            QCOMPARE(FeatureScreenFrame::zoneChildXml(*posted, zone, QStringLiteral("program")),
                     FeatureScreenFrame::zoneChildXml(*before, zone, QStringLiteral("program")));
        }
        QCOMPARE(FeatureScreenFrame::activitiesText(*posted, 2), source);
        QVERIFY(!Model::systemHasChanges());

        // Back on zone 2 nothing moved; zone 1 shows the copied values.
        auto *overview = f.frame().top<ActivitiesView>();
        QCOMPARE(Model::zoneIndex(), 2);
        QCOMPARE(overview->row(QStringLiteral("home"))->heatLabel()->text(), QStringLiteral("66°"));
        ScreenFrame::click(overview->zoneBar()->previousButton());
        // Zone 1 now shows zone 2's home heat of 66, and the next check finds zone 2's away cool
        // value of 88 there too.
        QCOMPARE(overview->row(QStringLiteral("home"))->heatLabel()->text(), QStringLiteral("66°"));
        QCOMPARE(overview->row(QStringLiteral("away"))->coolLabel()->text(), QStringLiteral("88°"));
    }

    // A copy onto the source zone alone changes nothing, but it is a copy: it is posted.
    void onlyTheSourceZoneStillPosts()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startCloud(distinctZoneTwo));
        // Held as text, so later changes to the current record cannot alter it; the comparison at
        // the end builds a record from it again.
        const QString entry = FeatureScreenFrame::documentText(*Model::systemData());
        CopyZoneActivitiesView *copy = openFromZoneTwo(f);
        // Toggle 2 is the source zone itself, which the grid leaves selectable.
        ScreenFrame::click(copy->buttonGrid()->button(2));
        ScreenFrame::click(copy->doneButton());
        QTRY_VERIFY(f.frame().top<ActivitiesView>());
        QCOMPARE(f.configPosts(), 1);
        QCOMPARE(FeatureScreenFrame::activitiesText(*f.lastPostedConfig(), 2),
                 FeatureScreenFrame::activitiesText(SD(entry), 2));
    }

    // Copy with nothing on, and Back, close without writing or sending anything.
    void nothingChosenSendsNothing()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startCloud(distinctZoneTwo));
        const QString entry = FeatureScreenFrame::documentText(*Model::systemData());
        CopyZoneActivitiesView *copy = openFromZoneTwo(f);
        ScreenFrame::click(copy->doneButton());
        // Checked without waiting: with no toggle on there is no post to wait for, so the screen
        // closes during the tap.
        QVERIFY(f.frame().top<ActivitiesView>());

        // This pushes a second overview over the first; the check after Back needs only an
        // overview on top.
        copy = openFromZoneTwo(f);
        // A toggle is switched on first, to show that Back drops the choice.
        ScreenFrame::click(copy->buttonGrid()->button(1));
        ScreenFrame::click(copy->backButton());
        QVERIFY(f.frame().top<ActivitiesView>());
        // Gives a mistaken post time to reach the fake cloud; counting at once could miss it.
        QTest::qWait(100);
        QCOMPARE(f.configPosts(), 0);
        // Comparing the whole document catches a write to any zone, not just to the chosen one.
        QCOMPARE(FeatureScreenFrame::documentText(*Model::systemData()), entry);
        QVERIFY(!Model::systemHasChanges());
    }

    // The toggles follow the enabled zones in document order: with zones 1, 3 and 5 the second
    // toggle is zone 3.
    void gridFollowsTheEnabledZones()
    {
        SystemDocument doc;
        // Zones 2 and 4 are disabled and get no toggle. Zone 3's name contains an ampersand and
        // tags, to check that such text reaches its toggle unchanged.
        doc.standardZones({1})
            .zone({2, QStringLiteral("Attic"), false, {}})
            .zone({3, QStringLiteral("Den & <i>Study</i>"), true, {}})
            .zone({4, QStringLiteral("Garage"), false, {}})
            .standardZones({5});
        FeatureScreenFrame f;
        QVERIFY(f.startDemo(doc.record()));
        // The index is the zone's own number, not its place among the enabled zones: zone 5 sits
        // on toggle 3, yet the title says "Zone 5".
        Model::setZoneIndex(5);
        auto *copy = f.push<CopyZoneActivitiesView>();
        QVERIFY(copy);
        ToggleButtonGrid *grid = copy->buttonGrid();
        QCOMPARE(grid->button(1)->text(), QStringLiteral("Zone 1"));
        QCOMPARE(grid->button(2)->text(), QStringLiteral("Den & <i>Study</i>"));
        QCOMPARE(grid->button(3)->text(), QStringLiteral("Zone 5"));
        // Of the eight zone toggles, the first three have a zone and are enabled, 4 to 8 are
        // disabled, and none is on when the screen opens.
        for (int n = 1; n <= 8; ++n) {
            QCOMPARE(grid->button(n)->isEnabled(), n <= 3);
            QVERIFY(!grid->button(n)->isChecked());
        }
        // The ninth toggle stands for all zones and not for a zone of its own.
        QCOMPARE(grid->button(9)->text(), Texts::content(QStringLiteral("allzones")));
        QCOMPARE(copy->titleLabel()->text(),
                 QStringLiteral("Zone 5 ") + Texts::content(QStringLiteral("activitysettings")) +
                     QLatin1Char('\n') + Texts::content(QStringLiteral("copyzone")));
        QCOMPARE(copy->doneButton()->text(), Texts::content(QStringLiteral("copy")));
        QCOMPARE(copy->backButton()->text(), Texts::content(QStringLiteral("back")));
        QCOMPARE(copy->helpID(), QStringLiteral("SCHEDULING-SCS-8-1"));
        QCOMPARE(copy->getAnalyticsData().title(), QStringLiteral("Copy Temperature and Fan Profiles"));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(copy->getAnalyticsData().parameters(), (QVariantMap{{QStringLiteral("zoneIndex"), "5"}}));
        Screenshots::save(f.window(), QStringLiteral("CopyZoneActivitiesView_oddZones"));

        // All zones: every zone toggle on, itself off again; a second tap changes nothing.
        for (int tap = 0; tap < 2; ++tap) {
            ScreenFrame::click(grid->button(9));
            QVERIFY(!grid->button(9)->isChecked());
            // Toggles 4 to 8 must stay off, so choosing all zones does not select places without a
            // zone.
            for (int n = 1; n <= 8; ++n)
                QCOMPARE(grid->button(n)->isChecked(), n <= 3);
        }
        Screenshots::save(f.window(), QStringLiteral("CopyZoneActivitiesView_allZones"));

        // Only the second toggle: zone 3 gets zone 5's activities (demo mode saves at once).
        ScreenFrame::click(grid->button(1));
        ScreenFrame::click(grid->button(3));
        // All three were on, so switching off 1 and 3 leaves toggle 2. The grid reports the zone's
        // number, "3", rather than the toggle's.
        QCOMPARE(grid->selectedZoneIds(), QStringList{QStringLiteral("3")});
        ScreenFrame::click(copy->doneButton());
        // Home is on top because this test pushed the copy screen directly, without the overview.
        QVERIFY(f.frame().top<standin::HomeView>());
        QCOMPARE(FeatureScreenFrame::activitiesText(*Model::systemData(), 3),
                 FeatureScreenFrame::activitiesText(*Model::systemData(), 5));
        // The name is not part of the copy, so zone 3 keeps its own.
        QCOMPARE(Model::systemData()->getZoneName(3), QStringLiteral("Den & <i>Study</i>"));
    }

    // The smallest grid: zone 1 takes the first toggle, and toggles 2 to 8 must be disabled.
    void aSingleZoneHasOneToggle()
    {
        SystemDocument doc;
        doc.standardZones({1});
        FeatureScreenFrame f;
        QVERIFY(f.startDemo(doc.record()));
        auto *copy = f.push<CopyZoneActivitiesView>();
        QCOMPARE(copy->buttonGrid()->button(1)->text(), QStringLiteral("Zone 1"));
        for (int n = 2; n <= 8; ++n)
            QVERIFY(!copy->buttonGrid()->button(n)->isEnabled());
    }
};

QTEST_MAIN(tst_CopyZoneActivitiesView)
#include "tst_CopyZoneActivitiesView.moc"
