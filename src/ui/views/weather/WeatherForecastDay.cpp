/*
 * Lays out one forecast tile and keeps its labels and picture in step with an optional view model.
 * The constructor creates the child widgets and ends with refresh(), which draws the empty state
 * because no data has been set yet. After that setData() is the way in: it stores the model,
 * refreshes the tile and emits dataChanged().
 */
#include "WeatherForecastDay.h"

#include "components/VectorImage.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/weather/WeatherTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Creates a label with an object name and a style name, owned by the given parent. Plain text
// format keeps Qt from reading markup in the text.
QLabel *label(const QString &name, const QString &style, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(l, style);
    return l;
}
} // namespace

WeatherForecastDay::WeatherForecastDay(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WeatherForecastDay"));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    StyleSheet::setStyleName(this, QStringLiteral("forecastDay"));

    m_dayName = label(QStringLiteral("dayName"), QStringLiteral("forecastDayName"), this);
    m_dayName->setAlignment(Qt::AlignCenter);
    m_icon = new VectorImage(this);
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setScaleMode(VectorImage::SCALE_LETTERBOX);
    m_icon->setFixedSize(64, 64);
    m_pop = label(QStringLiteral("pop"), QStringLiteral("forecastChance"), this);
    m_pop->setAlignment(Qt::AlignCenter);
    // Keeps its line when hidden, so the tiles' temperatures stay level.
    QSizePolicy keep = m_pop->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_pop->setSizePolicy(keep);
    m_highLabel = label(QStringLiteral("highLabel"), QStringLiteral("forecastRangeCaption"), this);
    m_high = label(QStringLiteral("high"), QStringLiteral("forecastRange"), this);
    m_lowLabel = label(QStringLiteral("lowLabel"), QStringLiteral("forecastRangeCaption"), this);
    m_low = label(QStringLiteral("low"), QStringLiteral("forecastRange"), this);
    m_highLabel->setText(Texts::content(QStringLiteral("weather.high")));
    m_lowLabel->setText(Texts::content(QStringLiteral("weather.low")));

    auto *temps = new QGridLayout;
    temps->setHorizontalSpacing(10);
    temps->setVerticalSpacing(2);
    temps->addWidget(m_highLabel, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    temps->addWidget(m_high, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    temps->addWidget(m_lowLabel, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    temps->addWidget(m_low, 1, 1, Qt::AlignRight | Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->setSpacing(4);
    layout->addWidget(m_dayName);
    layout->addWidget(m_icon, 0, Qt::AlignHCenter);
    layout->addWidget(m_pop);
    layout->addSpacing(4);
    layout->addLayout(temps);
    // Has to come last, since refresh() uses the widgets created above and their pointers have no
    // initial value.
    refresh();
}

QSize WeatherForecastDay::sizeHint() const
{
    return {150, 190};
}

void WeatherForecastDay::setData(const WeatherForecastDayViewModel &data)
{
    // Stored before refresh(), which takes its values from m_data. The signal goes out last, so a
    // listener finds the texts already changed; it is emitted even when the new data equals the
    // old.
    m_data = data;
    refresh();
    emit dataChanged();
}

void WeatherForecastDay::refresh()
{
    // The empty state clears the name, the picture and both temperatures and hides the chance of
    // precipitation. The high and low captions stay, as they are set once in the constructor.
    if (!m_data) {
        m_dayName->clear();
        m_icon->setSource(QString());
        m_pop->setVisible(false);
        m_high->clear();
        m_low->clear();
        return;
    }
    m_dayName->setText(m_data->dayName());
    m_icon->setSource(m_data->icon());
    m_pop->setText(WeatherTexts::precipitation(m_data->pop()));
    // Visibility depends on the icon id and not on the chance itself, so a high chance stays
    // hidden if the icon id is outside the range that shows it.
    m_pop->setVisible(WeatherTexts::showsPrecipitation(m_data->iconId()));
    m_high->setText(WeatherTexts::temperature(m_data->high()));
    m_low->setText(WeatherTexts::temperature(m_data->low()));
}
