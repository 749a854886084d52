#include "MySolvaneScreens.h"

#include "MySolvane.h"
#include "ViewNavigator.h"
#include "views/home/FanView.h"
#include "views/home/HomeView.h"
#include "views/login/LoginView.h"
#include "views/login/LoginViewScrolling.h"
#include "views/menu/MenuView.h"
#include "views/weather/WeatherView.h"

void MySolvaneScreens::registerAll()
{
    MySolvane::setScreenFactory(MySolvane::FIRST_SCREEN, ViewNavigator::factory<LoginViewScrolling>());
    MySolvane::setScreenFactory(MySolvane::LOGIN_VIEW, ViewNavigator::factory<LoginView>());
    MySolvane::setScreenFactory(HomeView::MENU_VIEW, ViewNavigator::factory<MenuView>());
    MySolvane::setScreenFactory(HomeView::FAN_VIEW, ViewNavigator::factory<FanView>());
    MySolvane::setScreenFactory(HomeView::WEATHER_VIEW, ViewNavigator::factory<WeatherView>());
}
