/*
 * Checks how a weather record is read and how its dates are rewritten to a given moment in the
 * device's time zone. Where a date is given, rewritten() builds the record in two ways and demands
 * equal trees, and the tests then read the result through getStatus, getForecast or the tree
 * itself. Later cases cover loosely written values, missing parts, the choice of icon, and the
 * day-or-night decision. The device zone and the Model are shared by the whole process, so
 * cleanup() puts both back after each test.
 */
#include "data/MySolvaneWeatherData.h"

#include "Seams.h"
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemStatusData.h"
#include "utils/WeatherUtil.h"
#include "xml/XmlUtil.h"

#include <QtTest>
#include <cmath>

namespace {

// A Thursday at noon UTC: Thursday in every time zone the tests run in.
const QDateTime THURSDAY_NOON(QDate(2024, 3, 7), QTime(12, 0), Qt::UTC);

// Wraps the two fragments in a document where both sections are present even when a fragment is
// empty. The fragments go in unescaped, so callers can pass entities, comments and CDATA as they
// stand.
QString weather(const QString &status, const QString &forecast = QString())
{
    return QStringLiteral("<weather><weather_status>") + status +
           QStringLiteral("</weather_status><weather_forecast>") + forecast +
           QStringLiteral("</weather_forecast></weather>");
}

// A missing element gives an empty string, because pugixml's empty nodes can be read without a
// check. A test that expects a text therefore fails on a missing element instead of crashing.
QString text(const MySolvaneWeatherData &data, const char *path)
{
    return QString::fromUtf8(data.root().first_element_by_path(path).text().get());
}

// The demo's record for the date, checked against the same document rewritten in its tree: the
// demo writes its dates into the text before parsing, or into the tree where it cannot.
std::shared_ptr<MySolvaneWeatherData> rewritten(const QString &doc, const QDateTime &date)
{
    // builtIn gets UTF-8 bytes and the constructor gets the string, which leads them to the two
    // ways of rewriting.
    auto demo = MySolvaneWeatherData::builtIn(doc.toUtf8(), date);
    const MySolvaneWeatherData tree(doc, date);
    // The serialised trees are compared, so differences in quoting or entities in the source text
    // do not count, while a differing date, id or element does.
    if (XmlUtil::toString(*demo->xml()) != XmlUtil::toString(*tree.xml())) {
        qWarning().noquote() << "text rewrite:" << XmlUtil::toString(*demo->xml())
                             << "\ntree rewrite:" << XmlUtil::toString(*tree.xml());
        return nullptr;
    }
    // A null result stands for disagreement, so callers must verify the pointer before they read
    // from it.
    return demo;
}

} // namespace

