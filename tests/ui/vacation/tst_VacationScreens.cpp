/*
 * Sets up demo data, opens a vacation screen and compares its labels with expected texts. The
 * tests are mostly pairs, a _data slot that fills a table and a slot of the same name that Qt Test
 * runs once per row. A row's clock, wall-control offset, configuration and firmware are put in
 * place after the demo starts and before the screen is pushed, because the labels are read right
 * after the push. Where the screen itself writes values, as with default set points, the
 * configuration is read back too.
 */
#include "Screenshots.h"
#include "TestSupport.h"
#include "VacationFixture.h"

#include "DocumentEdit.h"

#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/SetPointButtonSkin.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/humidity/HumidityMenuView.h"
#include "views/menu/MenuRows.h"
#include "views/vacation/VacationLeaveView.h"
#include "views/vacation/VacationSetPointView.h"
#include "views/vacation/VacationSummaryDisplay.h"
#include "views/vacation/VacationSummaryView.h"
#include "views/vacation/VacationView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using SD = MySolvaneSystemData;

namespace {
QDateTime utc(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone::utc());
}

// Reads the texts from the row renderers in list order, so the comparison covers what the rows
// show and in which order. A menu with no rows gives an empty list.
QStringList rowTexts(VacationView *menu)
{
    QStringList texts;
    for (int i = 0; i < menu->list()->count(); ++i)
        texts << menu->list()->rendererAt(i)->labelDisplay()->text();
    return texts;
}

QString labelOf(SetPointEditor *editor)
{
    return editor->setPointButtonSkin()->setPointLabel()->text();
}

QString content(const char *key)
{
    return Texts::content(QString::fromLatin1(key));
}
} // namespace

