// The sensor grid's rebuild for 60 sensors in 8 zones (grouping, sorting, the model reset and one
// repaint of the grid with its cells), against a model reset and repaint of a bare QTableView with
// the same 60 rows of plain texts. Prints both medians and their ratio (target: at most 2).

#include "components/UpdateStableDataGrid.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSensorStatusData.h"
#include "data/MySolvaneSystemData.h"
#include "skins/BorderlessDataGridSkin.h"
#include "skins/StyleSheet.h"
#include "viewModels/SensorsStatusGrid.h"
#include "views/sensors/SensorsStatusNameGIR.h"
#include "views/sensors/SensorsStatusOccupancyGIR.h"
#include "views/sensors/SensorsStatusTableModel.h"
#include "views/sensors/SensorsStatusValueGIR.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int WARM_UP = 20;
// An odd count gives the median a true middle: index 201 / 2 = 100 has 100 samples on either side.
constexpr int RUNS = 201;
// Counts every sensor in the status document, so the wireless ones are what is left after the wall
// control and two per zone: 60 - 1 - 16 = 43. Raising the zones alone lowers that number.
constexpr int SENSORS = 60;
constexpr int ZONES = 8;

// Takes its own copy to sort and turns nanoseconds into microseconds. The samples must not be
// empty.
double median(std::vector<qint64> samples)
{
    std::sort(samples.begin(), samples.end());
    return double(samples[samples.size() / 2]) / 1000.0;
}

template <typename F> double medianMicroseconds(F &&step)
{
    for (int i = 0; i < WARM_UP; ++i)
        step();
    std::vector<qint64> samples;
    // Reserved up front so that no reallocation happens between the timed steps.
    samples.reserve(RUNS);
    QElapsedTimer timer;
    for (int i = 0; i < RUNS; ++i) {
        // Restarted for each step, so storing the previous sample is not counted.
        timer.start();
        step();
        samples.push_back(timer.nsecsElapsed());
    }
    return median(std::move(samples));
}

// The wall control, a smart and a remote sensor per zone, and wireless sensors for the rest.
QString statusDocument()
{
    QString smart, remote, wireless;
    for (int zone = 1; zone <= ZONES; ++zone) {
        // arg() replaces both markers with the zone, so zone 3 reads 73 here and 63 in the remote
        // sensor below.
        smart += QStringLiteral("<smartSensor zone=\"%1\"><rt>7%1</rt></smartSensor>").arg(zone);
        remote += QStringLiteral("<remoteSensor zone=\"%1\"><rt>6%1</rt></remoteSensor>").arg(zone);
    }
    for (int id = 1; id <= SENSORS - 1 - 2 * ZONES; ++id)
        wireless += QStringLiteral("<wirelessSensor id=\"%1\"><rt>70.5</rt><rh>40</rh><occ>motion</occ>"
                                   "<aux>normal</aux><batt>ok</batt></wirelessSensor>")
                        .arg(id);
    return QStringLiteral("<sensorStatus><wallControl><rt>72</rt><rh>41</rh><occ>occupied</occ></wallControl>"
                          "<smartSensors>%1</smartSensors><remoteSensors>%2</remoteSensors>"
                          "<wirelessSensors>%3</wirelessSensors></sensorStatus>")
        .arg(smart, remote, wireless);
}

// The wireless ids run over the same range as in the status document, so each of those sensors has
// a name and a zone here. Change both loops together.
QString configDocument()
{
    QString wireless, zones;
    for (int id = 1; id <= SENSORS - 1 - 2 * ZONES; ++id)
        wireless +=
            QStringLiteral("<wirelessSensor id=\"%1\"><name>Room %1</name><zoneAssignment>%2</zoneAssignment>"
                           "</wirelessSensor>")
                .arg(id)
                .arg(id % ZONES + 1);
    // The remainder above spreads the sensors over zones 1 to 8: id 7 goes to zone 8 and id 8 to
    // zone 1. With 43 sensors, zones 2 to 4 get six each and the others five.
    for (int zone = 1; zone <= ZONES; ++zone)
        zones += QStringLiteral(
                     "<zone id=\"%1\"><tempControlSetup>favorite</tempControlSetup><favorite>R</favorite>"
                     "</zone>")
                     .arg(zone);
    return QStringLiteral(
               "<sensorConfig><wirelessSensors>%1</wirelessSensors><zones>%2</zones></sensorConfig>")
        .arg(wireless, zones);
}

