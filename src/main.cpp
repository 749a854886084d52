/*
 * Starts the program: it names the application, reads the launch parameters, hands them to Seams,
 * then shows the main window and runs the event loop, whose result becomes the exit code.
 */
#include "BuildSettings.h"
#include "MySolvane.h"
#include "Seams.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MySolvane"));
    QApplication::setOrganizationName(QStringLiteral("mySolvane"));
    QApplication::setApplicationVersion(QString::fromLatin1(BuildSettings::applicationVersion));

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
    // Ends the program here on --help or an unknown option, so no window is built then.
    parser.process(app);
    QMap<QString, QString> parameters;
    for (const QCommandLineOption *option : {&apiUrl, &location, &system}) {
        // Unset options stay out of the map; "--location 12" adds "location" with "12".
        if (parser.isSet(*option))
            parameters.insert(option->names().constFirst(), parser.value(*option));
    }
    // Set before the window exists, as its constructor already runs Model::init().
    Seams::setLaunchParameters(parameters);

    MySolvane window;
    window.show();
    return app.exec();
}
