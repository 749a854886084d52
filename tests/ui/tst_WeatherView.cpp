/*
 * Tests the weather screen by filling the static Model with documents, opening the view on top of
 * a home view and comparing the texts, pictures and visibility it ends up with. The forecast comes
 * from XML built in code, so each expected label can be traced to one number in that XML. A test
 * sets its system, status and weather documents before it opens the view, because the checks are
 * about what the view shows on entry. The Model is shared by the tests and is therefore reset
 * before and after each of them.
 */
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "data/MySolvaneWeatherData.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "views/weather/WeatherForecastDay.h"
#include "views/weather/WeatherView.h"

#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

namespace {

struct Day {
    // Goes into the id attribute, from which the tiles take their short weekday name; an unknown
    // word leaves that name empty.
    QString id;
    int min;
    int max;
    int statusId;
    int pop;
};

// A weather document whose forecast holds the given days (Fahrenheit).
QString weatherDocument(const QList<Day> &days)
{
    QString xml = QStringLiteral("<weather><weather_status><status_id>14</status_id></weather_status>"
                                 "<weather_forecast><timestamp>2024-05-17T20:05:00Z</timestamp>");
    for (const Day &d : days) {
        // arg() replaces every occurrence of the lowest marker left, so the id fills both places
        // of %1, and the numbers then go to %2 up to %5 in order. An id holding a percent marker
        // of its own would upset that order.
        xml +=
            QStringLiteral("<day id=\"%1\"><min_temp units=\"f\">%2</min_temp><max_temp units=\"f\">%3"
                           "</max_temp><status_id>%4</status_id><status_message>Message %1</status_message>"
                           "<pop>%5</pop></day>")
                .arg(d.id)
                .arg(d.min)
                .arg(d.max)
                .arg(d.statusId)
                .arg(d.pop);
    }
    return xml + QStringLiteral("</weather_forecast></weather>");
}

// Friday is today and the other five become the tiles. Each day has its own high and low, one
// degree above the day before, so a tile that reads the wrong day shows a wrong number.
QList<Day> sixDays()
{
    return {{"Friday", 50, 64, 12, 10}, {"Saturday", 51, 65, 8, 74}, {"Sunday", 52, 66, 14, 0},
            {"Monday", 53, 67, 1, 9},   {"Tuesday", 54, 68, 11, 40}, {"Wednesday", 55, 69, 10, 10}};
}

// Replaces both the system and the status document in the Model, so anything a test changes in
// them must be set after this call.
void loadSystem(const QString &units = QStringLiteral("F"), bool withOat = true)
{
    auto system = std::make_shared<MySolvaneSystemData>(Fixtures::demo("system.xml"));
    system->setCfgem(units);
    Model::setSystemData(system);
    QString status = Fixtures::demo("status.xml");
    // Takes out the whole element and not just its text, so the status has no outdoor temperature
    // at all.
    if (!withOat)
        status.remove(QRegularExpression(QStringLiteral("<oat>[^<]*</oat>")));
    Model::setSystemStatusData(std::make_shared<MySolvaneSystemStatusData>(status));
}

} // namespace

class tst_WeatherView : public QObject {
    Q_OBJECT

