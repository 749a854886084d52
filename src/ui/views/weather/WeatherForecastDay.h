#pragma once

#include "viewModels/WeatherForecastDayViewModel.h"

#include <QWidget>
#include <optional>

class QLabel;
class VectorImage;

// One day tile of the weather screen: the day's abbreviation, its picture, the chance of
// precipitation and the high and low temperature.
class WeatherForecastDay final : public QWidget {
    Q_OBJECT
public:
    explicit WeatherForecastDay(QWidget *parent = nullptr);

    const std::optional<WeatherForecastDayViewModel> &data() const { return m_data; }
    // Takes a copy of the view model; the tile's texts and picture follow.
    void setData(const WeatherForecastDayViewModel &data);

    QLabel *dayName() const { return m_dayName; }
    VectorImage *icon() const { return m_icon; }
    QLabel *pop() const { return m_pop; }
    QLabel *highLabel() const { return m_highLabel; }
    QLabel *high() const { return m_high; }
    QLabel *lowLabel() const { return m_lowLabel; }
    QLabel *low() const { return m_low; }

    QSize sizeHint() const override;

signals:
    void dataChanged();

private:
    void refresh();

    std::optional<WeatherForecastDayViewModel> m_data;
    QLabel *m_dayName;
    VectorImage *m_icon;
    QLabel *m_pop;
    QLabel *m_highLabel;
    QLabel *m_high;
    QLabel *m_lowLabel;
    QLabel *m_low;
};
