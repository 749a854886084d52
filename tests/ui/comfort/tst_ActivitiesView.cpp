/*
 * Drives the pushed ActivitiesView with clicks and compares its labels with the record in Model.
 * Each test builds its own FeatureScreenFrame, starts demo mode with a document, sets what it
 * needs in Model and only then pushes the view, because the view takes its zone and record from
 * there. Tests that open another screen ask the frame for the new top and check its type. Model is
 * shared by the whole process, so each test sets its own record rather than relying on an earlier
 * one.
 */
#include "FeatureScreenFrame.h"
#include "TestSupport.h"

#include "ViewNavigator.h"
#include "components/ActivityRow.h"
#include "components/ArtButton.h"
#include "components/SelectorRow.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/comfort/ActivitiesView.h"
#include "views/comfort/ActivityView.h"
#include "views/comfort/CopyZoneActivitiesView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

using Zone = SystemDocument::Zone;

// Zone n runs home at 60 + n / 80 + n, so every label tells which zone it shows.
Zone numberedZone(int id, bool enabled, const QString &name = QString())
{
    // Zone 3, for example, gets 63 and 83. Only home varies with the id; the other activities hold
    // the same values in every zone, so they cannot tell zones apart.
    const QString heat = QString::number(60 + id);
    const QString cool = QString::number(80 + id);
    return {id,
            name.isEmpty() ? QStringLiteral("Zone %1").arg(id) : name,
            enabled,
            {{QStringLiteral("home"), heat, cool, QStringLiteral("off")},
             {QStringLiteral("away"), QStringLiteral("58"), QStringLiteral("86"), QStringLiteral("auto")},
             {QStringLiteral("wake"), QStringLiteral("70"), QStringLiteral("74"), QStringLiteral("low")},
             {QStringLiteral("sleep"), QStringLiteral("64"), QStringLiteral("78"), QStringLiteral("high")},
             {QStringLiteral("manual"), QStringLiteral("66"), QStringLiteral("76"), QStringLiteral("off")}}};
}

// Zones 1, 3 and 5 enabled, 2 and 4 not.
std::shared_ptr<MySolvaneSystemData> oddZones()
{
    SystemDocument doc;
    for (int id = 1; id <= 5; ++id)
        doc.zone(numberedZone(id, id % 2 == 1));
    return doc.record();
}

// Column 0 is heat, 1 is cool, and any other number gives the fan.
QString text(ActivityRow *row, int column)
{
    return (column == 0 ? row->heatLabel() : column == 1 ? row->coolLabel() : row->fanLabel())->text();
}

} // namespace

// The activity overview: the zone's set points and fans, stepping through enabled zones, what
// each equipment shows, and what it shows after its editor closed.
class tst_ActivitiesView : public QObject {
    Q_OBJECT

private slots:
    // The style sheet belongs to the application, so one call before the first test serves them
    // all.
    void initTestCase() { StyleSheet::applyToApplication(); }