    WeatherView *open(ScreenFrame &frame)
    {
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<WeatherView>());
        return frame.top<WeatherView>();
    }

    // Not the opposite of showsError(): a screen caught half way, with forecast and error both
    // visible, fails both checks. isVisible() also needs every parent widget to be shown.
    static bool showsWeather(WeatherView *view)
    {
        return view->weatherGroup()->isVisible() && view->titleLabel()->isVisible() &&
               !view->errorLabel()->isVisible();
    }
    static bool showsError(WeatherView *view)
    {
        return !view->weatherGroup()->isVisible() && !view->titleLabel()->isVisible() &&
               view->errorLabel()->isVisible() && !view->errorLabel()->text().isEmpty();
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    // Qt Test runs this before each test function and again for each data row, so no row sees the
    // documents of the one before.
    void init() { TestSupport::resetModel(); }
    void cleanup() { TestSupport::resetModel(); }

    void demoForecastStartsToday()
    {
        // Friday 17 May 2024, 20:05 on the device (UTC).
        FakeClock clock(QDateTime(QDate(2024, 5, 17), QTime(20, 5), QTimeZone::utc()));
        // The clock above is declared before the frame, so it is destroyed after it and stays in
        // force for the whole life of the view.
        Model::initDemoData();
        ScreenFrame frame;
        WeatherView *view = open(frame);
        QVERIFY(view);
        QVERIFY(showsWeather(view));
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Weather"));
        QVERIFY(view->getAnalyticsData().parameters().isEmpty());
        QCOMPARE(view->helpID(), QStringLiteral("WEATHER-WCS-0-0"));
        QVERIFY(view->infoButton()->isVisible());

        QCOMPARE(view->timestamp()->text(), QStringLiteral("Updated fri 08:05pm"));
        QStringList names;
        for (WeatherForecastDay *tile : view->forecastDays())
            names << tile->dayName()->text();
        // Five names for six days: Friday is today and fills the main part of the screen, so the
        // tiles begin with Saturday.
        QCOMPARE(names, (QStringList{"sat", "sun", "mon", "tue", "wed"}));
        // Today's picture and text come from the first forecast day, the temperature from the status.
        QCOMPARE(view->statusMessage()->text(), QStringLiteral("Partly cloudy"));
        // Only the beginning is compared; what follows the last underscore is left open here.
        QVERIFY(view->iconSprite()->source().startsWith(QStringLiteral("weather_partlyCloudy_")));
        QCOMPARE(view->currentTemp()->text(), QStringLiteral("65\u00B0"));
        QCOMPARE(view->high()->text(), QStringLiteral("64\u00B0"));
        QCOMPARE(view->low()->text(), QStringLiteral("43\u00B0"));
        Screenshots::save(frame.window(), QStringLiteral("WeatherView_demo"));
    }

    void forecastValues()
    {
        loadSystem();
        Model::systemData()->setWeatherPostalCode(QStringLiteral("30301"));
        Model::setWeatherData(std::make_shared<MySolvaneWeatherData>(weatherDocument(sixDays())));
        ScreenFrame frame;
        WeatherView *view = open(frame);
        QVERIFY(showsWeather(view));
        QCOMPARE(view->postalCode()->text(), QStringLiteral("Postal code 30301"));
        const QList<WeatherForecastDay *> tiles = view->forecastDays();
        QCOMPARE(tiles.size(), 5);

        // Today (icon 12, partly cloudy): no precipitation text.
        QVERIFY(!view->pop()->isVisible());
        // Tiles: {icon, pop} -> shown text, or hidden. Pictures are always day art.
        const struct {
            // Counts from 0 over the tiles, so tile 0 is the second day of the document.
            int tile;
            bool shown;
            // Compared for hidden labels too, since the text is filled in whether or not it is
            // shown.
            QString text;
            QString icon;
        } cases[] = {
            {0, true, "74%", "weather_rain"},          // 8, 74
            {1, false, "<10%", "weather_clear_day"},   // 14 hides it
            {2, true, "<10%", "weather_thunderStorm"}, // 1, 9
            {3, false, "40%", "weather_cloudy"},       // 11 hides it
            {4, true, "10%", "weather_fog"},           // 10, 10
        };
        // A chance of 9 reads "<10%" and one of 10 reads "10%", so the change lies between them.
        // Whether the label is visible depends on the icon number and not on the chance: 40 with
        // icon 11 is hidden, while 9 with icon 1 is shown.
        for (const auto &c : cases) {
            WeatherForecastDay *tile = tiles.at(c.tile);
            QCOMPARE(tile->pop()->isVisible(), c.shown);
            QCOMPARE(tile->pop()->text(), c.text);
            QCOMPARE(tile->icon()->source(), c.icon);
        }
        QCOMPARE(tiles.at(0)->dayName()->text(), QStringLiteral("sat"));
        QCOMPARE(tiles.at(0)->high()->text(), QStringLiteral("65\u00B0"));
        QCOMPARE(tiles.at(0)->low()->text(), QStringLiteral("51\u00B0"));
        QCOMPARE(tiles.at(0)->highLabel()->text(), QStringLiteral("High"));
        QCOMPARE(tiles.at(0)->lowLabel()->text(), QStringLiteral("Low"));
    }

    void celsiusSystemConvertsForDisplay()
    {
        loadSystem(QStringLiteral("C"));
        Model::setWeatherData(std::make_shared<MySolvaneWeatherData>(weatherDocument(sixDays())));
        ScreenFrame frame;
        WeatherView *view = open(frame);
        // 64 F is 17.78 C and 65 F is 18.33 C. To the nearest half degree these give 18 and 18.5;
        // rounding to whole degrees would make both 18.
        QCOMPARE(view->high()->text(), QStringLiteral("18\u00B0"));                         // 64 F
        QCOMPARE(view->forecastDays().at(0)->high()->text(), QStringLiteral("18.5\u00B0")); // 65 F
        // The status's outdoor temperature is Fahrenheit whatever the system's units: 65 F.
        QCOMPARE(view->currentTemp()->text(), QStringLiteral("18.5\u00B0"));
        // Only for display: the status document keeps its Fahrenheit value.
        QCOMPARE(Model::systemStatusData()->oat(), 65.0);
    }

    void missingValues()
    {
        loadSystem(QStringLiteral("F"), false);
        QList<Day> days = sixDays();
        // Index 2 in the document is tile 1. Only its name is lost, and its high of 66 must still
        // appear.
        days[2].id = QStringLiteral("Someday");
        Model::setWeatherData(std::make_shared<MySolvaneWeatherData>(weatherDocument(days)));
        ScreenFrame frame;
        WeatherView *view = open(frame);
        QVERIFY(showsWeather(view));
        QCOMPARE(view->currentTemp()->text(), QStringLiteral("--\u00B0"));
        // No postal code in the configuration and no location document.
        QCOMPARE(view->postalCode()->text(), QString());
        QCOMPARE(view->high()->text(), QStringLiteral("64\u00B0"));
        QCOMPARE(view->forecastDays().at(1)->dayName()->text(), QString());
        QCOMPARE(view->forecastDays().at(1)->high()->text(), QStringLiteral("66\u00B0"));
    }

    void errorWithoutAUsableForecast_data()
    {
        // -1 stands for a document without a forecast element, which is a different case from
        // having no weather record in the Model.
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("record");
        QTest::addColumn<bool>("error");
        QTest::newRow("no weather record") << 6 << false << true;
        QTest::newRow("no forecast element") << -1 << true << true;
        QTest::newRow("five days") << 5 << true << true;
        QTest::newRow("six days") << 6 << true << false;
        // Six days are needed, today and five tiles. With seven the last tile must still be
        // Wednesday, so the extra Thursday is left out.
        QTest::newRow("seven days: first six") << 7 << true << false;
    }
    void errorWithoutAUsableForecast()
    {
        QFETCH(int, days);
        QFETCH(bool, record);
        QFETCH(bool, error);
        loadSystem();
        QList<Day> list = sixDays();
        list.append({"Thursday", 60, 90, 8, 50});
        if (record) {
            const QString xml = days < 0 ? QStringLiteral("<weather><weather_status/></weather>")
                                         : weatherDocument(list.mid(0, days));
            // Skipped for the row without a record, where the Model keeps the empty state that
            // init() left.
            Model::setWeatherData(std::make_shared<MySolvaneWeatherData>(xml));
        }
        ScreenFrame frame;
        WeatherView *view = open(frame);
        // Both helpers are compared, so a row fails if the two parts of the screen are visible
        // together or both missing.
        QCOMPARE(showsError(view), error);
        QCOMPARE(showsWeather(view), !error);
        if (!error)
            QCOMPARE(view->forecastDays().at(4)->dayName()->text(), QStringLiteral("wed"));
        if (error && !record)
            Screenshots::save(frame.window(), QStringLiteral("WeatherView_error"));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(tst_WeatherView)
#include "tst_WeatherView.moc"
