/*
 * Opens the room-sensor screens in a ScreenFrame and checks them against four records in Model:
 * system configuration, sensor configuration, sensor status and sensor profile. Tests prepare
 * these records before opening a view, either by editing the XML in place or by setting a
 * replacement record. The grid takes up a later status record when its timer fires, which fire()
 * triggers without waiting. The setup screens write into the sensor configuration, and the tests
 * then follow Save or Cancel to see what remains there. Small helpers flatten grid lines and list
 * rows into strings, so that a whole screen can be compared at once.
 */
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/FilteredTextField.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SelectorRow.h"
#include "components/SetPointEditor.h"
#include "components/SetPointGraph.h"
#include "components/SetPointGraphSegment.h"
#include "components/SkinnableButton.h"
#include "components/TwoColumnListItemRenderer.h"
#include "components/UpdateStableDataGrid.h"
#include "data/Model.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSensorProfileData.h"
#include "data/MySolvaneSensorStatusData.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "viewModels/SensorsMenuItems.h"
#include "viewModels/WirelessSensorConfigMenuViewModel.h"
#include "views/sensors/SensorsBatteryOptimizationView.h"
#include "views/sensors/SensorsControlSetupFavoriteView.h"
#include "views/sensors/SensorsControlSetupView.h"
#include "views/sensors/SensorsMenuView.h"
#include "views/sensors/SensorsStatusTableModel.h"
#include "views/sensors/SensorsStatusView.h"
#include "views/sensors/WirelessSensorConfigMenuData.h"
#include "views/sensors/WirelessSensorConfigMenuView.h"
#include "views/sensors/WirelessSensorNameView.h"
#include "views/status/StatusRefreshTimer.h"
#include "xml/XmlUtil.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

// The room-sensor screens over the demo documents: the sensor grid (its lines, headers, colours,
// scroll keeping and taps), the battery optimisation, the temperature-control setup with its
// favourite list, and a wireless sensor's settings and name. In demo mode every load and save ends
// at once.
namespace {

using Grid = SensorsStatusGrid;

// The arguments fill the places in texts such as the settings title, which takes the sensor's
// name. A missing text ends the run, because two empty strings would otherwise compare as equal.
QString content(const QString &key, const QStringList &args = {})
{
    const QString text = Texts::content(key, args);
    if (text.isEmpty())
        qFatal("no English text for %s", qPrintable(key));
    return text;
}

// Reads from the record Model holds at that moment, so it shows what a view has written. A sensor
// configuration has to be set, as its root is used without a check.
QString configText(const QString &element)
{
    return XmlUtil::childText(Model::sensorConfigData()->root(), element);
}

// Emits the timer's signal by name through the meta-object, because timeout is a private signal
// that outside code can't emit directly. The QVERIFY leaves just this helper: a null timer marks
// the test as failed, but the caller carries on.
void fire(QTimer *timer)
{
    QVERIFY(timer);
    QMetaObject::invokeMethod(timer, "timeout");
}

// Group lines get a "# " in front, so a group and a sensor with the same name stay
// distinguishable: a group named Zone 1 becomes "# Zone 1".
QStringList names(const SensorsStatusTableModel *model)
{
    QStringList out;
    for (const Grid::Row &row : model->rows())
        out << (row.isGroupRow() ? QStringLiteral("# ") : QString()) + row.name;
    return out;
}

// Joins both columns with a bar and marks rows that aren't available, for example "Setup|Monitor
// only (off)". One string then covers the label, the value and whether the row can be used.
QStringList rowTexts(MySolvaneList *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        // The cast result is used unchecked, so this helper is meant for lists whose rows are all
        // two-column renderers.
        auto *row = qobject_cast<TwoColumnListItemRenderer *>(list->rendererAt(i));
        texts << row->labelDisplay()->text() + QLatin1Char('|') + row->labelRight()->text() +
                     (row->isAvailable() ? QString() : QStringLiteral(" (off)"));
    }
    return texts;
}

// The demo sensor status with the given wireless sensors in place of its own.
QString statusWithWireless(const QString &sensors)
{
    // Cuts at the start of both tags. With the opening tag at 100 and the closing tag at 300, the
    // result is the first 100 characters, a new opening tag, the given sensors, and everything
    // from 300 on, which still includes the closing tag. Both tags have to be present, and the
    // opening one without attributes, or the search won't find it.
    QString xml = Fixtures::demo(QStringLiteral("sensor_status.xml"));
    const qsizetype from = xml.indexOf(QStringLiteral("<wirelessSensors>"));
    const qsizetype to = xml.indexOf(QStringLiteral("</wirelessSensors>"));
    return xml.left(from) + QStringLiteral("<wirelessSensors>") + sensors + xml.mid(to);
}

} // namespace

