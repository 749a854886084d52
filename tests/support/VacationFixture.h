#pragma once

#include "FeatureScreenFrame.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

class NavigatorScreen;

// The set-up of the vacation screen tests: FeatureScreenFrame's (clock pinned, the stand-in home
// screen, demo documents or a started FakeCloud) with the device's time zone pinned too, the wall
// control's zone set through the status's local time, and the vacation elements set by name.
class VacationFixture : public FeatureScreenFrame {
public:
    // The device's zone for the fixture's life (an IANA id).
    explicit VacationFixture(const QByteArray &deviceZone = QByteArrayLiteral("America/New_York"));
    ~VacationFixture();

    // The clock at this UTC moment.
    void setNow(const QDateTime &utc) { clock().set(utc); }
    // The status's local time now at that offset (minutes west of UTC), or without an offset
    // (none: the wall control's zone is unknown). The status cache is rebuilt from it.
    static void setWallControlOffset(std::optional<int> minutesWest);
    // "name=text" edits of the configuration's elements ("vacstart=...", "vacmint" empties it).
    static void setConfig(const QStringList &edits);
    static QString config(const QString &name);
    // A zone's current activity in the status and in the status cache.
    static void setZoneActivity(int zone, const QString &activity);

    // The top screen, once the stack has settled.
    NavigatorScreen *top() { return frame().top(); }
    template <typename T> T *top() { return qobject_cast<T *>(top()); }
};