class tst_WeatherData : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, also after a failure, so a
    // zone or Model record set by one case cannot reach the next.
    void cleanup()
    {
        Seams::setDeviceTimeZone(nullptr);
        TestSupport::resetModel();
    }

    void demoDocumentRewrittenForNow()
    {
        const auto demo = rewritten(Fixtures::demo(QStringLiteral("weather.xml")), THURSDAY_NOON);
        QVERIFY(demo);
        const MySolvaneWeatherData &data = *demo;
        // The expected values are worked out from the device zone in force, so the test holds
        // wherever it runs.
        const QDateTime local = THURSDAY_NOON.toTimeZone(Seams::deviceTimeZone());
        // Qt gives the offset in seconds; dividing by 60 turns it into minutes, such as 330 for
        // +05:30 or -300 for -05:00.
        const int east = local.offsetFromUtc() / 60;
        // The sign comes from the total and the digits from absolute values, so -210 gives -03:30.
        // Zero is not above zero and so gives -00:00, the form the records use for UTC.
        const QString zone =
            QString::asprintf("%c%02d:%02d", east > 0 ? '+' : '-', std::abs(east) / 60, std::abs(east) % 60);

        const std::optional<Status> status = data.getStatus();
        QVERIFY(status);
        QCOMPARE(status->iconId(), 14);
        QCOMPARE(status->message(), QStringLiteral("Clear"));
        QCOMPARE(status->temperature().magnitude(), 61.0);
        QCOMPARE(status->temperature().units(), QStringLiteral("F"));
        QVERIFY(!status->isPolarDay() && !status->isPolarNight());
        // The two section timestamps stay in UTC with a Z, while sunrise and sunset are written as
        // 06:00 and 18:00 of the local day with the device's offset.
        QCOMPARE(text(data, "weather_status/timestamp"), QStringLiteral("2024-03-07T12:00:00Z"));
        QCOMPARE(text(data, "weather_forecast/timestamp"), QStringLiteral("2024-03-07T12:00:00Z"));
        QCOMPARE(text(data, "weather_status/sunrise"), QStringLiteral("2024-03-07T06:00:00") + zone);
        QCOMPARE(text(data, "weather_status/sunset"), QStringLiteral("2024-03-07T18:00:00") + zone);
        // Comparing instants as well shows that the written offset is the right one for that local
        // time, not just well formed.
        QCOMPARE(status->sunrise()->toMSecsSinceEpoch(),
                 QDateTime(QDate(2024, 3, 7), QTime(6, 0), Seams::deviceTimeZone()).toMSecsSinceEpoch());

        const std::optional<Forecast> forecast = data.getForecast();
        QVERIFY(forecast);
        QCOMPARE(forecast->timestamp()->toMSecsSinceEpoch(), THURSDAY_NOON.toMSecsSinceEpoch());
        const Tuple<ForecastDay> &days = forecast->days();
        QCOMPARE(days.length(), 6);
        const QStringList names = {"Thursday", "Friday", "Saturday", "Sunday", "Monday", "Tuesday"};
        // The values in these arrays go by position, not by weekday: the document's own first day
        // is a Saturday, and here it comes out as Thursday.
        const int minimum[] = {43, 57, 64, 68, 68, 54};
        const int maximum[] = {64, 73, 73, 82, 82, 81};
        const int icon[] = {12, 12, 14, 14, 12, 8};
        const int pop[] = {10, 10, 10, 7, 12, 74};
        const QStringList messages = {"Partly cloudy", "Partly cloudy", "Clear",
                                      "Clear",         "Partly cloudy", "Rain"};
        for (int k = 0; k < days.length(); ++k) {
            const ForecastDay &day = days.getItemAt(k);
            QCOMPARE(day.dayName(), names.at(k));
            // The day's date at now's local clock time, with the device's offset on that day
            // (New York changes on 10 March).
            const QDateTime when = local.addDays(k);
            // The offset is taken anew for each day. In New York noon UTC is 07:00 local, and for
            // k = 3, 10 March, this gives -240 minutes where the days before gave -300, while the
            // clock stays at 07:00.
            const int dayEast = when.offsetFromUtc() / 60;
            // Finding the day by weekday name also proves that its id was rewritten along with its
            // timestamp.
            QCOMPARE(QString::fromUtf8(data.root()
                                           .child("weather_forecast")
                                           .find_child_by_attribute("day", "id", qPrintable(names.at(k)))
                                           .child("timestamp")
                                           .text()
                                           .get()),
                     QString::asprintf("2024-03-%02dT%02d:%02d:00%c%02d:%02d", 7 + k, when.time().hour(),
                                       when.time().minute(), dayEast > 0 ? '+' : '-', std::abs(dayEast) / 60,
                                       std::abs(dayEast) % 60));
            QCOMPARE(day.minimum().magnitude(), double(minimum[k]));
            QCOMPARE(day.maximum().magnitude(), double(maximum[k]));
            QCOMPARE(day.maximum().units(), QStringLiteral("F"));
            QCOMPARE(day.iconId(), icon[k]);
            QCOMPARE(day.message(), messages.at(k));
            QCOMPARE(day.pop(), pop[k]);
        }
        QVERIFY(days.getItemAt(0).timestamp());
        QCOMPARE(days.getItemAt(0).timestamp()->toLocal().date(), local.date());
    }

    // The demo writes its dates into the document's text where each has one to replace, else into
    // its tree; either way the document comes out the same.
    void textAndTreeRewritesAgree_data()
    {
        QTest::addColumn<QString>("doc");
        const QString day = QStringLiteral("<day id=\"Sunday\"><timestamp>t</timestamp></day>");
        // A scan of the text has to step over the > inside the quoted note, must not take the
        // quoted word id for the attribute, and must accept spaces around the equals sign and
        // single quotes.
        QTest::newRow("id after an attribute holding > and quotes")
            << weather(QStringLiteral("<timestamp>t</timestamp><sunrise>t</sunrise><sunset>t</sunset>"),
                       QStringLiteral("<timestamp>t</timestamp><day note='a>b \"id\"' id = 'x'>"
                                      "<timestamp>t</timestamp></day>"));
        // An entity takes more room in the text than in the parsed value: &#54; is five characters
        // for the single digit 6. The whole source span has to go, or part of the entity would
        // stay behind the new date.
        QTest::newRow("entities in the stamps") << weather(
            QStringLiteral("<timestamp>a&amp;b</timestamp><sunrise>&#54;</sunrise><sunset>t</sunset>"),
            QStringLiteral("<timestamp>t</timestamp>") + day);
        // The comment splits the content into two pieces, a and b. Replacing just one of them
        // would leave the other next to the new date.
        QTest::newRow("a comment in a stamp") << weather(
            QStringLiteral("<timestamp>t</timestamp><sunrise>t</sunrise><sunset>a<!-- c -->b</sunset>"),
            QStringLiteral("<timestamp>t</timestamp>") + day);
        // The sections come in reverse order, both days share one id, and there is no sunset to
        // replace, so neither a fixed order nor unique ids can be relied on.
        QTest::newRow("forecast first, status without sunset")
            << QStringLiteral("<weather><weather_forecast><timestamp>t</timestamp>") + day + day +
                   QStringLiteral("</weather_forecast><weather_status><timestamp>t</timestamp>"
                                  "<sunrise>t</sunrise></weather_status></weather>");
        // The root and the sunrise are in the namespace urn:w, while the status section and its
        // other children are in none. Both ways have to agree on which of these elements they take
        // as their own.
        QTest::newRow("a default namespace") << QStringLiteral(
            "<weather xmlns=\"urn:w\"><weather_status xmlns=\"\"><timestamp>t</timestamp>"
            "<sunrise xmlns=\"urn:w\">t</sunrise><sunset>t</sunset></weather_status></weather>");
        // The CDATA markers belong to the source text but not to the value, so the text rewrite
        // must deal with them too.
        QTest::newRow("CDATA stamp") << weather(
            QStringLiteral("<timestamp><![CDATA[t]]></timestamp><sunrise>t</sunrise><sunset>t</sunset>"));
        // In UTF-8 the mark puts three bytes ahead of the root, which shifts the position of
        // everything after it.
        QTest::newRow("with a byte-order mark")
            << QStringLiteral("\uFEFF") +
                   weather(QStringLiteral("<timestamp>t</timestamp><sunrise>t</sunrise>"
                                          "<sunset>t</sunset>"));
    }
    void textAndTreeRewritesAgree()
    {
        QFETCH(QString, doc);
        Seams::setDeviceTimeZone([] { return QTimeZone("America/New_York"); });
        // rewritten() returns null when the trees differ, so this check is the whole comparison.
        QVERIFY(rewritten(doc, THURSDAY_NOON));
        // This is 01:30 in New York, half an hour before the clocks go forward. The offset at this
        // moment is -05:00, but sunrise at 06:00 on the same day already has -04:00.
        QVERIFY(rewritten(doc, QDateTime(QDate(2017, 3, 12), QTime(6, 30), Qt::UTC)));
    }

    void zoneDesignatorOfTheDevice_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("sunrise");
        QTest::addColumn<QString>("firstDay");
        // UTC is written as -00:00, not +00:00 or Z, since a plus is used for offsets above zero
        // only.
        QTest::newRow("UTC") << QByteArray("UTC") << "2024-03-07T06:00:00-00:00"
                             << "2024-03-07T12:00:00-00:00";
        // Noon UTC plus five and a half hours is 17:30, which the first forecast day shows as its
        // local clock time.
        QTest::newRow("east") << QByteArray("Asia/Kolkata") << "2024-03-07T06:00:00+05:30"
                              << "2024-03-07T17:30:00+05:30";
        QTest::newRow("west") << QByteArray("America/New_York") << "2024-03-07T06:00:00-05:00"
                              << "2024-03-07T07:00:00-05:00";
        // Late evening UTC is already the next day east of UTC.
        QTest::newRow("next local day") << QByteArray("Pacific/Auckland") << "2024-03-08T06:00:00+13:00"
                                        << "2024-03-08T01:00:00+13:00";
    }
    void zoneDesignatorOfTheDevice()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, sunrise);
        QFETCH(QString, firstDay);
        // The zone is captured by value because the seam keeps the function until cleanup(), after
        // this function's variables are gone.
        Seams::setDeviceTimeZone([zone] { return QTimeZone(zone); });
        const QDateTime now =
            zone == "Pacific/Auckland" ? QDateTime(QDate(2024, 3, 7), QTime(12, 0), Qt::UTC) : THURSDAY_NOON;
        // Neither the sunrise nor the days have a text or an id of their own to replace.
        const auto demo =
            rewritten(weather(QStringLiteral("<sunrise/>"), QStringLiteral("<day/><day/>")), now);
        QVERIFY(demo);
        const MySolvaneWeatherData &data = *demo;
        QCOMPARE(text(data, "weather_status/sunrise"), sunrise);
        // child("day") takes the first of the two days, so this is the date of the current local
        // day.
        QCOMPARE(QString::fromUtf8(
                     data.root().child("weather_forecast").child("day").child("timestamp").text().get()),
                 firstDay);
        // Noon UTC on 7 March is 01:00 on 8 March in Auckland at +13:00, so the first day is a
        // Friday there. The weekday has to follow the local date, not the UTC one.
        const QString expectedFirst =
            zone == "Pacific/Auckland" ? QStringLiteral("Friday") : QStringLiteral("Thursday");
        QCOMPARE(data.getForecast()->days().getItemAt(0).dayName(), expectedFirst);
    }

    // Across a clock change each written date carries the device's offset at its own instant, so
    // every forecast day (and the sunrise of the change day) names the local time it says.
    void offsetsAcrossAClockChange_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("sunrise");
        QTest::addColumn<QStringList>("days");
        // Takes its arguments as UTC, so each row has to add the zone's offset to get the local
        // time it expects.
        const auto at = [](int month, int day, int hour, int minute) {
            return QDateTime(QDate(2017, month, day), QTime(hour, minute), Qt::UTC);
        };
        // 17:00 UTC is noon at -05:00. The clocks change early on 12 March, so from the fourth day
        // on noon carries -04:00.
        QTest::newRow("New York") << QByteArray("America/New_York") << at(3, 9, 17, 0)
                                  << "2017-03-09T06:00:00-05:00"
                                  << QStringList{"2017-03-09T12:00:00-05:00", "2017-03-10T12:00:00-05:00",
                                                 "2017-03-11T12:00:00-05:00", "2017-03-12T12:00:00-04:00",
                                                 "2017-03-13T12:00:00-04:00", "2017-03-14T12:00:00-04:00"};
        // 06:30 UTC is 01:30 local, before the change at 02:00, so the first day keeps -05:00.
        // Sunrise at 06:00 falls after the change and takes -04:00, so the offset of the current
        // moment cannot serve for the whole day.
        QTest::newRow("New York, the change day")
            << QByteArray("America/New_York") << at(3, 12, 6, 30) << "2017-03-12T06:00:00-04:00"
            << QStringList{"2017-03-12T01:30:00-05:00", "2017-03-13T01:30:00-04:00",
                           "2017-03-14T01:30:00-04:00", "2017-03-15T01:30:00-04:00",
                           "2017-03-16T01:30:00-04:00", "2017-03-17T01:30:00-04:00"};
        // The same zone, months on: another stretch between its clock changes.
        QTest::newRow("New York in summer")
            << QByteArray("America/New_York") << at(7, 4, 16, 0) << "2017-07-04T06:00:00-04:00"
            << QStringList{"2017-07-04T12:00:00-04:00", "2017-07-05T12:00:00-04:00",
                           "2017-07-06T12:00:00-04:00", "2017-07-07T12:00:00-04:00",
                           "2017-07-08T12:00:00-04:00", "2017-07-09T12:00:00-04:00"};
        // A zone west of UTC with a half hour: 15:30 UTC less 3:30 is noon. The offset of -210
        // minutes has to be split into 3 and 30 without a second minus sign, and it becomes -02:30
        // on 12 March.
        QTest::newRow("St John's") << QByteArray("America/St_Johns") << at(3, 9, 15, 30)
                                   << "2017-03-09T06:00:00-03:30"
                                   << QStringList{"2017-03-09T12:00:00-03:30", "2017-03-10T12:00:00-03:30",
                                                  "2017-03-11T12:00:00-03:30", "2017-03-12T12:00:00-02:30",
                                                  "2017-03-13T12:00:00-02:30", "2017-03-14T12:00:00-02:30"};
        // 22:15 UTC plus 13:45 is noon of the next day, so the list starts on 30 March. Here the
        // clocks go back, on 2 April, and the offset falls to +12:45 while noon stays noon.
        QTest::newRow("Chatham") << QByteArray("Pacific/Chatham") << at(3, 29, 22, 15)
                                 << "2017-03-30T06:00:00+13:45"
                                 << QStringList{"2017-03-30T12:00:00+13:45", "2017-03-31T12:00:00+13:45",
                                                "2017-04-01T12:00:00+13:45", "2017-04-02T12:00:00+12:45",
                                                "2017-04-03T12:00:00+12:45", "2017-04-04T12:00:00+12:45"};
    }
    void offsetsAcrossAClockChange()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        QFETCH(QString, sunrise);
        QFETCH(QStringList, days);
        const QTimeZone deviceZone(zone);
        Seams::setDeviceTimeZone([deviceZone] { return deviceZone; });
        const auto demo = rewritten(Fixtures::demo(QStringLiteral("weather.xml")), now);
        QVERIFY(demo);
        const MySolvaneWeatherData &data = *demo;
        QCOMPARE(text(data, "weather_status/sunrise"), sunrise);
        QStringList written;
        // The days are collected in document order, so this comparison checks their sequence and
        // their number as well as each text.
        for (const pugi::xml_node &day : data.root().child("weather_forecast").children("day"))
            written << QString::fromUtf8(day.child("timestamp").text().get());
        QCOMPARE(written, days);
        // Each names the local clock time it shows.
        const QTime clock = now.toTimeZone(deviceZone).time();
        const std::optional<Forecast> forecast = data.getForecast();
        // An offset that is wrong by an hour would leave the hour in the text looking right but
        // move the parsed instant. Turning the instant back into the device zone brings that out.
        for (int k = 0; k < forecast->days().length(); ++k)
            QCOMPARE(forecast->days().getItemAt(k).timestamp()->toLocal().toTimeZone(deviceZone).time(),
                     clock);
    }

    void withoutDateNothingIsRewritten()
    {
        const QString doc = Fixtures::demo(QStringLiteral("weather.xml"));
        const MySolvaneWeatherData data(doc);
        // Saturday is the first day in the fixture's own text; with a date given, the weekday
        // would be that of the date.
        QCOMPARE(data.getForecast()->days().getItemAt(0).dayName(), QStringLiteral("Saturday"));
        QCOMPARE(XmlUtil::toString(*data.xml()), XmlUtil::toString(*XmlUtil::parse(doc)));
        // The raw text is kept exactly as passed in, not serialised again from the tree.
        QCOMPARE(data.rawResult(), doc);
    }

    void valueForms_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("iconId");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("hasMessage");
        QTest::addColumn<bool>("polarDay");
        // The leading digits count and the rest is dropped, so 12abc gives 12. Units come out in
        // upper case whatever their case in the document.
        QTest::newRow("trailing letters") << "<status_id>12abc</status_id><temp units=\"f\">61</temp>" << 12
                                          << 61.0 << "F" << false << false;
        // The icon id is cut, not rounded, so 3.7 gives 3, while the temperature keeps its
        // fraction. An empty status_message element still counts as a message.
        QTest::newRow("fraction")
            << "<status_id>3.7</status_id><temp units=\"c\">16.5</temp><status_message/>" << 3 << 16.5 << "C"
            << true << false;
        // A space before the number is skipped, -2x gives -2, and the flag is recognised in
        // capitals.
        QTest::newRow("upper-case units, yes flag")
            << "<status_id> 7</status_id><temp units=\"C\">-2x</temp><polar_day>YES</polar_day>" << 7 << -2.0
            << "C" << false << true;
        // With no elements at all the icon id falls back to 0 and the units to F, but the
        // temperature is NaN, so that it cannot be mistaken for a real zero.
        QTest::newRow("absent") << "" << 0 << qQNaN() << "F" << false << false;
        // Text that does not start with a number gives the same results as a missing element, and
        // a 1 is not taken as a yes for the flag.
        QTest::newRow("unreadable") << "<status_id>x1</status_id><temp>warm</temp><polar_day>1</polar_day>"
                                    << 0 << qQNaN() << "F" << false << false;
    }
    void valueForms()
    {
        QFETCH(QString, status);
        QFETCH(int, iconId);
        QFETCH(double, temperature);
        QFETCH(QString, units);
        QFETCH(bool, hasMessage);
        QFETCH(bool, polarDay);
        const MySolvaneWeatherData data(weather(status));
        const std::optional<Status> read = data.getStatus();
        // An empty status section still gives a Status; the row without elements depends on this.
        QVERIFY(read);
        QCOMPARE(read->iconId(), iconId);
        // NaN is not equal to itself under ==, so the two sides are first compared for being NaN,
        // and the magnitudes only where a number is expected.
        QCOMPARE(std::isnan(read->temperature().magnitude()), std::isnan(temperature));
        if (!std::isnan(temperature))
            QCOMPARE(read->temperature().magnitude(), temperature);
        QCOMPARE(read->temperature().units(), units);
        // isNull tells a missing message from an empty one, which a comparison of QStrings would
        // treat as equal.
        QCOMPARE(!read->message().isNull(), hasMessage);
        QCOMPARE(read->isPolarDay(), polarDay);
        QVERIFY(!read->sunrise());
    }

    void forecastDays()
    {
        // The month and day in this timestamp have no leading zeros, and the last check on this
        // record expects them to be read as 7 March 2024 all the same. The second day is an empty
        // element.
        const MySolvaneWeatherData data(weather(
            QString(),
            QStringLiteral("<timestamp>2024-3-7T12:00:00Z</timestamp><day id=\"Monday\"><pop>40%</pop>"
                           "<max_temp units=\"c\">20</max_temp></day><day/>")));
        const auto forecast = data.getForecast();
        QVERIFY(forecast);
        const Tuple<ForecastDay> &days = forecast->days();
        QCOMPARE(days.length(), 2);
        // The percent sign is dropped like other trailing characters, so 40% gives 40.
        QCOMPARE(days.getItemAt(0).pop(), 40);
        QCOMPARE(days.getItemAt(0).maximum().units(), QStringLiteral("C"));
        QVERIFY(std::isnan(days.getItemAt(0).minimum().magnitude()));
        // A day without id or children is still counted, with an empty name, a chance of 0, the
        // unknown icon and no timestamp.
        QCOMPARE(days.getItemAt(1).dayName(), QString());
        QCOMPARE(days.getItemAt(1).pop(), 0);
        QCOMPARE(days.getItemAt(1).iconId(), MySolvaneWeatherData::ICON_UNKNOWN);
        QVERIFY(!days.getItemAt(1).timestamp());
        QCOMPARE(data.getForecast()->timestamp()->toMSecsSinceEpoch(), THURSDAY_NOON.toMSecsSinceEpoch());

        // A forecast section without days gives a Forecast of length 0. It is the absence of the
        // section itself that gives no Forecast, as missingParts() checks.
        QCOMPARE(MySolvaneWeatherData(weather(QString())).getForecast()->days().length(), 0);
    }

    void missingParts()
    {
        const MySolvaneWeatherData none(QStringLiteral("<weather/>"));
        QVERIFY(!none.getStatus());
        QVERIFY(!none.getForecast());
        // The document is never closed and does not parse. The date is passed as well, so the
        // rewrite also has to cope with having no tree.
        const MySolvaneWeatherData broken(QStringLiteral("<weather><weather_status>"), THURSDAY_NOON);
        QVERIFY(!broken.getStatus());
        QVERIFY(!broken.getForecast());
        // A record made without any text answers in the same way as one whose sections are
        // missing.
        QVERIFY(!MySolvaneWeatherData().getStatus());
    }

    void weatherIcons_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("day");
        QTest::addColumn<QString>("picture");
        QTest::newRow("0") << 0 << true << "weather_noWeather";
        QTest::newRow("1") << 1 << true << "weather_thunderStorm";
        QTest::newRow("10") << 10 << false << "weather_fog";
        // This picture name has no day or night ending; the rows for 12 to 14 show names that have
        // one.
        QTest::newRow("11 night") << 11 << false << "weather_cloudy";
        QTest::newRow("12 day") << 12 << true << "weather_partlyCloudy_day";
        QTest::newRow("12 night") << 12 << false << "weather_partlyCloudy_night";
        QTest::newRow("13 night") << 13 << false << "weather_mostlyCloudy_night";
        QTest::newRow("14 day") << 14 << true << "weather_clear_day";
        QTest::newRow("14 night") << 14 << false << "weather_clear_night";
        // 15 and -1 lie just outside the range that has pictures of its own and get the same
        // picture as 0, so an unexpected id still yields a usable name.
        QTest::newRow("15") << 15 << true << "weather_noWeather";
        QTest::newRow("-1") << -1 << false << "weather_noWeather";
    }
    void weatherIcons()
    {
        QFETCH(int, id);
        QFETCH(bool, day);
        QFETCH(QString, picture);
        QCOMPARE(WeatherUtil::getWeatherIcon(id, day), picture);
        // Leaving out the second argument must mean day, so this check makes sense just for the
        // day rows.
        if (day)
            QCOMPARE(WeatherUtil::getWeatherIcon(id), picture);
    }

    void dayBetweenSunriseAndSunset_data()
    {
        QTest::addColumn<QString>("localTime");
        QTest::addColumn<bool>("day");
        // Both ends are excluded: the instant of sunrise is still night, one second later is day,
        // and the instant of sunset is night again.
        QTest::newRow("at sunrise") << "2017-03-25T06:00:00-04:00" << false;
        QTest::newRow("after sunrise") << "2017-03-25T06:00:01-04:00" << true;
        // 10:00 UTC is the same instant as 06:00 at -04:00. Comparing clock times alone would
        // place it well after sunrise and call it day.
        QTest::newRow("same instant, other offset") << "2017-03-25T10:00:00Z" << false;
        QTest::newRow("before sunset") << "2017-03-25T17:59:59-04:00" << true;
        QTest::newRow("at sunset") << "2017-03-25T18:00:00-04:00" << false;
        QTest::newRow("night") << "2017-03-25T01:41:00-04:00" << false;
    }
    void dayBetweenSunriseAndSunset()
    {
        QFETCH(QString, localTime);
        QFETCH(bool, day);
        const MySolvaneWeatherData data(Fixtures::demo(QStringLiteral("weather.xml")));
        QCOMPARE(WeatherUtil::isDay(data.getStatus(), DateTimeOffset::parse(localTime)), day);
    }

    void dayWhenSomethingIsMissing()
    {
        // This time is night by the fixture's sunrise, as the last row above shows, so a result of
        // day below comes from the missing status and not from the hour.
        const auto night = DateTimeOffset::parse(QStringLiteral("2017-03-25T01:41:00-04:00"));
        QVERIFY(WeatherUtil::isDay(std::nullopt, night));
        const MySolvaneWeatherData data(Fixtures::demo(QStringLiteral("weather.xml")));
        // With no current time there is nothing to compare, and the answer is day again.
        QVERIFY(WeatherUtil::isDay(data.getStatus(), std::nullopt));
    }

    // An absent sunrise or sunset compares as 1: later than sunrise, never before sunset.
    void sunriseOrSunsetMissing_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("day");
        QTest::newRow("no sunset") << "<sunrise>2017-03-25T06:00:00-04:00</sunrise>" << false;
        QTest::newRow("unreadable sunset")
            << "<sunrise>2017-03-25T06:00:00-04:00</sunrise><sunset>dusk</sunset>" << false;
        QTest::newRow("neither") << "<status_id>14</status_id>" << false;
    }
    // The time asked about is noon, yet a status that lacks its sunset counts as night. A missing
    // status counts as day, so the two cases must be kept apart.
    void sunriseOrSunsetMissing()
    {
        QFETCH(QString, status);
        QFETCH(bool, day);
        const MySolvaneWeatherData data(weather(status));
        QCOMPARE(WeatherUtil::isDay(data.getStatus(), DateTimeOffset::parse("2017-03-25T12:00:00-04:00")),
                 day);
    }

    void dayAtTheWallControl()
    {
        // Builds a system status that holds just the local time, the one value of it that this
        // test varies.
        const auto status = [](const char *localTime) {
            return std::make_shared<MySolvaneSystemStatusData>(
                QStringLiteral("<status><localTime>%1</localTime></status>").arg(QLatin1String(localTime)));
        };
        // The Model starts empty because cleanup() resets it, so with neither record present the
        // answer is day.
        QVERIFY(WeatherUtil::isDay());
        Model::setSystemStatusData(status("2017-03-25T01:41:00-04:00"));
        QVERIFY(WeatherUtil::isDay()); // no weather record yet
        Model::setWeatherData(
            std::make_shared<MySolvaneWeatherData>(Fixtures::demo(QStringLiteral("weather.xml"))));
        // Now both records are there, and 01:41 lies before sunrise, so the default of day no
        // longer applies.
        QVERIFY(!WeatherUtil::isDay());
        // Replacing the record is enough to change the answer, so isDay() has to read the Model at
        // each call and not keep an earlier result.
        Model::setSystemStatusData(status("2017-03-25T12:00:00-04:00"));
        QVERIFY(WeatherUtil::isDay());
        // An empty local time cannot be read as a time, so this falls back to day although the
        // weather record is still set.
        Model::setSystemStatusData(status(""));
        QVERIFY(WeatherUtil::isDay()); // no local time
    }
};

QTEST_GUILESS_MAIN(tst_WeatherData)
#include "tst_WeatherData.moc"
