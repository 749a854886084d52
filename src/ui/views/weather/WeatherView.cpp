/*
 * Builds the weather screen once and fills it from the model's weather, postal code and system
 * status. The constructor creates the widgets and hides the title, the weather group and the error
 * text; init() sets the fixed texts. update() then either fills and shows the title and the group,
 * or calls showError(), so the error and the weather are not shown together. Forecast temperatures
 * pass through preferred() before WeatherTexts formats them.
 */
#include "WeatherView.h"

#include "components/VectorImage.h"
#include "data/Model.h"
#include "data/MySolvaneSystemStatusData.h"
#include "data/MySolvaneWeatherData.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "utils/DateUtil.h"
#include "utils/TemperatureUtil.h"
#include "utils/WeatherUtil.h"
#include "viewModels/WeatherForecastDayViewModel.h"
#include "views/weather/WeatherForecastDay.h"
#include "views/weather/WeatherTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>

namespace {

QLabel *label(const QString &name, const QString &style)
{
    auto *l = new QLabel;
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(l, style);
    return l;
}

Temperature preferred(const Temperature &t)
{
    return TemperatureUtil::convertToPreferred(t);
}

} // namespace

WeatherView::WeatherView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("WeatherView"));
    setTitle(QStringLiteral("Weather"));
    setHelpID(QStringLiteral("WEATHER-WCS-0-0"));

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("weatherContent"));
    auto *rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins(28, 8, 28, 12);
    rootLayout->setSpacing(10);

    m_titleLabel = label(QStringLiteral("titleLabel"), QStringLiteral("weatherTitle"));
    m_errorLabel = label(QStringLiteral("errorLabel"), QStringLiteral("weatherError"));
    m_errorLabel->setAlignment(Qt::AlignCenter);
    m_errorLabel->setWordWrap(true);

    m_weatherGroup = new QWidget;
    m_weatherGroup->setObjectName(QStringLiteral("weatherGroup"));
    auto *group = new QVBoxLayout(m_weatherGroup);
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(12);

    // Today: picture, outdoor temperature and condition, high and low.
    auto *today = new QWidget;
    today->setObjectName(QStringLiteral("today"));
    StyleSheet::setStyleName(today, QStringLiteral("weatherToday"));
    today->setAttribute(Qt::WA_StyledBackground);
    // With a fixed height and a fixed vertical policy the panel does not grow with the screen;
    // spare height goes to the stretch further down in the group.
    today->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    today->setFixedHeight(150);
    auto *todayLayout = new QHBoxLayout(today);
    todayLayout->setContentsMargins(24, 14, 32, 14);
    todayLayout->setSpacing(20);
    m_iconSprite = new VectorImage;
    m_iconSprite->setObjectName(QStringLiteral("iconSprite"));
    m_iconSprite->setScaleMode(VectorImage::SCALE_LETTERBOX);
    m_iconSprite->setFixedSize(124, 124);
    m_currentTemp = label(QStringLiteral("currentTemp"), QStringLiteral("weatherCurrentTemp"));
    m_statusMessage = label(QStringLiteral("statusMessage"), QStringLiteral("weatherCondition"));
    m_pop = label(QStringLiteral("pop"), QStringLiteral("weatherChance"));
    auto *now = new QVBoxLayout;
    now->setSpacing(0);
    now->addStretch(1);
    now->addWidget(m_currentTemp);
    now->addWidget(m_statusMessage);
    now->addWidget(m_pop);
    now->addStretch(1);
    m_highLabel = label(QStringLiteral("highLabel"), QStringLiteral("weatherRangeCaption"));
    m_lowLabel = label(QStringLiteral("lowLabel"), QStringLiteral("weatherRangeCaption"));
    m_high = label(QStringLiteral("high"), QStringLiteral("weatherRange"));
    m_low = label(QStringLiteral("low"), QStringLiteral("weatherRange"));
    auto *range = new QGridLayout;
    range->setHorizontalSpacing(16);
    range->setVerticalSpacing(10);
    range->addWidget(m_highLabel, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    range->addWidget(m_high, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    range->addWidget(m_lowLabel, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    range->addWidget(m_low, 1, 1, Qt::AlignRight | Qt::AlignVCenter);
    todayLayout->addWidget(m_iconSprite, 0, Qt::AlignVCenter);
    todayLayout->addLayout(now, 1);
    auto *rangeColumn = new QVBoxLayout;
    rangeColumn->addStretch(1);
    rangeColumn->addLayout(range);
    rangeColumn->addStretch(1);
    todayLayout->addLayout(rangeColumn);

    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(12);
    // Starts at 1 because day 0 is today's panel. Five tiles result, forecast1 to forecast5, held
    // in m_forecast at 0 to 4.
    for (int i = 1; i < FORECAST_DAYS; ++i) {
        auto *tile = new WeatherForecastDay;
        tile->setObjectName(QStringLiteral("forecast%1").arg(i));
        tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tiles->addWidget(tile);
        m_forecast.append(tile);
    }

    m_timestamp = label(QStringLiteral("timestamp"), QStringLiteral("weatherFootnote"));
    m_postalCode = label(QStringLiteral("postalCode"), QStringLiteral("weatherFootnote"));
    auto *footer = new QHBoxLayout;
    footer->addWidget(m_timestamp);
    footer->addStretch(1);
    footer->addWidget(m_postalCode);

    // The labels and tiles were made without a parent. They get one when their layout becomes part
    // of a layout set on a widget, so each nested layout has to be added here or its widgets would
    // stay outside the window.
    group->addWidget(today);
    group->addLayout(tiles);
    // Takes the spare height, which keeps the footer at the bottom and the tiles close under
    // today's panel.
    group->addStretch(1);
    group->addLayout(footer);

    rootLayout->addWidget(m_titleLabel);
    rootLayout->addWidget(m_weatherGroup, 1);
    // The group and the error text share the same stretch factor. A hidden widget takes no room in
    // the layout, so whichever is shown fills the screen.
    rootLayout->addWidget(m_errorLabel, 1);
    m_titleLabel->hide();
    m_weatherGroup->hide();
    m_errorLabel->hide();
    setContent({root});
}

AnalyticsViewData WeatherView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Weather"));
}

void WeatherView::init()
{
    MySolvaneView::init();
    m_titleLabel->setText(Texts::content(QStringLiteral("weather.title")));
    m_errorLabel->setText(Texts::content(QStringLiteral("weather.error")));
    m_highLabel->setText(Texts::content(QStringLiteral("weather.high")));
    m_lowLabel->setText(Texts::content(QStringLiteral("weather.low")));
}

void WeatherView::showError()
{
    // Hides the title as well, which leaves the error text alone. The labels in the group keep
    // their old texts; a later successful update() overwrites them before the group is shown.
    m_titleLabel->hide();
    m_weatherGroup->hide();
    m_errorLabel->show();
}

// Checks that the data is complete before touching a label, then fills the footer, today's panel
// and the tiles, and switches the visible parts last.
void WeatherView::update()
{
    const std::shared_ptr<MySolvaneWeatherData> weather = Model::weatherData();
    if (!weather) {
        showError();
        return;
    }
    const std::optional<Forecast> forecast = weather->getForecast();
    // Items 0 to 5 are read below, so six days are needed. With five, the error text appears
    // instead of a partly filled screen.
    if (!forecast || forecast->days().length() < FORECAST_DAYS) {
        showError();
        return;
    }

    if (const auto &stamp = forecast->timestamp()) {
        const QDateTime local = stamp->toLocal();
        // Qt counts Monday as 1 and Sunday as 7. The remainder turns Sunday into 0 and leaves
        // Monday to Saturday at 1 to 6.
        const QString day = DateUtil::getDayAbbreviation(local.date().dayOfWeek() % 7).toLower();
        // The C locale keeps the AM/PM text independent of the user's locale, and with AP in the
        // pattern hh counts to 12: 15:05 becomes "03:05pm".
        const QString time = QLocale::c().toString(local.time(), QStringLiteral("hh:mmAP")).toLower();
        m_timestamp->setText(Texts::content(QStringLiteral("weather.lastUpdated"), {day, time}));
    } else {
        m_timestamp->clear();
    }
    const QString postal = Model::weatherPostalCode();
    // Without a postal code the label is emptied, so no caption appears with a gap in it.
    m_postalCode->setText(postal.isEmpty() ? QString()
                                           : Texts::content(QStringLiteral("weather.postal"), {postal}));

    const ForecastDay &today = forecast->days().getItemAt(0);
    m_high->setText(WeatherTexts::temperature(preferred(today.maximum())));
    m_low->setText(WeatherTexts::temperature(preferred(today.minimum())));
    m_pop->setText(WeatherTexts::precipitation(today.pop()));
    // Unlike in the day tiles, a hidden chance gives up its line here, and the stretches around
    // the column centre the remaining two labels.
    m_pop->setVisible(WeatherTexts::showsPrecipitation(today.iconId()));
    const std::shared_ptr<MySolvaneSystemStatusData> status = Model::systemStatusData();
    // A missing status becomes NaN, so it takes the same path as a reading that is not finite.
    const double oat = status ? status->oat() : std::nan("");
    // The reading is taken as Fahrenheit and converted to the preferred unit. The check comes
    // before a Temperature is made, so a missing reading is written as "--°" without going through
    // the conversion.
    m_currentTemp->setText(std::isfinite(oat)
                               ? WeatherTexts::temperature(preferred(Temperature(oat, Temperature::UNITS_F)))
                               : WeatherTexts::temperature(std::nan("")));
    // Today's picture follows isDay(), while the tiles below pass true and so ask for the daytime
    // picture at any hour.
    m_iconSprite->setSource(WeatherUtil::getWeatherIcon(today.iconId(), WeatherUtil::isDay()));
    m_statusMessage->setText(today.message());

    for (int i = 1; i < FORECAST_DAYS; ++i) {
        const ForecastDay &day = forecast->days().getItemAt(i);
        // Forecast item i belongs to tile i - 1: item 1 fills forecast1 at index 0. The minimum is
        // passed before the maximum; both have the same type, so swapping them would compile and
        // exchange high and low.
        m_forecast.at(i - 1)->setData(WeatherForecastDayViewModel(
            DateUtil::getDayAbbreviation(day.dayName()).toLower(), preferred(day.minimum()),
            preferred(day.maximum()), WeatherUtil::getWeatherIcon(day.iconId(), true), day.iconId(),
            day.pop()));
    }

    // Runs after the labels are filled, and also undoes an earlier showError().
    m_errorLabel->hide();
    m_titleLabel->show();
    m_weatherGroup->show();
}
