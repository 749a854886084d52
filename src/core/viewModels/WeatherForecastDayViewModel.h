#pragma once

#include "dom/Temperature.h"

#include <QString>

// What one forecast tile shows. low and high are in the system's preferred units; icon is the
// day's picture (day art).
class WeatherForecastDayViewModel {
public:
    WeatherForecastDayViewModel(QString dayName, Temperature low, Temperature high, QString icon, int iconId,
                                int pop);

    const QString &dayName() const { return m_dayName; }
    void setDayName(const QString &value) { m_dayName = value; }
    const Temperature &low() const { return m_low; }
    void setLow(const Temperature &value) { m_low = value; }
    const Temperature &high() const { return m_high; }
    void setHigh(const Temperature &value) { m_high = value; }
    const QString &icon() const { return m_icon; }
    void setIcon(const QString &value) { m_icon = value; }
    int iconId() const { return m_iconId; }
    void setIconId(int value) { m_iconId = value; }
    int pop() const { return m_pop; }
    void setPop(int value) { m_pop = value; }

private:
    QString m_dayName;
    Temperature m_low;
    Temperature m_high;
    QString m_icon;
    int m_iconId;
    int m_pop;
};
