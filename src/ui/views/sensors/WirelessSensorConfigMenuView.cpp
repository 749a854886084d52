/*
 * Shows the settings of one wireless sensor as menu rows. init takes the sensor from the screen
 * data, or pops the screen when there is none, and applies a name that the name screen handed
 * back. update has WirelessSensorSettings work out the details and turns them into menu rows,
 * matched by row value. The rows that lead on look up the configuration or zone in Model when
 * tapped, not when drawn. m_sensor is empty until init has found a sensor, so the other methods
 * test it first.
 */
#include "WirelessSensorConfigMenuView.h"

#include "ViewNavigator.h"
#include "components/MySolvaneList.h"
#include "components/TwoColumnListItemRenderer.h"
#include "data/Model.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSensorProfileData.h"
#include "data/MySolvaneSystemData.h"
#include "viewModels/WirelessSensorSettings.h"
#include "views/menu/MenuRows.h"
#include "views/menu/TitledMenuPage.h"
#include "views/sensors/SensorsControlSetupView.h"
#include "views/sensors/WirelessSensorConfigMenuData.h"
#include "views/sensors/WirelessSensorNameData.h"
#include "views/sensors/WirelessSensorNameResult.h"
#include "views/sensors/WirelessSensorNameView.h"

#include <QLabel>

WirelessSensorConfigMenuView::WirelessSensorConfigMenuView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("WirelessSensorConfigMenuView"));
    setTitle(QStringLiteral("Wireless Sensor Config"));

    m_page = new TitledMenuPage(TitledMenuPage::Layout::FullWidth, QStringLiteral("wirelessConfigContent"),
                                QString());
    m_page->list()->setItemRenderer<TwoColumnListItemRenderer>();
    setContent({m_page});

    m_rows = new MenuRows(this, m_page->list());
}

QLabel *WirelessSensorConfigMenuView::titleLabel() const
{
    return m_page->titleLabel();
}

MySolvaneList *WirelessSensorConfigMenuView::list() const
{
    return m_page->list();
}

void WirelessSensorConfigMenuView::init()
{
    MySolvaneView::init();
    const auto data = dataAs<WirelessSensorConfigMenuData>();
    // The type is checked before value(), which would answer a wrong type with a default-made view
    // model instead of an error.
    if (!data || !data->sensor().canConvert<WirelessSensorConfigMenuViewModel>()) {
        if (navigator())
            navigator()->popView();
        // m_sensor is not set on this path, so an update that still comes returns at once.
        return;
    }
    m_sensor = data->sensor().value<WirelessSensorConfigMenuViewModel>();
    // Back from the name screen: the name it closed with.
    if (const auto renamed = returnedAs<WirelessSensorNameResult>()) {
        // The name screen hands back a name after Cancel too; it is then the one the sensor had.
        // m_sensor is renamed first, because the copy put into the data is taken from it.
        m_sensor->setName(renamed->value());
        data->setSensor(QVariant::fromValue(*m_sensor));
    }
}

void WirelessSensorConfigMenuView::update()
{
    if (!m_sensor)
        return;
    m_page->titleLabel()->setText(WirelessSensorSettings::title(*m_sensor));
    // The list need not hold every row value; the lookups below turn a missing one into an empty
    // detail and a disabled row.
    const QList<WirelessSensorSettings::Row> rows =
        WirelessSensorSettings::rows(*m_sensor, Model::sensorConfigData().get(),
                                     Model::sensorProfileData().get(), Model::systemData().get());
    // The pointer leads into the local list, so it must not outlive this call.
    const auto rowAt = [&rows](int value) -> const WirelessSensorSettings::Row * {
        for (const WirelessSensorSettings::Row &row : rows) {
            if (row.value == value)
                return &row;
        }
        return nullptr;
    };
    const auto detail = [&rowAt](int value) {
        const WirelessSensorSettings::Row *row = rowAt(value);
        return row ? row->rightLabel : QString();
    };
    const auto enabled = [&rowAt](int value) {
        const WirelessSensorSettings::Row *row = rowAt(value);
        return row && row->enabled;
    };
    // These answers are worked out now and captured by value below. The row callbacks can run
    // after update has returned, when the list and the lookups that refer to it are gone.
    const bool nameEnabled = enabled(WirelessSensorSettings::ROW_NAME);
    const bool setupEnabled = enabled(WirelessSensorSettings::ROW_SETUP);
    // The serial row stands for all three profile rows: if the list has it, serial, model and
    // address are shown, otherwise none of them.
    const bool profiled = rowAt(WirelessSensorSettings::ROW_SERIAL) != nullptr;
    const auto row = [&detail](const QString &key, int value) {
        return MenuRow(key).value(value).detail(detail(value));
    };
    // Serial, model and address: read from the profile, when it lists the sensor; nothing to choose.
    const auto profileRow = [&row, profiled](const QString &key, int value) {
        return row(key, value).shownWhen([profiled] { return profiled; }).enabledWhen([] { return false; });
    };
    m_rows->setRows({
        row(QStringLiteral("sensors.wirelessConfig.label.name"), WirelessSensorSettings::ROW_NAME)
            .enabledWhen([nameEnabled] { return nameEnabled; })
            .does([this] { openName(); }),
        // Shows the zone; there is nothing to choose behind it.
        row(QStringLiteral("sensors.wirelessConfig.label.zone"), WirelessSensorSettings::ROW_ZONE).does([] {
        }),
        row(QStringLiteral("sensors.wirelessConfig.label.setup"), WirelessSensorSettings::ROW_SETUP)
            .enabledWhen([setupEnabled] { return setupEnabled; })
            .does([this] { openSetup(); }),
        profileRow(QStringLiteral("sensors.wirelessConfig.label.serial"), WirelessSensorSettings::ROW_SERIAL),
        profileRow(QStringLiteral("sensors.wirelessConfig.label.model"), WirelessSensorSettings::ROW_MODEL),
        profileRow(QStringLiteral("sensors.wirelessConfig.label.mac"), WirelessSensorSettings::ROW_MAC),
    });
    // This follows setRows because it depends on the resulting count. A count of 0 is passed on as
    // 1, a count of 6 as 6.
    m_page->fitListTo(std::max(1, m_page->list()->count()));
}

void WirelessSensorConfigMenuView::openName()
{
    // The name screen needs the sensor's configuration entry, which the grid's view model is not,
    // so it is fetched by sensor index. Without a configuration, a sensor or a matching entry the
    // tap does nothing.
    const auto config = Model::sensorConfigData();
    const std::optional<WirelessSensorConfig> entry =
        config && m_sensor ? config->getWirelessSensor(m_sensor->sensorIndex()) : std::nullopt;
    if (!entry || !navigator())
        return;
    navigator()->pushView(ViewNavigator::factory<WirelessSensorNameView>(),
                          std::make_shared<WirelessSensorNameData>(*entry));
}

void WirelessSensorConfigMenuView::openSetup()
{
    // The optional keeps "no zone" apart from zone index 0: the test below asks whether there is a
    // value, so 0 still opens the setup.
    const std::optional<int> zone =
        m_sensor ? WirelessSensorSettings::setupZone(m_sensor->zoneIndex(), Model::systemData().get())
                 : std::nullopt;
    if (!zone || !navigator())
        return;
    // The setup screen is pushed without data, so the zone is passed on as the application's
    // selected zone and must be set before the push. Nothing here sets it back afterwards.
    Model::setZoneIndex(*zone);
    navigator()->pushView(ViewNavigator::factory<SensorsControlSetupView>());
}
