// The weather document: current conditions and forecast over any answer, with and without the
// demo date rewriting (into the tree, and into the text of a document that could be built in),
// and the same record over its written text.
#include "FuzzChecks.h"
#include "FuzzDigest.h"

#include "data/MySolvaneWeatherData.h"
#include "dom/weather/Forecast.h"
#include "dom/weather/ForecastDay.h"
#include "dom/weather/Status.h"
#include "utils/DateUtil.h"
#include "xml/XmlUtil.h"

namespace {
void add(FuzzDigest &d, const Temperature &t)
{
    d.add(t.magnitude()).add(t.units());
}

QString digestOf(const MySolvaneWeatherData &w)
{
    FuzzDigest d;
    if (const auto status = w.getStatus()) {
        d.add(status->timestamp()).add(status->iconId()).add(status->message());
        add(d, status->temperature());
        d.add(status->sunrise()).add(status->sunset()).add(status->isPolarDay()).add(status->isPolarNight());
    } else {
        d.add("<no status>");
    }
    if (const auto forecast = w.getForecast()) {
        d.add(forecast->timestamp()).add(forecast->days().length());
        for (int i = 0; i < forecast->days().length(); ++i) {
            const ForecastDay &day = forecast->days().getItemAt(i);
            d.add(day.dayName()).add(day.timestamp()).add(day.iconId()).add(day.message()).add(day.pop());
            add(d, day.minimum());
            add(d, day.maximum());
            d.add(DateUtil::getDayAbbreviation(day.dayName()));
        }
    } else {
        d.add("<no forecast>");
    }
    return d.text();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzChecks::setUp();
    const QString body = FuzzChecks::text(data, size);
    const MySolvaneWeatherData weather(body);
    const QString before = digestOf(weather);
    if (weather.xml()) {
        const QString written = XmlUtil::toString(weather.root());
        FuzzChecks::requireRoundTrip(weather.root(), digestOf(MySolvaneWeatherData(written)) == before,
                                     "the weather does not survive its text", written);
        FuzzChecks::checkDocument(*weather.xml());
    }
    // The demo document's dates are rewritten for today.
    const QDateTime today = QDateTime::fromMSecsSinceEpoch(1700000000000LL, Qt::UTC);
    const MySolvaneWeatherData demo(body, today);
    digestOf(demo);
    if (demo.xml())
        FuzzChecks::checkDocument(*demo.xml());
    // The demo writes the dates of its built-in document into the text before parsing it: over any
    // document that could be built in (one that passes the answer checks), that gives the document
    // the tree rewrite gives.
    const QByteArray utf8 = body.toUtf8();
    if (demo.xml() && XmlUtil::parse(utf8)) {
        const auto fromText = MySolvaneWeatherData::builtIn(utf8, today);
        const QString expected = XmlUtil::toString(*demo.xml());
        FuzzChecks::require(fromText->xml() && XmlUtil::toString(*fromText->xml()) == expected,
                            "the dates written into the text and into the tree differ", expected);
    }
    return 0;
}