    void stepsThroughTheEnabledZonesOnly()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startDemo(oddZones()));
        // Starting on the last enabled zone makes the very first step a wrap: next goes from 5 to
        // 1, and previous from 1 back to 5.
        Model::setZoneIndex(5);
        auto *view = f.push<ActivitiesView>();
        QVERIFY(view);
        QCOMPARE(view->zoneBar()->caption(), QStringLiteral("Zone 5"));
        QCOMPARE(view->row(QStringLiteral("home"))->heatLabel()->text(), QStringLiteral("65°"));

        ScreenFrame::click(view->zoneBar()->nextButton());
        QCOMPARE(Model::zoneIndex(), 1);
        ScreenFrame::click(view->zoneBar()->previousButton());
        QCOMPARE(Model::zoneIndex(), 5);

        // A whole round: zones 2 and 4 never come up, and every label follows the zone.
        for (int zone : {1, 3, 5, 1}) {
            // From zone 5 the clicks give 1, 3, 5 and again 1. Ending on 1 matters for the check
            // after Back, since it differs from the 5 set at the start.
            ScreenFrame::click(view->zoneBar()->nextButton());
            QCOMPARE(Model::zoneIndex(), zone);
            QCOMPARE(view->zoneBar()->caption(), QStringLiteral("Zone %1").arg(zone));
            // Zone 3 must show 63° and 83° here; a caption that moved without its row would fail.
            QCOMPARE(view->row(QStringLiteral("home"))->heatLabel()->text(),
                     QStringLiteral("%1°").arg(60 + zone));
            QCOMPARE(view->row(QStringLiteral("home"))->coolLabel()->text(),
                     QStringLiteral("%1°").arg(80 + zone));
        }
        // The zone chosen here stays chosen.
        ScreenFrame::click(view->backButton());
        QCOMPARE(Model::zoneIndex(), 1);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("heat");
        QTest::addColumn<QString>("cool");
        QTest::addColumn<QString>("fan");
        QTest::addColumn<QStringList>("shown");
        // Both "off" and "auto" are expected to show this text, so the rows below share it.
        const QString automatic = Texts::content(QStringLiteral("auto")).toUpper();
        QTest::newRow("F") << "F"
                           << "68"
                           << "74"
                           << "off" << QStringList{"68°", "74°", automatic};
        QTest::newRow("F, auto fan") << "F"
                                     << "68"
                                     << "74"
                                     << "auto" << QStringList{"68°", "74°", automatic};
        // In Fahrenheit a fraction shows only when there is one: 72.5 keeps its half and 80 gets
        // no decimal.
        QTest::newRow("F between steps")
            << "F"
            << "72.5"
            << "80"
            << "med" << QStringList{"72.5°", "80°", Texts::content("med").toUpper()};
        // Celsius has at least one decimal, so 20 becomes "20.0°".
        QTest::newRow("C") << "C"
                           << "20"
                           << "23.5"
                           << "high" << QStringList{"20.0°", "23.5°", Texts::content("high").toUpper()};
        // A stored quarter degree is shown in full, not rounded to a half.
        QTest::newRow("C as stored") << "C"
                                     << "21.25"
                                     << "24"
                                     << "low"
                                     << QStringList{"21.25°", "24.0°", Texts::content("low").toUpper()};
        // A fan mode the texts do not know gives an empty label, not the raw word.
        QTest::newRow("unknown fan") << "F"
                                     << "68"
                                     << "74"
                                     << "turbo" << QStringList{"68°", "74°", ""};
        // The null text leaves the fan element out altogether, with the same empty label as an
        // unknown mode.
        QTest::newRow("no fan") << "F"
                                << "68"
                                << "74" << QString() << QStringList{"68°", "74°", ""};
        // Heat is left out of the document and cool is written empty; both must end as dashes.
        QTest::newRow("no set points") << "F" << QString() << ""
                                       << "off" << QStringList{"--", "--", automatic};
        QTest::newRow("not a number") << "C"
                                      << "warm"
                                      << "NaN"
                                      << "off" << QStringList{"--", "--", automatic};
    }
    void labels()
    {
        QFETCH(QString, units);
        QFETCH(QString, heat);
        QFETCH(QString, cool);
        QFETCH(QString, fan);
        QFETCH(QStringList, shown);
        // Only home and away are written, which leaves wake missing for the last check of this
        // test.
        SystemDocument doc;
        doc.config(QStringLiteral("cfgem"), units)
            .zone({1,
                   QStringLiteral("Zone 1"),
                   true,
                   {{QStringLiteral("home"), heat, cool, fan},
                    {QStringLiteral("away"), QStringLiteral("60"), QStringLiteral("85"),
                     QStringLiteral("off")}}});
        FeatureScreenFrame f;
        QVERIFY(f.startDemo(doc.record()));
        auto *view = f.push<ActivitiesView>();
        ActivityRow *home = view->row(QStringLiteral("home"));
        // The inner parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        QCOMPARE((QStringList{text(home, 0), text(home, 1), text(home, 2)}), shown);
        // An activity the zone lacks shows no number either.
        QCOMPARE(view->row(QStringLiteral("wake"))->heatLabel()->text(), QStringLiteral("--"));
        // The tag is wrapped in a QByteArray to compare its characters, not pointers. The match is
        // exact, so "C as stored" saves no picture.
        if (QByteArray(QTest::currentDataTag()) == "C")
            Screenshots::save(f.window(), QStringLiteral("ActivitiesView_celsius"));
    }

    void columnsFollowTheEquipment_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("fan");
        QTest::addColumn<QString>("zoning");
        QTest::addColumn<QList<bool>>("shown"); // heat, cool, fan, zone bar
        QTest::newRow("heat and cool") << "heatcool"
                                       << "on"
                                       << "on" << QList<bool>{true, true, true, true};
        QTest::newRow("heat only, no fan") << "heat"
                                           << "off"
                                           << "on" << QList<bool>{true, false, false, true};
        QTest::newRow("cool only") << "cool"
                                   << "on"
                                   << "on" << QList<bool>{false, true, true, true};
        QTest::newRow("zoning off") << "heatcool"
                                    << "off"
                                    << "off" << QList<bool>{true, true, false, false};
    }
    void columnsFollowTheEquipment()
    {
        QFETCH(QString, type);
        QFETCH(QString, fan);
        QFETCH(QString, zoning);
        QFETCH(QList<bool>, shown);
        SystemDocument doc;
        // Two enabled zones are present in every row, so a hidden zone bar comes from the zoning
        // setting and not from a lack of zones to step through.
        doc.config(QStringLiteral("cfgtype"), type)
            .config(QStringLiteral("cfgfan"), fan)
            .config(QStringLiteral("cfgzoning"), zoning)
            .standardZones({1, 2});
        FeatureScreenFrame f;
        QVERIFY(f.startDemo(doc.record()));
        auto *view = f.push<ActivitiesView>();
        // The equipment is a property of the system, so all activity rows must show the same
        // columns.
        for (ActivityRow *row : view->rows())
            QCOMPARE((QList<bool>{row->showsHeat(), row->showsCool(), row->showsFan(),
                                  view->zoneBar()->isVisible()}),
                     shown);
        if (QByteArray(QTest::currentDataTag()) == "heat only, no fan")
            Screenshots::save(f.window(), QStringLiteral("ActivitiesView_heatOnly"));
        if (QByteArray(QTest::currentDataTag()) == "zoning off")
            Screenshots::save(f.window(), QStringLiteral("ActivitiesView_zoningOff"));
    }

    // Rebuilt while the system reloads (no record): every value shows "--" and nothing breaks.
    void withoutARecordEverythingShowsDashes()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        // The record is taken away after the demo start and before the push, so the view is built
        // without one from the beginning.
        Model::setSystemData(nullptr);
        auto *view = f.push<ActivitiesView>();
        QVERIFY(view);
        for (ActivityRow *row : view->rows()) {
            QCOMPARE(row->heatLabel()->text(), QStringLiteral("--"));
            QCOMPARE(row->coolLabel()->text(), QStringLiteral("--"));
        }
        QVERIFY(view->zoneBar()->isHidden());
        Screenshots::save(f.window(), QStringLiteral("ActivitiesView_noRecord"));
        // The editor opened from it writes nothing and closes on Cancel.
        ScreenFrame::click(view->row(QStringLiteral("home"))->activityButton());
        auto *editor = f.frame().top<ActivityView>();
        QVERIFY(editor);
        // With a record any step marks the editor changed, even one that cannot move. Without a
        // record there is nothing to write, so the same click must leave it unchanged.
        ScreenFrame::click(editor->coolEditor()->setPointUpButton());
        QVERIFY(!editor->viewHasChanges());
        ScreenFrame::click(editor->backButton());
        QVERIFY(f.frame().top<ActivitiesView>());
        // Cancel must not put a record back where there was none.
        QVERIFY(!Model::systemData());
    }

    void anActivityOpensItsEditorAndTheOverviewShowsWhatItLeft()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startDemo(oddZones()));
        Model::setZoneIndex(3);
        auto *view = f.push<ActivitiesView>();
        QCOMPARE(view->row(QStringLiteral("sleep"))->heatLabel()->text(), QStringLiteral("64°"));

        // Cancelled: the old values.
        ScreenFrame::click(view->row(QStringLiteral("sleep"))->activityButton());
        auto *editor = f.frame().top<ActivityView>();
        QVERIFY(editor);
        QCOMPARE(Model::zoneActivity(), QStringLiteral("sleep"));
        QVERIFY(editor->titleLabel()->text().startsWith(QStringLiteral("Zone 3 ") +
                                                        Texts::content(QStringLiteral("sleep"))));
        ScreenFrame::click(editor->heatEditor()->setPointButton());
        ScreenFrame::click(editor->heatEditor()->setPointUpButton());
        // The step from 64 to 65 is in Model's record at once, before any save. That is why Cancel
        // has to undo it and cannot simply close.
        QCOMPARE(Model::systemData()->getZoneActivityHeatSetPoint(3, QStringLiteral("sleep")), 65.0);
        ScreenFrame::click(editor->backButton());
        // The overview is taken from the stack again, so the checks do not depend on the instance
        // pushed earlier still being the one shown.
        view = f.frame().top<ActivitiesView>();
        QVERIFY(view);
        QCOMPARE(view->zoneBar()->caption(), QStringLiteral("Zone 3"));
        QCOMPARE(view->row(QStringLiteral("sleep"))->heatLabel()->text(), QStringLiteral("64°"));

        // Saved (demo mode completes at once): the new values. A tap anywhere on the row opens it.
        ActivityRow *sleep = view->row(QStringLiteral("sleep"));
        // The point lies 12 pixels inside the right edge at half height, in place of a click on
        // activityButton().
        ScreenFrame::click(sleep, QPoint(sleep->width() - 12, sleep->height() / 2));
        editor = f.frame().top<ActivityView>();
        QVERIFY(editor);
        ScreenFrame::click(editor->heatEditor()->setPointButton());
        ScreenFrame::click(editor->heatEditor()->setPointUpButton());
        ScreenFrame::click(editor->doneButton());
        view = f.frame().top<ActivitiesView>();
        QVERIFY(view);
        // One step from 64 gives 65. Had the cancelled edit survived, the second one would have
        // ended at 66, so this also confirms the undo.
        QCOMPARE(view->row(QStringLiteral("sleep"))->heatLabel()->text(), QStringLiteral("65°"));
    }

    void zoneNamesShowAsWrittenAndCopyOpensTheGrid()
    {
        // The ampersand could be taken for a shortcut mark and the tags for rich text, so the
        // caption must come back exactly as written.
        const QString name = QStringLiteral("Den & <b>Study</b>");
        SystemDocument doc;
        doc.zone(numberedZone(1, true, name)).zone(numberedZone(2, true));
        FeatureScreenFrame f;
        QVERIFY(f.startDemo(doc.record()));
        auto *view = f.push<ActivitiesView>();
        QCOMPARE(view->zoneBar()->caption(), name);
        QCOMPARE(view->zoneBar()->captionLabel()->textFormat(), Qt::PlainText);
        QVERIFY(!view->infoButton()->isVisible());
        // The analytics title is a fixed English text, while the visible title comes from the text
        // table.
        QCOMPARE(view->getAnalyticsData().title(),
                 QStringLiteral("Temperature and Fan Comfort Profile Selection"));
        QCOMPARE(view->titleLabel()->text(), Texts::content(QStringLiteral("profilesItem1")));
        Screenshots::save(f.window(), QStringLiteral("ActivitiesView_fahrenheit"));

        // The zone bar's middle button opens the copy screen, and it does so without handing over
        // a data object.
        ScreenFrame::click(view->zoneBar()->middleButton());
        auto *copy = f.frame().top<CopyZoneActivitiesView>();
        QVERIFY(copy);
        QVERIFY(!copy->data());
    }
};

QTEST_MAIN(tst_ActivitiesView)
#include "tst_ActivitiesView.moc"
