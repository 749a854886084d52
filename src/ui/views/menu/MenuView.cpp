#include "MenuView.h"

#include "MySolvane.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "net/MySolvaneSession.h"
#include "text/Texts.h"
#include "utils/VersionUtil.h"
#include "views/login/LoginViewBase.h"
#include "views/menu/MenuItemList.h"
#include "views/menu/MenuItemRenderer.h"
#include "views/weather/WeatherView.h"

#include <QFrame>
#include <QHash>
#include <QVBoxLayout>

namespace {

// The screens the menu opens. A feature that is not built yet has no entry, and its item shows
// disabled; a new screen joins with one line here.
QHash<int, ScreenFactory> &featureScreens()
{
    static QHash<int, ScreenFactory> screens = {
        {MenuView::MENU_WEATHER, ViewNavigator::factory<WeatherView>()},
    };
    return screens;
}

// What a hold on an item opens (only the service item has one).
QHash<int, ScreenFactory> &hiddenFeatureScreens()
{
    static QHash<int, ScreenFactory> screens;
    return screens;
}

int state(bool enabled)
{
    return enabled ? MenuItem::ENABLED : MenuItem::DISABLED;
}

} // namespace

MenuView::MenuView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("MenuView"));
    setTitle(QStringLiteral("Menu"));
    setHelpID(QStringLiteral("MENU-MUS-0-0"));

    m_root = new QWidget;
    m_root->setObjectName(QStringLiteral("menuContent"));
    auto *layout = new QVBoxLayout(m_root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_separator = new QFrame;
    m_separator->setObjectName(QStringLiteral("separator"));
    m_separator->setFixedHeight(1);
    m_separator->setStyleSheet(QStringLiteral("QFrame { background-color: #2E3A47; border: none; }"));
    m_list = new MenuItemList;
    layout->addWidget(m_separator);
    layout->addWidget(m_list, 1);
    setContent({m_root});
}

MenuView::Gates MenuView::getGates(const MySolvaneSystemData *system)
{
    static const MySolvaneSystemData empty;
    const MySolvaneSystemData &s = system ? *system : empty;
    Gates gates;
    gates.programmingEnabled = s.programmingEnabled();
    gates.smallPackagedProduct = s.isSmallPackagedProduct();
    gates.energyEnabled =
        !(s.oduType().toLower() == MySolvaneSystemData::ODU_TYPE_GEOHP && !s.ewtSensorPresent());
    const Firmware firmware = s.firmware();
    gates.showsHeatSource = VersionUtil::isVarnOrPostQ4_2013Zel(firmware);
    gates.heatSourceEnabled = s.getHeatSourceCount() > 1;
    gates.zoningEnabled = s.zoningEnabled();
    const QString brand = s.brand();
    gates.showsSensors = firmware.platform() == Firmware::PLATFORM_VARN &&
                         (brand == Model::BRAND_HALVERN || brand == Model::BRAND_TOLMEK);
    gates.utilityEventEnabled = s.utilityEventEnabled();
    return gates;
}

MenuItem MenuView::getMenuItem(int id, const QString &icon, const QString &disabledIcon, const QString &label,
                               int state)
{
    return MenuItem(id, icon, disabledIcon, label, state);
}

