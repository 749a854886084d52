#pragma once

#include "views/MySolvaneView.h"

#include <QList>

class QLabel;
class VectorImage;
class WeatherForecastDay;

// The weather at the location's postal code: the outdoor temperature the wall control measures,
// today's forecast with its picture, five day tiles, the time of the last update and the postal
// code. Read-only; it reads the model once, when it is made. Without a usable forecast only the
// error text shows.
class WeatherView final : public MySolvaneView {
    Q_OBJECT
public:
    // Today and the five days after it.
    static constexpr int FORECAST_DAYS = 6;

    explicit WeatherView(QWidget *parent = nullptr);

    AnalyticsViewData getAnalyticsData() const override;

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *errorLabel() const { return m_errorLabel; }
    QWidget *weatherGroup() const { return m_weatherGroup; }
    QLabel *currentTemp() const { return m_currentTemp; }
    VectorImage *iconSprite() const { return m_iconSprite; }
    QLabel *statusMessage() const { return m_statusMessage; }
    QLabel *high() const { return m_high; }
    QLabel *low() const { return m_low; }
    QLabel *highLabel() const { return m_highLabel; }
    QLabel *lowLabel() const { return m_lowLabel; }
    QLabel *pop() const { return m_pop; }
    // forecast1 .. forecast5 at 0 .. 4.
    QList<WeatherForecastDay *> forecastDays() const { return m_forecast; }
    QLabel *timestamp() const { return m_timestamp; }
    QLabel *postalCode() const { return m_postalCode; }

protected:
    void init() override;
    void update() override;

private:
    void showError();

    QLabel *m_titleLabel;
    QLabel *m_errorLabel;
    QWidget *m_weatherGroup;
    QLabel *m_currentTemp;
    VectorImage *m_iconSprite;
    QLabel *m_statusMessage;
    QLabel *m_high;
    QLabel *m_low;
    QLabel *m_highLabel;
    QLabel *m_lowLabel;
    QLabel *m_pop;
    QList<WeatherForecastDay *> m_forecast;
    QLabel *m_timestamp;
    QLabel *m_postalCode;
};
