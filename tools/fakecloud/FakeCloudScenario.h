#pragma once

#include <QString>
#include <QStringList>

class FakeCloud;

// The default scenario of the fake cloud, made from the templates in scenarios/ (Qt resources
// ":/fakecloud/scenarios/..."). The demo account holds three locations:
//   101 "Home"     (postal 30301): systems 1001 "Main Floor" and 1002 "Upstairs"
//   102 "Cabin"    (postal 80424): system 2001 "Cabin"
//   103 "Workshop" (postal 30302): no system
// Every system has its system, status, energy, utility-event, unit-status and sensor documents,
// a configuration post route (systemPath(id) + "/config"), and post routes for its utility event
// ("/utility_events/<id>") and its sensor configuration. Firmware: 1001 of the newer platform,
// 1002 of the older one at 11.40, 2001 of the older one below 8.0.0. The system documents have
// ETags; the others have none. Every Atom link is an absolute link on DEMO_HOST.
class FakeCloudScenario {
public:
    static constexpr const char *DEMO_HOST = "https://demo.invalid";

    static void installDefault(FakeCloud &cloud);

    // Paths of the default scenario.
    static QString userPath();      // "/users/demo@example.com"
    static QString locationsPath(); // userPath() + "/locations"
    static QString locationPath(const QString &locationId);
    static QString systemPath(const QString &systemId);
    static QString configPath(const QString &systemId);
    static QString utilityEventPath(const QString &systemId);
    static QString weatherPath(const QString &postal);
    static QStringList systemIds();   // "1001", "1002", "2001"
    static QStringList locationIds(); // "101", "102", "103"

    // A dealer-search answer listing three dealers, for FakeCloud::setDealerLocatorAnswer (the
    // default scenario's answer lists two).
    static QString threeDealersAnswer();

    // A scenario template with its @NAME@ placeholders replaced (names without the @).
    static QString fromTemplate(const QString &file, const QList<QPair<QString, QString>> &values);
};
