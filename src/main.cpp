#include "MySolvane.h"
#include "NavigatorScreen.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "views/home/FanView.h"
#include "views/home/HomeView.h"
#include "views/login/LoginView.h"
#include "views/login/LoginViewScrolling.h"
#include "views/menu/MenuView.h"
#include "views/weather/WeatherView.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MySolvane"));
    QApplication::setOrganizationName(QStringLiteral("mySolvane"));

    // Launch parameters: --apiURL <address>, --location <id>, --system <id>.
    QCommandLineParser parser;
    const QCommandLineOption apiUrl(QStringLiteral("apiURL"), QStringLiteral("API address."),
                                    QStringLiteral("url"));
    const QCommandLineOption location(QStringLiteral("location"), QStringLiteral("Location to select."),
                                      QStringLiteral("id"));
    const QCommandLineOption system(QStringLiteral("system"), QStringLiteral("System to select."),
                                    QStringLiteral("id"));
    parser.addOptions({apiUrl, location, system});
    parser.addHelpOption();
    parser.process(app);
    QMap<QString, QString> parameters;
    for (const QCommandLineOption *option : {&apiUrl, &location, &system}) {
        if (parser.isSet(*option))
            parameters.insert(option->names().constFirst(), parser.value(*option));
    }
    Seams::setLaunchParameters(parameters);

    // The screens the application opens by name (see MySolvane.h).
    MySolvane::setScreenFactory(MySolvane::FIRST_SCREEN, ViewNavigator::factory<LoginViewScrolling>());
    MySolvane::setScreenFactory(MySolvane::LOGIN_VIEW, ViewNavigator::factory<LoginView>());
    MySolvane::setScreenFactory(HomeView::MENU_VIEW, ViewNavigator::factory<MenuView>());
    MySolvane::setScreenFactory(HomeView::FAN_VIEW, ViewNavigator::factory<FanView>());
    MySolvane::setScreenFactory(HomeView::WEATHER_VIEW, ViewNavigator::factory<WeatherView>());

    MySolvane window;
    window.show();
    return app.exec();
}
