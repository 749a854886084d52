#pragma once

#include "data/MySolvaneData.h"
#include "dom/weather/Forecast.h"
#include "dom/weather/Status.h"

#include <QDateTime>
#include <optional>

// The weather document: current conditions and a forecast for the location's postal code.
// Values are built from the document at every call.
class MySolvaneWeatherData final : public MySolvaneData {
    Q_OBJECT
public:
    inline static const QString PERIOD_DAY = QStringLiteral("day");
    inline static const QString PERIOD_NIGHT = QStringLiteral("night");

    static constexpr int ICON_UNKNOWN = 0;
    static constexpr int ICON_THUNDERSTORMS = 1;
    static constexpr int ICON_SLEET = 2;
    static constexpr int ICON_RAIN_SLEET = 3;
    static constexpr int ICON_WINTRY_MIX = 4;
    static constexpr int ICON_RAIN_SNOW = 5;
    static constexpr int ICON_SNOW = 6;
    static constexpr int ICON_FREEZING_RAIN = 7;
    static constexpr int ICON_RAIN = 8;
    static constexpr int ICON_BLIZZARD = 9;
    static constexpr int ICON_FOG = 10;
    static constexpr int ICON_CLOUDY = 11;
    static constexpr int ICON_PARTLY_CLOUDY = 12;
    static constexpr int ICON_MOSTLY_CLOUDY = 13;
    static constexpr int ICON_CLEAR = 14;

    // With a date, the document's dates are rewritten for it (the demo document): timestamps
    // become the date in UTC, sunrise and sunset 06:00 and 18:00 of its local day, and the
    // forecast days that day and the following ones, named by weekday.
    explicit MySolvaneWeatherData(const QString &text = QString(),
                                  const std::optional<QDateTime> &date = std::nullopt);
    // Over an answer already parsed.
    explicit MySolvaneWeatherData(Parsed parsed);
    // The demo's: a built-in document (parsed without the answer checks) with its dates rewritten
    // for the date as above, written into its text before the one parse.
    static std::shared_ptr<MySolvaneWeatherData> builtIn(const QByteArray &utf8, const QDateTime &date);

    // Null without a weather_status element.
    std::optional<Status> getStatus() const;
    // Null without a weather_forecast element.
    std::optional<Forecast> getForecast() const;

private:
    void rewriteDates(const QDateTime &date);
};
