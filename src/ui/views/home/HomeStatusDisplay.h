#pragma once

#include <QDateTime>
#include <QString>

// The values of the home screen's status display, read from the model's records at each call:
// status line, indoor temperature, weather summary, occupancy, the features pop-up and the
// disconnection flag. Missing records give the placeholders ("--", hidden parts).
class HomeStatusDisplay {
public:
    // The indoor temperature as FloatingPointLabel shows it, with the gap between its two labels.
    struct IndoorTemp {
        QString text;
        int gap = -5;
        bool operator==(const IndoorTemp &other) const = default;
    };
    // The idle layout's weather group.
    struct Weather {
        // Art of the weather icon; empty when there is no summary.
        QString icon;
        QString message;
        bool messageVisible = false;
        QString outdoorTemp;
        bool outdoorTempVisible = false;
        bool outdoorTempCentered = true;
        QString pop;
        bool popVisible = false;
    };
    // The fan tile of the features pop-up.
    struct FanTile {
        QString caption;
        bool enabled = false;
    };

    // Status line of the status's operating mode, and its colour (0xRRGGBB).
    static QString statusText();
    static quint32 statusColor();

    // The zone's room temperature: unchanged on "F" systems; on "C" systems a number gets one
    // decimal ("21" -> "21.0"). The gap is -20 for "C" and -5 for "F" and for "--".
    static IndoorTemp indoorTemp(const QString &roomTemp, const QString &units);
    static IndoorTemp indoorTemp();

    // "<10%" below 10, else the number and "%".
    static QString formatPrecipitation(int percent);
    static Weather weather();

    // The occupancy art of the selected zone, or "" when the icon does not show.
    static QString occupancyArt();

    static FanTile fanTile();
    // The humidity tile's caption: the zone's humidity and "%".
    static QString humidityCaption();

    // "Mar 25, 1:41p EDT": the status time in device time; "" without a status time.
    static QString statusTimeCaption(const QDateTime &timestamp);
    static QString statusTimeCaption();

    // The status reports the wall control as disconnected (false without a status).
    static bool isDisconnected();
};