QList<MenuItem> MenuView::getMenuItems(const Gates &gates, const QString &buildBrand)
{
    QString serviceIcon = QStringLiteral("menu_service_urvo");
    if (buildBrand == Model::BRAND_HALVERN)
        serviceIcon = QStringLiteral("menu_service_halvern");
    else if (buildBrand == Model::BRAND_TOLMEK)
        serviceIcon = QStringLiteral("menu_service_tolmek");

    QList<MenuItem> items;
    items << getMenuItem(MENU_ACTIVITIES, QStringLiteral("menu_activities"),
                         QStringLiteral("menu_activities_disabled"),
                         Texts::content(QStringLiteral("menu.item.activities")), MenuItem::ENABLED);
    items << getMenuItem(
        MENU_SCHEDULES, QStringLiteral("menu_schedules"), QStringLiteral("menu_schedules_disabled"),
        Texts::content(QStringLiteral("menu.item.schedules")), state(gates.programmingEnabled));
    items << getMenuItem(
        MENU_VACATION, QStringLiteral("menu_vacation"), QStringLiteral("menu_vacation_disabled"),
        Texts::content(QStringLiteral("menu.item.vacation")), state(gates.programmingEnabled));
    items << getMenuItem(MENU_REMINDERS, QStringLiteral("menu_reminders"),
                         QStringLiteral("menu_reminders_disabled"),
                         Texts::content(QStringLiteral("menu.item.reminders")), MenuItem::ENABLED);
    items << getMenuItem(MENU_STATUS, QStringLiteral("menu_status"), QStringLiteral("menu_status_disabled"),
                         Texts::content(QStringLiteral("menu.item.status")), MenuItem::ENABLED);
    items << getMenuItem(MENU_DISPLAY, QStringLiteral("menu_display"),
                         QStringLiteral("menu_display_disabled"),
                         Texts::content(QStringLiteral("menu.item.display")), MenuItem::ENABLED);
    if (!gates.smallPackagedProduct)
        items << getMenuItem(MENU_ENERGY, QStringLiteral("menu_energy"),
                             QStringLiteral("menu_energy_disabled"),
                             Texts::content(QStringLiteral("menu.item.energy")), state(gates.energyEnabled));
    items << getMenuItem(MENU_SERVICE, serviceIcon, QString(),
                         Texts::content(QStringLiteral("menu.item.service")), MenuItem::ENABLED);
    if (gates.showsHeatSource)
        items << getMenuItem(
            MENU_HEAT_SOURCE, QStringLiteral("menu_heatSource"), QStringLiteral("menu_heatSource_disabled"),
            Texts::content(QStringLiteral("menu.item.heatSource")), state(gates.heatSourceEnabled));
    items << getMenuItem(MENU_ZONE_NAMES, QStringLiteral("menu_zoneNames"),
                         QStringLiteral("menu_zoneNames_disabled"),
                         Texts::content(QStringLiteral("menu.item.zoneNames")), state(gates.zoningEnabled));
    items << getMenuItem(MENU_WEATHER, QStringLiteral("menu_weather"),
                         QStringLiteral("menu_weather_disabled"),
                         Texts::content(QStringLiteral("menu.item.weather")), MenuItem::ENABLED);
    if (gates.showsSensors)
        items << getMenuItem(MENU_SENSORS, QStringLiteral("menu_sensors"),
                             QStringLiteral("menu_sensors_disabled"),
                             Texts::content(QStringLiteral("menu.item.sensors")), MenuItem::ENABLED);
    if (gates.utilityEventEnabled)
        items << getMenuItem(MENU_UTILITY_EVENTS, QStringLiteral("menu_utilityEvents"),
                             QStringLiteral("menu_utilityEvents_disabled"),
                             Texts::content(QStringLiteral("menu.item.utilityEvents")), MenuItem::ENABLED);
    items << getMenuItem(MENU_LOGOUT, QStringLiteral("menu_logout"), QString(),
                         Texts::content(QStringLiteral("menu.item.logout")), MenuItem::ENABLED);
    items << getMenuItem(MENU_ABOUT, QStringLiteral("menu_about"), QString(),
                         Texts::content(QStringLiteral("menu.item.about")), MenuItem::ENABLED);
    return items;
}

ScreenFactory MenuView::featureScreen(int id)
{
    return featureScreens().value(id);
}

void MenuView::setFeatureScreen(int id, ScreenFactory factory)
{
    if (factory)
        featureScreens().emplace(id, std::move(factory));
    else
        featureScreens().remove(id);
}

ScreenFactory MenuView::hiddenFeatureScreen(int id)
{
    return hiddenFeatureScreens().value(id);
}

void MenuView::setHiddenFeatureScreen(int id, ScreenFactory factory)
{
    if (factory)
        hiddenFeatureScreens().emplace(id, std::move(factory));
    else
        hiddenFeatureScreens().remove(id);
}

AnalyticsViewData MenuView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Menu"));
}

void MenuView::init()
{
    MySolvaneView::init();
    QList<MenuItem> items = getMenuItems(getGates(Model::systemData().get()), Seams::buildBrand());
    // An item whose screen is not built yet cannot be used.
    for (MenuItem &item : items) {
        const bool available = item.id() == MENU_LOGOUT || featureScreen(item.id());
        if (!available && !item.disabled())
            item = getMenuItem(item.id(), item.icon(), item.disabledIcon(), item.label(), MenuItem::DISABLED);
    }
    m_list->setDataProvider(items);
    connect(m_list, &MenuItemList::regularFeatureActivated, this,
            [this](const MenuItem &item, MenuItemRenderer *) { itemClicked(item); });
    connect(m_list, &MenuItemList::hiddenFeatureActivated, this,
            [this](const MenuItem &item, MenuItemRenderer *) { hiddenFeatureActivated(item); });
}

void MenuView::itemClicked(const MenuItem &item)
{
    // A release after a hold that already opened another screen is not a tap on the menu.
    if (item.disabled() || !isActiveScreen() || !navigator())
        return;
    if (item.id() == MENU_LOGOUT) {
        logout();
        return;
    }
    if (ScreenFactory factory = featureScreen(item.id()))
        navigator()->pushView(factory);
}

void MenuView::hiddenFeatureActivated(const MenuItem &item)
{
    if (item.id() != MENU_SERVICE || item.disabled() || !isActiveScreen() || !navigator())
        return;
    if (ScreenFactory factory = hiddenFeatureScreen(item.id()))
        navigator()->pushView(factory);
}

void MenuView::logout()
{
    if (!Model::demoMode()) {
        MySolvaneSession::instance()->logout();
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, QString());
        Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, QString());
        Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("false"));
    }
    ViewNavigator *nav = navigator();
    const ScreenFactory factory = MySolvane::screenFactory(MySolvane::FIRST_SCREEN);
    if (!nav || !factory)
        return;
    nav->popToFirstView(ViewNavigator::Transition::None);
    nav->replaceView(factory, LoginViewBase::preventAutoLogonData(), ViewNavigator::Transition::SlideRight);
}
