#pragma once

#include <QList>
#include <QString>
#include <memory>

class MySolvaneSystemData;

// A small system document for rule and screen tests, written so that a test shows the settings it
// depends on: profile and configuration settings by name, and zones with their activities.
// Defaults: units "F", dead band 2, heat and cool, fan control and zoning on, no zones.
class SystemDocument final {
public:
    struct Activity {
        QString id;
        // A null text leaves the element out; an empty one writes it empty.
        QString htsp;
        QString clsp;
        QString fan;
    };
    struct Zone {
        int id;
        QString name;
        bool enabled = true;
        QList<Activity> activities;
        // Null: no setback element.
        QString setback = QStringLiteral("off");
    };

    SystemDocument();

    // A null text leaves the element out.
    SystemDocument &profile(const QString &name, const QString &text);
    SystemDocument &config(const QString &name, const QString &text);
    SystemDocument &zone(const Zone &zone);
    // Zones 1..count, all enabled, named "Zone n", each with the four activities at
    // 68/74 "off" (home), 62/80 "off" (away), 70/72 "low" (wake), 64/78 "med" (sleep), and "manual".
    SystemDocument &standardZones(const QList<int> &ids);

    QString text() const;
    std::shared_ptr<MySolvaneSystemData> record() const;
    // Makes it Model::systemData().
    void install() const;

private:
    QList<std::pair<QString, QString>> m_profile;
    QList<std::pair<QString, QString>> m_config;
    QList<Zone> m_zones;
};