QString systemDocument()
{
    QString zones;
    for (int zone = 1; zone <= ZONES; ++zone)
        zones += QStringLiteral("<zone id=\"%1\"><name>Zone %1</name><enabled>on</enabled></zone>").arg(zone);
    return QStringLiteral(
               "<system><config><cfgem>F</cfgem><cfgzoning>on</cfgzoning><zones>%1</zones></config>"
               "</system>")
        .arg(zones);
}

// The same number of lines as plain texts.
class PlainModel final : public QAbstractTableModel {
public:
    explicit PlainModel(int rows) : m_rows(rows) {}
    void reset()
    {
        beginResetModel();
        // The counter is part of every cell's text, so each reset gives the view new strings to
        // draw rather than the ones it has just shown.
        ++m_generation;
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A valid parent means a cell, and cells of a flat table have no children.
        return parent.isValid() ? 0 : m_rows;
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : SensorsStatusTableModel::COLUMN_COUNT;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Fonts, colours and alignment stay at the view's defaults, which keeps the baseline to
        // plain text.
        if (role != Qt::DisplayRole)
            return {};
        return QStringLiteral("%1.%2.%3").arg(index.row()).arg(index.column()).arg(m_generation);
    }

private:
    int m_rows;
    int m_generation = 0;
};
} // namespace

int main(int argc, char *argv[])
{
    // Has to come before the QApplication, which picks its platform plugin when constructed. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StyleSheet::applyToApplication();

    const MySolvaneSensorStatusData status(statusDocument());
    const MySolvaneSensorConfigData config(configDocument());
    const MySolvaneSystemData system(systemDocument());
    // The row count for the bare table comes from a real build, so both tables have the same
    // number of lines whatever the grouping makes of the sensors.
    const int lines = int(SensorsStatusGrid::build(&status, &config, &system).size());

    SensorsStatusTableModel model;
    UpdateStableDataGrid grid;
    BorderlessDataGridSkin().dress(&grid);
    grid.setModel(&model);
    // The view does not take ownership of its delegates; the grid is passed as their parent so
    // that it deletes them.
    grid.setItemDelegateForColumn(0, new SensorsStatusNameGIR(&grid));
    grid.setItemDelegateForColumn(3, new SensorsStatusOccupancyGIR(&grid));
    auto *values = new SensorsStatusValueGIR(&grid);
    // One delegate serves these four columns, while columns 0 and 3 have their own.
    for (const int column : {1, 2, 4, 5})
        grid.setItemDelegateForColumn(column, values);
    grid.resize(940, 400);
    grid.show();

    PlainModel plain(lines);
    QTableView bare;
    bare.setModel(&plain);
    // Same size as the grid, so both repaints cover the same area of window.
    bare.resize(940, 400);
    bare.show();
    // Painting happens only once both windows are on screen.
    if (!QTest::qWaitForWindowExposed(&grid) || !QTest::qWaitForWindowExposed(&bare))
        return 1;

    const double rebuild = medianMicroseconds([&] {
        // The rows are built afresh in every step, so grouping and sorting are timed along with
        // the reset.
        model.setRows(SensorsStatusGrid::build(&status, &config, &system));
        // repaint() draws before it returns, whereas update() would only queue the work and leave
        // it outside the sample.
        grid.viewport()->repaint();
    });
    const double reset = medianMicroseconds([&] {
        plain.reset();
        bare.viewport()->repaint();
    });
    std::printf(
        "sensor grid rebuild (%d lines): %.1f us; bare table reset and repaint: %.1f us; ratio %.2f\n", lines,
        rebuild, reset, rebuild / reset);
    return 0;
}