// Each test and each data row runs between its own init() and cleanup(). Records replaced or
// edited by one test therefore don't reach the next, and the tests don't depend on their order.
class tst_SensorScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

    // The data is moved on to the pushed view. The result is null when T isn't on top afterwards,
    // as happens with a view that closes itself as soon as it is opened.
    template <typename T> T *open(ScreenFrame &frame, ViewData data = nullptr)
    {
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<T>(), std::move(data));
        return frame.top<T>();
    }
    // Pushed as the sensors menu's unlisted route pushes it.
    template <typename T> T *openRoute(ScreenFrame &frame, int route)
    {
        // Goes through the menu's own route table, so a route that led to a different view would
        // make top() return null and fail the caller's check.
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(SensorsMenuView::routeFactory(route));
        return frame.top<T>();
    }

    static void demo(bool zoning = true)
    {
        // The zoning flag is an edit to the loaded system document, so loading comes first.
        Model::initDemoData();
        DocumentEdit::setSystemText(QStringLiteral("config/cfgzoning"),
                                    zoning ? QStringLiteral("on") : QStringLiteral("off"));
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        TestSupport::resetModel();
        // The clock is pinned before a view is opened, so nothing on the screens depends on when
        // the tests run. cleanup() releases it before the next init() creates another.
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
    }
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    // ---- The sensor grid ----

    void gridShowsTheDemoSensors_data()
    {
        // Zoning changes the header of the name column and the way the lines are grouped, so both
        // are columns of the test data.
        QTest::addColumn<bool>("zoning");
        QTest::addColumn<QString>("nameHeader");
        QTest::addColumn<QString>("firstGroup");
        QTest::newRow("zoned") << true << content(QStringLiteral("sensors.status.header.zoneName"))
                               << QStringLiteral("# Zone 1");
        QTest::newRow("unzoned") << false << content(QStringLiteral("sensors.status.header.systemName"))
                                 << QStringLiteral("# ") +
                                        content(QStringLiteral("sensors.status.groups.homeConditions"));
    }
    void gridShowsTheDemoSensors()
    {
        QFETCH(bool, zoning);
        QFETCH(QString, nameHeader);
        QFETCH(QString, firstGroup);
        demo(zoning);
        ScreenFrame frame;
        auto *view = openRoute<SensorsStatusView>(frame, SensorsMenuItems::SENSORS_STATUS);
        QVERIFY(view);
        QCOMPARE(view->titleLabel()->text(), content(QStringLiteral("sensors.status.title")));
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Sensors Status"));
        QVERIFY(!view->infoButton()->isVisible());
        QCOMPARE(view->currentState(), MySolvaneView::STATE_DEFAULT);
        const SensorsStatusTableModel *model = view->gridModel();
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), nameHeader);
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(),
                 content(QStringLiteral("sensors.status.header.temperature.f")));
        const QStringList shown = names(model);
        if (zoning) {
            // Zone names come from the configuration; monitor only is not needed by the demo.
            QCOMPARE(shown.first(), QStringLiteral("# ") + Model::systemData()->getZoneName(1));
        } else {
            QCOMPARE(shown.first(), firstGroup);
        }
        // Every sensor of the demo status is listed once: wall control, smart, two remote, two wireless.
        int sensors = 0;
        // Group lines count as 0 and sensors as 1, giving 1 + 1 + 2 + 2 = 6. A sensor listed under
        // two groups would raise the sum to 7, which a check for single names wouldn't notice.
        for (const Grid::Row &row : model->rows())
            sensors += row.isGroupRow() ? 0 : 1;
        QCOMPARE(sensors, 6);
        QVERIFY(shown.contains(content(QStringLiteral("sensors.status.typeName.wallControl"))));
        QVERIFY(shown.contains(QStringLiteral("Sensor 1")));
        // Each line is a row of the one grid, 39 high.
        QCOMPARE(view->grid()->model()->rowCount(), int(model->rows().size()));
        QCOMPARE(view->grid()->rowHeight(0), ItemRenderer::ROW_HEIGHT);
        Screenshots::save(frame.window(), QStringLiteral("SensorsStatusView_") + QTest::currentDataTag());
    }

    void gridWithoutStatusSaysSoAndShowsLaterRecordsAtTheTick()
    {
        demo();
        // Held so that the same record can come back after the grid has been opened without one.
        const auto status = Model::sensorStatusData();
        Model::setSensorStatusData(nullptr);
        ScreenFrame frame;
        auto *view = open<SensorsStatusView>(frame);
        // The message takes the form of a group line, so the grid isn't empty and the line can't
        // be mistaken for a sensor.
        QCOMPARE(names(view->gridModel()),
                 QStringList{QStringLiteral("# ") + content(QStringLiteral("sensors.status.noData"))});
        Screenshots::save(frame.window(), QStringLiteral("SensorsStatusView_noData"));
        Model::setSensorStatusData(status);
        // The record is already in Model at this point; the tick is what makes the grid rebuild
        // from it. More than one line then means the message has given way to sensors.
        fire(view->timer());
        QVERIFY(view->gridModel()->rowCount() > 1);
    }

    // Units "C": the ".c" header and the reading as written without its trailing zero; an
    // auxiliary alert wins over a low battery in every cell; a missing battery shows the blank text.
    void gridCelsiusAlertAndMissingBattery()
    {
        demo();
        // Units are set before the view opens, because the header and the readings are checked
        // right after its first build.
        DocumentEdit::setSystemText(QStringLiteral("config/cfgem"), QStringLiteral("C"));
        // Sensor 1 combines an auxiliary alert with a low battery to show which one wins. Sensor 2
        // has no battery element at all, which isn't the same as an empty or unknown value.
        Model::setSensorStatusData(std::make_shared<MySolvaneSensorStatusData>(statusWithWireless(
            QStringLiteral("<wirelessSensor id=\"1\"><rt>21.50</rt><rh>40</rh><occ>motion</occ>"
                           "<aux>alert</aux><batt>low</batt></wirelessSensor>"
                           "<wirelessSensor id=\"2\"><rt>20</rt><rh>38</rh><occ>occupied</occ>"
                           "<aux>normal</aux></wirelessSensor>"))));
        ScreenFrame frame;
        auto *view = open<SensorsStatusView>(frame);
        const SensorsStatusTableModel *model = view->gridModel();
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(),
                 content(QStringLiteral("sensors.status.header.temperature.c")));
        // Lines are looked up by name, since their positions depend on the groups above them. The
        // -1 marks a line that wasn't found, and the check after the loop stops the test before
        // such an index is used.
        int alert = -1, noBattery = -1;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->rowAt(row)->name == QStringLiteral("Sensor 1"))
                alert = row;
            if (model->rowAt(row)->name == QStringLiteral("Sensor 2"))
                noBattery = row;
        }
        QVERIFY(alert >= 0 && noBattery >= 0);
        QCOMPARE(model->index(alert, 1).data().toString(), QStringLiteral("21.5"));
        // An alert colours the whole line, so each column is checked, not just the one the alert
        // came from.
        for (int column = 0; column < SensorsStatusTableModel::COLUMN_COUNT; ++column)
            QCOMPARE(model->index(alert, column).data(Qt::ForegroundRole).value<QColor>(),
                     QColor(QRgb(0xFF0000)));
        // The alert takes over the colour alone: the battery column of the red line still has to
        // say that the battery is low.
        QCOMPARE(model->index(alert, 5).data().toString(),
                 content(QStringLiteral("sensors.status.battery.low")));
        QCOMPARE(model->index(noBattery, 5).data().toString(),
                 content(QStringLiteral("sensors.status.blank")));
        // A missing battery is no warning, so the line keeps the normal white.
        QCOMPARE(model->index(noBattery, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(QRgb(0xFFFFFF)));
        Screenshots::save(frame.window(), QStringLiteral("SensorsStatusView_celsiusAlert"));
    }

    // Scrolled to the middle of a long list, the rebuild of the tick leaves the grid where it was.
    void gridKeepsItsPlaceAcrossTheTick()
    {
        demo();
        QString sensors;
        // The first arg() fills the id and the second the last digit of the reading: id 1 gives
        // 71, id 10 gives 70 and id 11 gives 71 again. Readings thus repeat every ten sensors.
        for (int id = 1; id <= 40; ++id)
            sensors += QStringLiteral("<wirelessSensor id=\"%1\"><rt>7%2</rt><rh>30</rh><occ>motion</occ>"
                                      "<aux>normal</aux><batt>ok</batt></wirelessSensor>")
                           .arg(id)
                           .arg(id % 10);
        Model::setSensorStatusData(std::make_shared<MySolvaneSensorStatusData>(statusWithWireless(sensors)));
        ScreenFrame frame;
        auto *view = open<SensorsStatusView>(frame);
        // The window has to be really on screen, because the scroll bar gets its range from the
        // laid-out size of the grid.
        frame.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.window()));
        QScrollBar *bar = view->grid()->verticalScrollBar();
        // Layout may finish a little later, so this waits instead of checking once. Forty lines of
        // 39 pixels come to 1560, which leaves plenty to scroll.
        QTRY_VERIFY(bar->maximum() > 400);
        // In the middle, both a jump to the top and a jump to the end would show up as a different
        // value.
        const int middle = bar->maximum() / 2;
        bar->setValue(middle);
        QCOMPARE(view->grid()->rememberedScrollPosition(), middle);
        // A reading changes: the tick rebuilds every line.
        Model::setSensorStatusData(std::make_shared<MySolvaneSensorStatusData>(statusWithWireless(
            sensors.replace(QStringLiteral("<rt>71</rt>"), QStringLiteral("<rt>66</rt>")))));
        // By now the four sensors that read 71 (ids 1, 11, 21 and 31) read 66, so the tick has new
        // content to show and can't pass by leaving the grid alone.
        fire(view->timer());
        // Restoring the position may be left to the event loop, so the queued events have to run
        // before the bar is compared. The check that no restore is pending makes sure the value is
        // final.
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), middle);
        QVERIFY(!view->grid()->isRestorePending());
        Screenshots::save(frame.window(), QStringLiteral("SensorsStatusView_scrolled"));
    }

    // A wireless line opens its settings with its id, name and group; other lines do nothing.
    void gridTapOpensTheWirelessSettings()
    {
        demo();
        ScreenFrame frame;
        auto *view = open<SensorsStatusView>(frame);
        frame.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.window()));
        const SensorsStatusTableModel *model = view->gridModel();
        // Picks the first group line, the wall control and Sensor 2 by what they are, so the test
        // doesn't depend on the order of the demo lines.
        int group = -1, wallControl = -1, wireless = -1;
        for (int row = 0; row < model->rowCount(); ++row) {
            const Grid::Row *line = model->rowAt(row);
            if (line->isGroupRow() && group < 0)
                group = row;
            else if (line->sensorType == MySolvaneSensorStatusData::SENSOR_TYPE_WALL_CONTROL)
                wallControl = row;
            else if (line->name == QStringLiteral("Sensor 2"))
                wireless = row;
        }
        UpdateStableDataGrid *grid = view->grid();
        for (const int row : {group, wallControl}) {
            // visualRect() is given in viewport coordinates, so the click has to go to the
            // viewport and not to the grid around it.
            ScreenFrame::click(grid->viewport(), grid->visualRect(model->index(row, 0)).center());
            QCOMPARE(frame.top<SensorsStatusView>(), view);
        }
        // Scrolling has to come before visualRect() is asked, because the rectangle moves with the
        // scroll position and a line outside the visible part couldn't be hit.
        grid->scrollTo(model->index(wireless, 0));
        ScreenFrame::click(grid->viewport(), grid->visualRect(model->index(wireless, 0)).center());
        auto *settings = frame.top<WirelessSensorConfigMenuView>();
        QVERIFY(settings);
        QCOMPARE(settings->titleLabel()->text(),
                 content(QStringLiteral("sensors.wirelessConfig.titleFormat"), {QStringLiteral("Sensor 2")}));
        // Sensor 2 is assigned to zone 4, whose name the zone row shows.
        QCOMPARE(rowTexts(settings->list()).at(1),
                 content(QStringLiteral("sensors.wirelessConfig.label.zone")) + QLatin1Char('|') +
                     Model::systemData()->getZoneName(4));
    }

    // ---- Battery optimisation ----

    void batteryShowsTheStoredLevelOrOneAndWritesOnlyWhenStepped_data()
    {
        // The shown level is a whole number from 1 to 9. Anything else falls back to 1: no
        // element, 0 below the range, 12 above it, and 4.5, which isn't rounded to a neighbour.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("4") << "4" << 4;
        QTest::newRow("missing") << QString() << 1;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("12") << "12" << 1;
        QTest::newRow("4.5") << "4.5" << 1;
    }
    void batteryShowsTheStoredLevelOrOneAndWritesOnlyWhenStepped()
    {
        QFETCH(QString, stored);
        QFETCH(int, shown);
        demo();
        // A pugi node is a handle into its document and not a copy, so the edits below change the
        // record that the view is going to read.
        pugi::xml_node root = Model::sensorConfigData()->root();
        // The null string of the "missing" row stands for no element at all, so the element is
        // removed instead of being given an empty text.
        if (stored.isNull())
            root.remove_child("batteryOpt");
        else
            XmlUtil::setChildText(root, QStringLiteral("batteryOpt"), stored);
        ScreenFrame frame;
        auto *view = openRoute<SensorsBatteryOptimizationView>(frame, SensorsMenuItems::BATTERY_OPTIMIZATION);
        QVERIFY(view);
        QCOMPARE(view->helpID(), QStringLiteral("NEW_ARCHITECTURE-NEW-WIRELESS_SENSOR_BATTERY_SETUP-0"));
        QVERIFY(view->infoButton()->isVisible());
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Wireless Sensor Battery Optimization"));
        QCOMPARE(view->stepper()->selectedValue().toInt(), shown);
        QCOMPARE(view->graph()->level(), shown);
        QVERIFY(!view->stepper()->showsButton());
        // The fallback is for display only: with "12" stored, the stepper shows 1 while the
        // configuration still says "12" and no change is flagged. Merely opening the screen must
        // not alter the setup.
        QCOMPARE(configText(QStringLiteral("batteryOpt")), stored.isNull() ? QString() : stored);
        QVERIFY(!view->viewHasChanges());
        // The picture name has no row name in it, so the five rows would overwrite each other's
        // file; one of them is enough.
        if (QTest::currentDataTag() == QLatin1String("4"))
            Screenshots::save(frame.window(), QStringLiteral("SensorsBatteryOptimizationView"));

        // The step counts from the shown level and not from the stored text: with "12" stored, the
        // screen shows 1 and the tap writes "2".
        ScreenFrame::click(view->stepper()->setPointUpButton());
        QCOMPARE(configText(QStringLiteral("batteryOpt")), QString::number(shown + 1));
        QCOMPARE(view->graph()->level(), shown + 1);
        QVERIFY(view->viewHasChanges());
    }

    // The stepper stops at its ends; a tap there still counts, and Save (demo) clears the flag and closes.
    void batteryStopsAtItsEndsAndSaveCloses()
    {
        demo();
        // 9 is the top level, so the next tap upwards has nowhere to go.
        XmlUtil::setChildText(Model::sensorConfigData()->root(), QStringLiteral("batteryOpt"),
                              QStringLiteral("9"));
        ScreenFrame frame;
        auto *view = open<SensorsBatteryOptimizationView>(frame);
        ScreenFrame::click(view->stepper()->setPointUpButton());
        QCOMPARE(view->stepper()->selectedValue().toInt(), 9);
        // The level is still 9, yet the tap has marked the view as changed. Save therefore runs
        // with changes pending, and the model's flag has to be cleared afterwards.
        QVERIFY(view->viewHasChanges());
        ScreenFrame::click(view->doneButton());
        QVERIFY(frame.top<standin::HomeView>());
        QVERIFY(!Model::sensorsHaveChanges());
        QCOMPARE(configText(QStringLiteral("batteryOpt")), QStringLiteral("9"));
    }

    void batteryWithoutRecordSelectsNoSegment()
    {
        demo();
        // This differs from a record without a level: there, stepper and graph both fall back to
        // 1. With no record at all the stepper still needs a value and shows 1, while the graph
        // stays at 0.
        Model::setSensorConfigData(nullptr);
        ScreenFrame frame;
        auto *view = open<SensorsBatteryOptimizationView>(frame);
        QCOMPARE(view->stepper()->selectedValue().toInt(), 1);
        QCOMPARE(view->graph()->level(), 0);
    }

    // ---- Temperature-control setup ----

    // Select of the remote sensor writes "favorite" and "R"; Cancel on the setup screen then puts
    // the entry back; the favourite list's Cancel writes nothing and shows the stored setup again.
    void favoriteChosenWrittenAndUndoneByCancel()
    {
        demo();
        // Zone 3 starts as "average" with "1" stored as its favourite. Both values differ from
        // what is chosen below, so the undo at the end can be seen in each.
        Model::setZoneIndex(3);
        ScreenFrame frame;
        auto *setup = openRoute<SensorsControlSetupView>(frame, SensorsMenuItems::CONTROL_SETUP);
        QVERIFY(setup);
        QCOMPARE(setup->titleLabel()->text(), content(QStringLiteral("sensors.controlSetup.zoneTitle")));
        QCOMPARE(setup->getAnalyticsData().title(), QStringLiteral("Zone Temperature Control Setup"));
        QCOMPARE(setup->setupGroup()->selectedValue().toString(), QStringLiteral("average"));
        Screenshots::save(frame.window(), QStringLiteral("SensorsControlSetupView"));

        // Choosing favourite opens the list of sensors first, because the setup can't be written
        // before a sensor is known.
        ScreenFrame::click(setup->favoriteButton());
        auto *favorite = frame.top<SensorsControlSetupFavoriteView>();
        QVERIFY(favorite);
        QCOMPARE(favorite->titleLabel()->text(),
                 content(QStringLiteral("sensors.controlSetupFavorite.title")));
        QCOMPARE(favorite->getAnalyticsData().title(),
                 QStringLiteral("Zone Temperature Control Favorite Setup"));
        QCOMPARE(favorite->backButton()->text(), content(QStringLiteral("cancel")));
        // With no row chosen there is nothing to select, so the button stays hidden until a row
        // has been tapped.
        QVERIFY(!favorite->doneButton()->isVisible());
        QCOMPARE(favorite->list()->count(), 1);
        QCOMPARE(favorite->list()->rendererAt(0)->labelDisplay()->text(),
                 content(QStringLiteral("sensors.status.typeName.remote")));
        ScreenFrame::click(favorite->backButton());
        // The setup is fetched from the navigator again after each return, because the earlier
        // pointer need not be the view that is now on top.
        setup = frame.top<SensorsControlSetupView>();
        QVERIFY(setup);
        QCOMPARE(setup->setupGroup()->selectedValue().toString(), QStringLiteral("average"));
        // The radio button had been tapped, but the list was cancelled. The screen and the record
        // both have to say "average", or the two would drift apart.
        QCOMPARE(Model::sensorConfigData()->getZoneConfig(3)->temperatureControlSetup(),
                 QStringLiteral("average"));

        ScreenFrame::click(setup->favoriteButton());
        favorite = frame.top<SensorsControlSetupFavoriteView>();
        ScreenFrame::click(favorite->list()->rendererAt(0));
        QVERIFY(favorite->doneButton()->isVisible());
        QCOMPARE(favorite->doneButton()->text(), content(QStringLiteral("select")));
        Screenshots::save(frame.window(), QStringLiteral("SensorsControlSetupFavoriteView"));
        ScreenFrame::click(favorite->doneButton());
        setup = frame.top<SensorsControlSetupView>();
        QVERIFY(setup);
        QCOMPARE(setup->setupGroup()->selectedValue().toString(), QStringLiteral("favorite"));
        // The favourite is stored as a short code for the sensor and not as the label shown in the
        // list; the remote sensor's code is "R".
        QCOMPARE(Model::sensorConfigData()->getZoneConfig(3)->favorite(), QStringLiteral("R"));
        QVERIFY(setup->viewHasChanges());

        // Cancel has to return to the values from before the first visit to the list, although the
        // screen was left and shown again twice since then. Taking the state afresh at each return
        // would make "favorite" and "R" the values to go back to.
        ScreenFrame::click(setup->backButton());
        QVERIFY(frame.top<standin::HomeView>());
        QCOMPARE(Model::sensorConfigData()->getZoneConfig(3)->temperatureControlSetup(),
                 QStringLiteral("average"));
        QCOMPARE(Model::sensorConfigData()->getZoneConfig(3)->favorite(), QStringLiteral("1"));
    }

    // Zone 1 offers the wall control's own sensor and the wireless sensor assigned to it (by its
    // configured name); zone 2 its smart sensor. A zone without an entry shows "average", disabled.
    void favoriteListsAndAZoneWithoutEntry()
    {
        demo();
        Model::setZoneIndex(1);
        ScreenFrame frame;
        auto *setup = open<SensorsControlSetupView>(frame);
        ScreenFrame::click(setup->favoriteButton());
        auto *favorite = frame.top<SensorsControlSetupFavoriteView>();
        QStringList labels;
        for (int i = 0; i < favorite->list()->count(); ++i)
            labels << favorite->list()->rendererAt(i)->labelDisplay()->text();
        // The whole list is compared, so both the order and the absence of sensors from other
        // zones are checked.
        QCOMPARE(labels, (QStringList{content(QStringLiteral("sensors.status.typeName.wallControl")),
                                      QStringLiteral("Sensor 1")}));
        ScreenFrame::click(favorite->backButton());
        setup = frame.top<SensorsControlSetupView>();
        // Establishes that the group is usable in a zone with an entry, which gives the disabled
        // state checked for zone 5 its meaning.
        QVERIFY(setup->setupGroup()->isEnabled());

        // Zone 4 has an entry, zone 5 none: step there from 4 after enabling it.
        DocumentEdit::setSystemText(QStringLiteral("config/zones/zone[5]/enabled"), QStringLiteral("on"));
        // The zone is changed in Model while the screen is open, and the next button then has to
        // step from 4. Zone 5 had to be enabled for this, because stepping passes over disabled
        // zones.
        Model::setZoneIndex(4);
        ScreenFrame::click(setup->zoneControls()->nextButton());
        QCOMPARE(Model::zoneIndex(), 5);
        QCOMPARE(setup->setupGroup()->selectedValue().toString(), QStringLiteral("average"));
        // A zone without an entry has no place to store a choice, so "average" is shown but can't
        // be changed.
        QVERIFY(!setup->setupGroup()->isEnabled());
        Screenshots::save(frame.window(), QStringLiteral("SensorsControlSetupView_noEntry"));
    }

    // ---- Wireless sensor settings and name ----

    void wirelessSettingsRows_data()
    {
        QTest::addColumn<int>("id");
        // The group is a variant because it holds either a zone number or the text "monitorOnly".
        QTest::addColumn<QVariant>("group");
        QTest::addColumn<bool>("profiled");
        QTest::addColumn<QStringList>("rows");
        const QString name = content(QStringLiteral("sensors.wirelessConfig.label.name"));
        const QString zone = content(QStringLiteral("sensors.wirelessConfig.label.zone"));
        const QString setup = content(QStringLiteral("sensors.wirelessConfig.label.setup"));
        const QString monitor = content(QStringLiteral("sensors.wirelessConfig.zoneAssignment.monitorOnly"));
        // The expected rows are written the way rowTexts() builds them: label, bar, value, and "
        // (off)" for a row that isn't available.
        QTest::newRow("favourite of zone 1, in the profile")
            << 1 << QVariant(1) << true
            << QStringList{name + "|Sensor 1", zone + "|Zone 1",
                           setup + "|" + content(QStringLiteral("sensors.wirelessConfig.setup.favorite"))};
        // A sensor that only monitors has no part in temperature control, so its setup row repeats
        // the monitor text and is switched off.
        QTest::newRow("monitor only, not in the profile")
            << 2 << QVariant(QStringLiteral("monitorOnly")) << false
            << QStringList{name + "|Sensor 2", zone + "|" + monitor, setup + "|" + monitor + " (off)"};
    }
    void wirelessSettingsRows()
    {
        QFETCH(int, id);
        QFETCH(QVariant, group);
        QFETCH(bool, profiled);
        QFETCH(QStringList, rows);
        demo();
        // An empty profile replaces the demo one, so the sensor can't be found there and the rows
        // that depend on it have to be left out.
        if (!profiled)
            Model::setSensorProfileData(
                std::make_shared<MySolvaneSensorProfileData>(QStringLiteral("<sensorProfile/>")));
        ScreenFrame frame;
        // The view gets its sensor as a view model wrapped in a variant inside the menu data, the
        // same type the view expects when it is opened from elsewhere.
        auto *view = open<WirelessSensorConfigMenuView>(
            frame, std::make_shared<WirelessSensorConfigMenuData>(QVariant::fromValue(
                       WirelessSensorConfigMenuViewModel(id, QStringLiteral("Sensor %1").arg(id), group))));
        QVERIFY(view);
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Wireless Sensor Config"));
        QVERIFY(view->list()->showHighlight());
        const QStringList shown = rowTexts(view->list());
        QCOMPARE(shown.mid(0, 3), rows);
        // Three rows are always expected here; a profile entry adds three more, which makes 6. The
        // first of the added ones is the serial number, shown for information and therefore marked
        // as off.
        QCOMPARE(shown.size(), profiled ? 6 : 3);
        if (profiled) {
            const auto entry = Model::sensorProfileData()->getWirelessSensor(id);
            QCOMPARE(shown.at(3), content(QStringLiteral("sensors.wirelessConfig.label.serial")) + "|" +
                                      entry->serial() + " (off)");
        }
        // The monitor-only setup row does nothing.
        ScreenFrame::click(view->list()->rendererAt(2));
        // One comparison covers both cases. The favourite's setup row opens another screen, so the
        // settings are no longer on top and both sides are false; the monitor-only row does
        // nothing, so both are true.
        QCOMPARE(frame.top<WirelessSensorConfigMenuView>() != nullptr, !profiled);
        Screenshots::save(frame.window(),
                          QStringLiteral("WirelessSensorConfigMenuView_") +
                              (profiled ? QStringLiteral("profile") : QStringLiteral("noProfile")));
    }

    void wirelessSettingsWithoutSensorCloseAtOnce()
    {
        demo();
        ScreenFrame frame;
        // The data holds a plain 3 and not a view model, so the view has no sensor to show and
        // closes by itself. open() returns null in this case, which is why its result is left
        // unused.
        open<WirelessSensorConfigMenuView>(frame,
                                           std::make_shared<WirelessSensorConfigMenuData>(QVariant(3)));
        QVERIFY(frame.top<standin::HomeView>());
    }

    // Save of a new name (cut to 20 characters) writes it, shows it on the settings screen, and
    // posts (demo: clears the flag); Cancel keeps the old name and writes nothing.
    void renameSavesAndCancelKeeps()
    {
        demo();
        ScreenFrame frame;
        auto *settings = open<WirelessSensorConfigMenuView>(
            frame, std::make_shared<WirelessSensorConfigMenuData>(QVariant::fromValue(
                       WirelessSensorConfigMenuViewModel(1, QStringLiteral("Sensor 1"), QVariant(1)))));
        // Row 0 is the name row, as the expected rows of the settings test show.
        ScreenFrame::click(settings->list()->rendererAt(0));
        auto *name = frame.top<WirelessSensorNameView>();
        QVERIFY(name);
        QCOMPARE(name->titleLabel()->text(), content(QStringLiteral("sensors.wirelessName.title")));
        QCOMPARE(name->backButton()->text(), content(QStringLiteral("cancel")));
        QCOMPARE(name->doneButton()->text(), content(QStringLiteral("save")));
        QCOMPARE(name->nameTextInput()->text(), QStringLiteral("Sensor 1"));
        Screenshots::save(frame.window(), QStringLiteral("WirelessSensorNameView"));
        // The field opens with the current name, so without clearing it the typed text would be
        // added to "Sensor 1".
        name->nameTextInput()->input()->clear();
        // The keys go to the inner line edit one at a time, as a user would type them, so the
        // field's own limits apply as they do in use.
        QTest::keyClicks(name->nameTextInput()->input(), QStringLiteral("Nursery"));
        ScreenFrame::click(name->backButton());
        settings = frame.top<WirelessSensorConfigMenuView>();
        QCOMPARE(settings->titleLabel()->text(), QStringLiteral("Sensor 1"));
        // The record is checked as well as the title, because a name written too early could
        // remain there even though the screen shows the old one.
        QCOMPARE(Model::sensorConfigData()->getWirelessSensor(1)->name(), QStringLiteral("Sensor 1"));

        ScreenFrame::click(settings->list()->rendererAt(0));
        name = frame.top<WirelessSensorNameView>();
        name->nameTextInput()->input()->clear();
        // This text has 27 characters. Cutting after 20 drops "w, east" and leaves "Nursery by the
        // windo", so the cut falls inside a word and not at a convenient space.
        QTest::keyClicks(name->nameTextInput()->input(), QStringLiteral("Nursery by the window, east"));
        ScreenFrame::click(name->doneButton());
        settings = frame.top<WirelessSensorConfigMenuView>();
        QVERIFY(settings);
        QCOMPARE(Model::sensorConfigData()->getWirelessSensor(1)->name(),
                 QStringLiteral("Nursery by the windo"));
        // The settings screen was opened with the old name in its data, so the title and the name
        // row have to take the new one after the return.
        QCOMPARE(settings->titleLabel()->text(), QStringLiteral("Nursery by the windo"));
        QCOMPARE(rowTexts(settings->list()).at(0),
                 content(QStringLiteral("sensors.wirelessConfig.label.name")) +
                     QStringLiteral("|Nursery by the windo"));
        QVERIFY(!Model::sensorsHaveChanges());
    }
};

// As the test class is defined in this source file, its moc code is included after it.
QTEST_MAIN(tst_SensorScreens)
#include "tst_SensorScreens.moc"