// The vacation menu's three forms, the summary's texts and zones, and the set-point screen's
// defaults, dead band and humidity entry, in demo mode.
class tst_VacationScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }

    void menuForms_data()
    {
        QTest::addColumn<QString>("vacat");
        QTest::addColumn<int>("vacationZone"); // a zone showing "vacation"; 0: none
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("picture");
        // A filled menu holds either the plan row alone or review, edit and cancel in this order;
        // the clicks in the test rely on these positions.
        const QStringList one = {content("planVacation")};
        const QStringList three = {content("reviewVacation"), content("editVacation"),
                                   content("cancelVacation")};
        QTest::newRow("off") << "off" << 0 << content("vacation.blue.notPlanned") << one << "notPlanned";
        QTest::newRow("empty") << "" << 0 << content("vacation.blue.notPlanned") << one << "";
        // The mode must match "on" exactly: with "On" the vacation counts as not planned even
        // though zone 5 shows the vacation activity.
        QTest::newRow("not exactly on") << "On" << 5 << content("vacation.blue.notPlanned") << one << "";
        QTest::newRow("planned") << "on" << 0 << content("vacation.blue.planned") << three << "planned";
        // Dates and mode equal those of the planned row; the activity of a single zone is what
        // turns planned into active.
        QTest::newRow("running in zone 8 alone")
            << "on" << 8 << content("vacation.blue.active") << three << "active";
    }
    void menuForms()
    {
        QFETCH(QString, vacat);
        QFETCH(int, vacationZone);
        QFETCH(QString, status);
        QFETCH(QStringList, rows);
        QFETCH(QString, picture);
        VacationFixture f;
        QVERIFY(f.startDemo());
        f.setConfig({QStringLiteral("vacat=") + vacat, QStringLiteral("vacstart=2017-04-01T12:00:00-00:00"),
                     QStringLiteral("vacend=2017-04-08T21:00:00-00:00")});
        if (vacationZone)
            f.setZoneActivity(vacationZone, SD::ACTIVITY_VACATION);
        auto *menu = f.push<VacationView>();
        QVERIFY(menu);
        QCOMPARE(menu->statusLabel()->text(), status);
        QCOMPARE(rowTexts(menu), rows);
        QVERIFY(menu->list()->height() >= rows.size() * ItemRenderer::ROW_HEIGHT);
        if (!picture.isEmpty())
            Screenshots::save(f.window(), QStringLiteral("VacationView_") + picture);

        // Plan and Edit open the start screen, Review the summary.
        ScreenFrame::click(menu->list()->rendererAt(rows.size() == 1 ? 0 : 1));
        QVERIFY(f.top<VacationLeaveView>());
        if (rows.size() == 3) {
            ScreenFrame::click(f.top<VacationLeaveView>()->backButton());
            ScreenFrame::click(f.top<VacationView>()->list()->rendererAt(0));
            QVERIFY(f.top<VacationSummaryView>());
        }
    }

    // A record that is not there (the system reloads): no rows, "--".
    void nullRecords()
    {
        VacationFixture f;
        QVERIFY(f.startDemo());
        // The record is removed before the screens are pushed, so they have to open with a null
        // pointer. The menu then has no rows, and the labels show two dashes, unlike an empty set
        // point, which reads 0.
        Model::setSystemData(nullptr);
        auto *menu = f.push<VacationView>();
        QCOMPARE(menu->statusLabel()->text(), QStringLiteral("--"));
        QCOMPARE(menu->list()->count(), 0);
        auto *summary = f.push<VacationSummaryView>();
        QCOMPARE(summary->display()->leaveDateLabel()->text(), QStringLiteral("--"));
        QCOMPARE(summary->display()->heatToLabel()->text(), QStringLiteral("--"));
        QCOMPARE(summary->display()->fanLabel()->text(), QStringLiteral("--"));
    }

    void summaryZones_data()
    {
        QTest::addColumn<QByteArray>("deviceZone");
        QTest::addColumn<int>("wallControl"); // minutes west; -1: not known
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("vacstart");
        QTest::addColumn<QString>("vacend");
        QTest::addColumn<QStringList>("leave"); // date, time, abbreviation
        QTest::addColumn<QStringList>("back");
        const QByteArray ny("America/New_York");
        const QDateTime july = utc(2026, 7, 1, 14, 7);
        const QDateTime january = utc(2026, 1, 15, 14, 7);
        // The offset is subtracted from UTC: 13:00 less 240 minutes is 9:00am, and 21:30 becomes
        // 5:30pm. In July 240 west is also New York's own offset, hence EDT.
        QTest::newRow("13:00 UTC on 4 July at 240 west is Jul 4 9:00am EDT")
            << ny << 240 << july << "2026-07-04T13:00:00-00:00"
            << "2026-07-11T21:30:00-00:00" << QStringList{"Jul 4", "9:00am", "EDT"}
            << QStringList{"Jul 11", "5:30pm", "EDT"};
        // Just the clock differs from the row above. In January the device is at 300 west, so 240
        // does not match its current time and the name becomes AST, although the dates shown are
        // in July.
        QTest::newRow("240 west while the device keeps standard time is AST")
            << ny << 240 << january << "2026-07-04T13:00:00-00:00"
            << "2026-07-11T21:30:00-00:00" << QStringList{"Jul 4", "9:00am", "AST"}
            << QStringList{"Jul 11", "5:30pm", "AST"};
        // The end carries its own offset here: 17:30 at -04:00 is 21:30 UTC, which gives the same
        // 5:30pm.
        QTest::newRow("a device without daylight saving: AST")
            << QByteArray("America/Phoenix") << 240 << july << "2026-07-04T13:00:00Z"
            << "2026-07-11T17:30:00-04:00" << QStringList{"Jul 4", "9:00am", "AST"}
            << QStringList{"Jul 11", "5:30pm", "AST"};
        // Half-hour offsets have to work too: 13:00 less 5:30 is 7:30am, and midnight UTC on 5
        // July falls back to 6:30pm on 4 July. With no name for the offset, the label is built
        // from its hours and minutes.
        QTest::newRow("330 west is no zone of the table")
            << ny << 330 << july << "2026-07-04T13:00:00-00:00"
            << "2026-07-05T00:00:00-00:00" << QStringList{"Jul 4", "7:30am", "UTC -05:30"}
            << QStringList{"Jul 4", "6:30pm", "UTC -05:30"};
        // A limit of the documents: only today's offset of the wall control is known.
        QTest::newRow("the wall control's other season at today's offset")
            << ny << 240 << july << "2026-12-24T13:00:00-00:00"
            << "2027-01-02T13:00:00-00:00" << QStringList{"Dec 24", "9:00am", "EDT"}
            << QStringList{"Jan 2", "9:00am", "EDT"};
        // With the wall control unknown, the device's zone rules apply per date: 13:00 UTC is
        // 8:00am EST in December but 9:00am EDT in July. The row above gives 9:00am for the same
        // December moment.
        QTest::newRow("device's zone: each date with its own season")
            << ny << -1 << july << "2026-12-24T13:00:00-00:00"
            << "2027-07-02T13:00:00-00:00" << QStringList{"Dec 24", "8:00am", "EST"}
            << QStringList{"Jul 2", "9:00am", "EDT"};
        // 04:00 UTC is hour 0 in New York and has to read 12, not 0; 16:05 UTC is 12:05 there and
        // takes pm.
        QTest::newRow("midnight and noon")
            << ny << -1 << july << "2026-07-04T04:00:00-00:00"
            << "2026-07-04T16:05:00-00:00" << QStringList{"Jul 4", "12:00am", "EDT"}
            << QStringList{"Jul 4", "12:05pm", "EDT"};
        QTest::newRow("dates that do not parse")
            << ny << -1 << july << ""
            << "someday" << QStringList{"--", "--", ""} << QStringList{"--", "--", ""};
    }
    void summaryZones()
    {
        QFETCH(QByteArray, deviceZone);
        QFETCH(int, wallControl);
        QFETCH(QDateTime, now);
        QFETCH(QString, vacstart);
        QFETCH(QString, vacend);
        QFETCH(QStringList, leave);
        QFETCH(QStringList, back);
        VacationFixture f(deviceZone);
        QVERIFY(f.startDemo());
        f.setNow(now);
        // The table writes an unknown offset as -1. It becomes nullopt here, and the screen then
        // falls back to the device's zone and uses another caption.
        f.setWallControlOffset(wallControl < 0 ? std::nullopt : std::optional<int>(wallControl));
        f.setConfig({QStringLiteral("vacat=on"), QStringLiteral("vacstart=") + vacstart,
                     QStringLiteral("vacend=") + vacend});
        auto *view = f.push<VacationSummaryView>();
        VacationSummaryDisplay *d = view->display();
        QCOMPARE(d->timezoneLabel()->text(),
                 Texts::content(wallControl < 0 ? QStringLiteral("vacationTimezoneLabelUnknownTarget")
                                                : QStringLiteral("vacationTimezoneLabelKnownTarget")));
        // The list is wrapped in extra parentheses because the preprocessor does not see braces as
        // grouping; without them its commas would split the macro's arguments.
        QCOMPARE((QStringList{d->leaveDateLabel()->text(), d->leaveTimeLabel()->text(),
                              d->leaveTimeZoneLabel()->text()}),
                 leave);
        QCOMPARE((QStringList{d->returnDateLabel()->text(), d->returnTimeLabel()->text(),
                              d->returnTimeZoneLabel()->text()}),
                 back);
        if (QByteArray(QTest::currentDataTag()).startsWith("13:00"))
            Screenshots::save(f.window(), QStringLiteral("VacationSummaryView"));
    }

    void summaryValues_data()
    {
        QTest::addColumn<QStringList>("config");
        QTest::addColumn<QStringList>("shown"); // heat, cool, fan
        // The fan is stored as "off" but shown with the capitalised text for auto. A half degree
        // keeps its decimal, while 26 is shown without one.
        QTest::newRow("Celsius") << QStringList{"cfgem=C", "vacmint=15.5", "vacmaxt=26", "vacfan=off"}
                                 << QStringList{"15.5", "26", content("auto").toUpper()};
        QTest::newRow("Fahrenheit, fan high") << QStringList{"vacmint=60", "vacmaxt=80", "vacfan=high"}
                                              << QStringList{"60", "80", content("high").toUpper()};
        QTest::newRow("empty set points read 0") << QStringList{"vacmint=", "vacmaxt", "vacfan=med"}
                                                 << QStringList{"0", "0", content("med").toUpper()};
    }
    void summaryValues()
    {
        QFETCH(QStringList, config);
        QFETCH(QStringList, shown);
        VacationFixture f;
        QVERIFY(f.startDemo());
        f.setConfig(config);
        VacationSummaryDisplay *d = f.push<VacationSummaryView>()->display();
        QCOMPARE((QStringList{d->heatToLabel()->text(), d->coolToLabel()->text(), d->fanLabel()->text()}),
                 shown);
    }

    void setPointDefaults_data()
    {
        QTest::addColumn<QStringList>("config");
        QTest::addColumn<bool>("toCelsius");     // the units change to Celsius first
        QTest::addColumn<QStringList>("stored"); // vacfan, vacmint, vacmaxt
        QTest::addColumn<QStringList>("shown");
        // Opening the screen is enough to store the defaults: no button is clicked before the
        // configuration is read back. Fahrenheit gets 60 and 80, Celsius 15.5 and 26.5.
        QTest::newRow("all empty, Fahrenheit")
            << QStringList{"vacfan=", "vacmint=", "vacmaxt="} << false << QStringList{"off", "60", "80"}
            << QStringList{content("auto").toUpper(), "60°", "80°"};
        // The two set points are treated as a pair: a cool value of 0 also replaces the usable
        // heat of 62 by 60, while the fan stays low.
        QTest::newRow("62 with 0 resets both")
            << QStringList{"vacfan=low", "vacmint=62", "vacmaxt=0"} << false << QStringList{"low", "60", "80"}
            << QStringList{content("low").toUpper(), "60°", "80°"};
        QTest::newRow("set points kept")
            << QStringList{"vacfan=high", "vacmint=64", "vacmaxt=78"} << false
            << QStringList{"high", "64", "78"} << QStringList{content("high").toUpper(), "64°", "78°"};
        QTest::newRow("all empty, Celsius")
            << QStringList{"cfgem=C", "vacfan", "vacmint", "vacmaxt"} << false
            << QStringList{"off", "15.5", "26.5"} << QStringList{content("auto").toUpper(), "15.5°", "26.5°"};
        // Empty values must not go through the conversion as numbers: 0 °F would become about
        // -17.8 °C, and the screen could no longer tell that the set point was unset.
        QTest::newRow("empty through a change of units")
            << QStringList{"vacmint=", "vacmaxt="} << true << QStringList{"off", "15.5", "26.5"}
            << QStringList{content("auto").toUpper(), "15.5°", "26.5°"};
        // 67.5 is not a value that the Fahrenheit steps land on, yet opening the screen does not
        // round it.
        QTest::newRow("off the list shows as stored")
            << QStringList{"vacmint=67.5", "vacmaxt=77"} << false << QStringList{"off", "67.5", "77"}
            << QStringList{content("auto").toUpper(), "67.5°", "77°"};
    }
    void setPointDefaults()
    {
        QFETCH(QStringList, config);
        QFETCH(bool, toCelsius);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, shown);
        VacationFixture f;
        QVERIFY(f.startDemo());
        f.setConfig(config);
        if (toCelsius) {
            Model::systemData()->convertTemperatures(SD::UNITS_C);
            f.setConfig({QStringLiteral("cfgem=C")});
        }
        auto *view = f.push<VacationSetPointView>();
        QCOMPARE((QStringList{f.config(QStringLiteral("vacfan")), f.config(QStringLiteral("vacmint")),
                              f.config(QStringLiteral("vacmaxt"))}),
                 stored);
        QCOMPARE((QStringList{labelOf(view->fanEditor()), labelOf(view->heatEditor()),
                              labelOf(view->coolEditor())}),
                 shown);
        QCOMPARE(view->selectedEditor(), view->fanEditor());
    }

    void setPointSteps_data()
    {
        QTest::addColumn<QString>("heat");
        QTest::addColumn<QString>("cool");
        QTest::addColumn<QString>("steps");      // editor h/c/f and +/- pairs
        QTest::addColumn<QStringList>("stored"); // vacmint, vacmaxt, vacfan
        // With a dead band of 2, heat 79 needs the cool at 81 or more, so the step moves the cool
        // from 80 to 81 along with it.
        QTest::newRow("heat 79 with cool 80 raises the cool") << "78"
                                                              << "80"
                                                              << "h+" << QStringList{"79", "81", "off"};
        // Heat 89 would need cool 91, above the top of 90, so the whole step is refused and both
        // values stay.
        QTest::newRow("heat 89 with cool 90 stays 88/90") << "88"
                                                          << "90"
                                                          << "h+" << QStringList{"88", "90", "off"};
        // The same from the other side: cool 51 would need heat 49, below the bottom of 50.
        QTest::newRow("cool 51 with heat 50 gives 50/52") << "50"
                                                          << "52"
                                                          << "c-" << QStringList{"50", "52", "off"};
        QTest::newRow("heat stops at 50") << "50"
                                          << "70"
                                          << "h-" << QStringList{"50", "70", "off"};
        QTest::newRow("cool stops at 90") << "70"
                                          << "90"
                                          << "c+" << QStringList{"70", "90", "off"};
        QTest::newRow("the fan wraps from high to auto") << "60"
                                                         << "80"
                                                         << "f-f-f-f-" << QStringList{"60", "80", "off"};
        QTest::newRow("fan up is low") << "60"
                                       << "80"
                                       << "f+" << QStringList{"60", "80", "low"};
        // From 67.5 the step goes to the next whole degree, 68, and not by a full degree to 68.5.
        QTest::newRow("off the list steps onto it") << "67.5"
                                                    << "80"
                                                    << "h+" << QStringList{"68", "80", "off"};
    }
    void setPointSteps()
    {
        QFETCH(QString, heat);
        QFETCH(QString, cool);
        QFETCH(QString, steps);
        QFETCH(QStringList, stored);
        VacationFixture f;
        QVERIFY(f.startDemo());
        f.setConfig({QStringLiteral("cfgdead=2"), QStringLiteral("vacfan=off"),
                     QStringLiteral("vacmint=") + heat, QStringLiteral("vacmaxt=") + cool});
        auto *view = f.push<VacationSetPointView>();
        // Steps are read two characters at a time, editor and then direction, so "f-f-f-f-" is
        // four clicks down on the fan. A letter other than h or c means the fan, and a single
        // character left at the end is ignored.
        for (int i = 0; i + 1 < steps.size(); i += 2) {
            SetPointEditor *editor = steps.at(i) == QLatin1Char('h')   ? view->heatEditor()
                                     : steps.at(i) == QLatin1Char('c') ? view->coolEditor()
                                                                       : view->fanEditor();
            ScreenFrame::click(editor->setPointButton());
            ScreenFrame::click(steps.at(i + 1) == QLatin1Char('+') ? editor->setPointUpButton()
                                                                   : editor->setPointDownButton());
        }
        QCOMPARE((QStringList{f.config(QStringLiteral("vacmint")), f.config(QStringLiteral("vacmaxt")),
                              f.config(QStringLiteral("vacfan"))}),
                 stored);
        // The labels are checked besides the stored values, since a step on one editor can change
        // the other: after the heat step to 79 the cool label has to read 81° too.
        QCOMPARE(labelOf(view->heatEditor()), stored.at(0) + QStringLiteral("°"));
        QCOMPARE(labelOf(view->coolEditor()), stored.at(1) + QStringLiteral("°"));
    }

    void humidityEntry_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("shown");
        // The entry is hidden at 10.21 and shown at 10.22. The last row shows it with the lower
        // number 01.21, so that limit does not hold for the other model text.
        QTest::newRow("ZEL 10.21") << "QTMX570284-10.21.0" << false;
        QTest::newRow("ZEL 10.22") << "QTMX570284-10.22.0" << true;
        QTest::newRow("VARN") << "QTMX570391-01.21" << true;
    }
    void humidityEntry()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, shown);
        VacationFixture f;
        QVERIFY(f.startDemo());
        DocumentEdit::setSystemText(QStringLiteral("profile/firmware"), firmware);
        auto *view = f.push<VacationSetPointView>();
        QCOMPARE(view->humidityGroup()->isVisible(), shown);
        Screenshots::save(f.window(), shown ? QStringLiteral("VacationSetPointView")
                                            : QStringLiteral("VacationSetPointView_legacy"));
        if (!shown)
            return;
        ScreenFrame::click(view->humidityButton());
        auto *menu = f.top<HumidityMenuView>();
        QVERIFY(menu);
        // The flag asks the humidity menu not to return to the first screen when it closes, which
        // fits the check below that Done leads back to the set points with the planning still
        // open. The data pointer is tested first in the same expression, so a null one fails the
        // test instead of crashing it.
        QVERIFY(menu->data() && menu->data()->avoidPopToFirst());
        QCOMPARE(menu->titleLabel()->text(), content("vacationProfilesTitle1"));
        // Done closes only the humidity menu.
        ScreenFrame::click(menu->doneButton());
        QVERIFY(f.top<VacationSetPointView>());
    }
};

QTEST_MAIN(tst_VacationScreens)
#include "tst_VacationScreens.moc"
