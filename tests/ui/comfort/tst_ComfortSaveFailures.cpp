/*
 * Drives three screens through a save that the fake cloud rejects, with one test body run for six
 * rows: each screen with status 500 and with 412. A row starts the cloud, makes one edit by
 * tapping, arranges the rejection, taps save and waits for the screen to close. It then checks the
 * pop-up, the record in Model and the screen underneath. The record and the pop-up are reached
 * through static calls, so the order counts: the rejection must be in place before the save tap,
 * and the pop-up is closed before the revealed screen is checked.
 */
#include "FeatureScreenFrame.h"
#include "TestSupport.h"

#include "FakeCloud.h"
#include "ViewNavigator.h"
#include "components/ActivityRow.h"
#include "components/AlertPopupContainer.h"
#include "components/ArtButton.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SelectorRow.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "components/ToggleButtonGrid.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/comfort/ActivitiesView.h"
#include "views/comfort/ActivityView.h"
#include "views/comfort/CopyZoneActivitiesView.h"
#include "views/comfort/HeatSourceView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

using SD = MySolvaneSystemData;

enum class Screen { Activity, Copy, HeatSource };

// What the record shows of the edit each screen makes: zone 1's home heat set point, or the heat
// source.
QString shownValue(Screen screen)
{
    const auto system = Model::systemData();
    // A missing record yields a text that equals no expected value, so the comparison fails with a
    // readable message instead of dereferencing null.
    if (!system)
        return QStringLiteral("no record");
    if (screen == Screen::HeatSource)
        return system->heatSource();
    return QString::number(system->getZoneActivityHeatSetPoint(1, QStringLiteral("home")));
}

} // namespace

// Lets the enum travel through QVariant, which the test table and QFETCH rely on. The macro
// specialises a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Screen)

// A save that fails, on each of the three screens that post: the pop-up with the status survives
// the screen's close; after a 500 the edit stays pending and shows, after a 412 the server's
// configuration is back.
class tst_ComfortSaveFailures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }

    void failedSave_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("server");
        // The edited values follow from the starting record: 68 raised by one tap gives 69, and
        // the copy brings over zone 2's 66. The server column is read only in the 412 rows.
        for (int status : {500, 412}) {
            const QByteArray code = QByteArray::number(status);
            QTest::newRow("activity editor, " + code) << Screen::Activity << status << "69"
                                                      << "71";
            QTest::newRow("copy, " + code) << Screen::Copy << status << "66"
                                           << "71";
            QTest::newRow("heat source, " + code) << Screen::HeatSource << status << "odu only"
                                                  << "idu only";
        }
    }
    void failedSave()
    {
        QFETCH(Screen, screen);
        QFETCH(int, status);
        QFETCH(QString, edited);
        QFETCH(QString, server);
        FeatureScreenFrame f;
        // Zone 2 runs home at 66 / 77, to be copied onto zone 1 (68 / 74).
        QVERIFY(f.startCloud([](SD &system) {
            system.setZoneActivityCoolSetPoint(2, QStringLiteral("home"), 77);
            system.setZoneActivityHeatSetPoint(2, QStringLiteral("home"), 66);
        }));

        // The edit, up to the tap that saves.
        QPushButton *save = nullptr;
        if (screen == Screen::HeatSource) {
            auto *view = f.push<HeatSourceView>();
            // Index 2 is the choice stored as "odu only"; the comparison after the edit confirms
            // it.
            ScreenFrame::click(view->radioButtonGroup()->getRadioButtonAt(2));
            save = view->doneButton();
        } else {
            // The copy starts on its source, zone 2, while the editor works on zone 1 directly.
            // Both end up changing zone 1, which is where shownValue looks.
            Model::setZoneIndex(screen == Screen::Copy ? 2 : 1);
            auto *overview = f.push<ActivitiesView>();
            if (screen == Screen::Activity) {
                ScreenFrame::click(overview->row(QStringLiteral("home"))->activityButton());
                auto *editor = f.frame().top<ActivityView>();
                ScreenFrame::click(editor->heatEditor()->setPointButton());
                // One tap on the up button moves the home heat set point from 68 to 69.
                ScreenFrame::click(editor->heatEditor()->setPointUpButton());
                save = editor->doneButton();
            } else {
                ScreenFrame::click(overview->zoneBar()->middleButton());
                auto *copy = f.frame().top<CopyZoneActivitiesView>();
                ScreenFrame::click(copy->buttonGrid()->button(1));
                save = copy->doneButton();
            }
        }
        // Written at once; the copy only when it is asked for.
        if (screen != Screen::Copy)
            QCOMPARE(shownValue(screen), edited);

        if (status == 412) {
            // Someone else changed the configuration: the post's ETag is stale.
            f.editServerSystem([](SD &system) {
                // Only the server's system changes here. 71 differs from the initial 68 and from
                // both edits, 69 and 66, so the later check can tell which value won.
                system.setZoneActivityHeatSetPoint(1, QStringLiteral("home"), 71);
                system.setHeatSource(SD::HEAT_SOURCE_IDU);
            });
        } else {
            f.cloud()->failOnce(QStringLiteral("POST"), FeatureScreenFrame::configPath(),
                                FakeCloudFault::status(status));
        }
        // Kept only to be compared with the new top screen; it is not dereferenced once the save
        // has begun, since the screen may be gone by then.
        NavigatorScreen *saving = f.frame().top();
        ScreenFrame::click(save);
        QTRY_VERIFY_WITH_TIMEOUT(f.frame().top() != saving, 10000);
        // A count of one shows that the rejected save was not sent again, after a 412 either.
        QCOMPARE(f.configPosts(), 1);

        // The pop-up outlives the screen that showed it.
        QVERIFY(MySolvanePopupManager::isPopupOpen());
        // The cast gives null for a pop-up of another type, and the next check stops the test
        // before the pointer is used.
        auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
        QVERIFY(alert);
        // The status is appended to the text, so a 500 ends in "(Code: 9x500)" and a 412 in
        // "(Code: 9x412)".
        QCOMPARE(alert->message(),
                 Texts::content(QStringLiteral("error2")) + QStringLiteral(" (Code: 9x%1)").arg(status));
        if (screen == Screen::Activity)
            Screenshots::save(f.window(), QStringLiteral("ActivitiesView_saveFailed_%1").arg(status));

        if (status == 412) {
            QCOMPARE(shownValue(screen), server);
            QVERIFY(!Model::systemHasChanges());
        } else {
            // After a 500 the record keeps the edit and still counts it as unsaved, so it is not
            // lost with the closed screen.
            QCOMPARE(shownValue(screen), edited);
            QVERIFY(Model::systemHasChanges());
        }
        ScreenFrame::click(alert->closeButton());
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
        // The heat source screen was pushed straight onto home, so home reappears; the other two
        // were opened from the activities overview.
        if (screen == Screen::HeatSource) {
            QVERIFY(f.frame().top<standin::HomeView>());
        } else {
            auto *overview = f.frame().top<ActivitiesView>();
            QVERIFY(overview);
            if (screen == Screen::Copy)
                ScreenFrame::click(overview->zoneBar()->previousButton());
            // The copy rows come back on zone 2 and step to the previous zone first, so from here
            // both kinds of row look at zone 1.
            QCOMPARE(Model::zoneIndex(), 1);
            QCOMPARE(overview->row(QStringLiteral("home"))->heatLabel()->text(),
                     (status == 412 ? server : edited) + QStringLiteral("°"));
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(tst_ComfortSaveFailures)
#include "tst_ComfortSaveFailures.moc"
