// The cost of building each demo record from its built-in document's UTF-8 bytes, as the demo
// mode does, against a bare pugixml parse of the same bytes; each side includes freeing what it
// made. Built-in documents skip the checks for answers (tst_XmlUtil runs them over each); the
// weather's dates are written into its text before the parse.
#include "data/Model.h"
#include "data/MySolvaneEnergyData.h"
#include "data/MySolvaneIduStatusData.h"
#include "data/MySolvaneOduStatusData.h"
#include "data/MySolvaneSensorConfigData.h"
#include "data/MySolvaneSensorProfileData.h"
#include "data/MySolvaneSensorStatusData.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "data/MySolvaneUtilityEventsData.h"
#include "data/MySolvaneWeatherData.h"

#include <QCoreApplication>
#include <QDateTime>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <pugixml.hpp>
#include <string>

namespace {
using Clock = std::chrono::steady_clock;

// The text is held as a function, so it is fetched when its benchmark runs. The builder has to
// free what it made before it returns, because the caller stops the clock right after it.
struct Document {
    const char *name;
    const QString &(*text)();
    std::function<void(const QByteArray &)> build;
};

// As the demo builds them.
template <typename Record> std::function<void(const QByteArray &)> make()
{
    // The shared pointer dies at the end of the lambda, which puts the record's destruction inside
    // the timed call. DoNotOptimize keeps the compiler from dropping work whose result nobody
    // reads.
    return [](const QByteArray &text) {
        auto record = std::make_shared<Record>(MySolvaneData::builtIn(text));
        benchmark::DoNotOptimize(record.get());
    };
}

// The position in this list is the benchmark's argument, so the registered range has to match it:
// 0 to 11 for twelve entries. An entry beyond the range is not measured and main prints no line
// for it; a range beyond the list makes at() throw.
const std::vector<Document> &documents()
{
    static const std::vector<Document> list = {
        {"locations", &Model::LocationsXMLData, make<MySolvaneData>()},
        {"system", &Model::SystemXMLData, make<MySolvaneSystemData>()},
        {"system_tolmek", &Model::SystemXMLTolmekData, make<MySolvaneSystemData>()},
        {"status", &Model::SystemStatusXMLData, make<MySolvaneSystemStatusData>()},
        {"weather", &Model::WeatherXMLData,
         [](const QByteArray &text) {
             // The demo reads the clock once for all its records.
             static const QDateTime now = QDateTime::currentDateTimeUtc();
             // The clock is read on the first call only; later iterations reuse that moment and do
             // not pay for the reading.
             auto record = MySolvaneWeatherData::builtIn(text, now);
             benchmark::DoNotOptimize(record.get());
         }},
        {"energy", &Model::EnergyXMLData, make<MySolvaneEnergyData>()},
        {"utility_events", &Model::SystemUtilityEventsXMLData, make<MySolvaneUtilityEventsData>()},
        {"idu_status", &Model::SystemIduStatusXMLData, make<MySolvaneIduStatusData>()},
        {"odu_status", &Model::SystemOduStatusXMLData, make<MySolvaneOduStatusData>()},
        {"sensor_status", &Model::SensorStatusXmlData, make<MySolvaneSensorStatusData>()},
        {"sensor_config", &Model::SensorConfigXmlData, make<MySolvaneSensorConfigData>()},
        {"sensor_profile", &Model::SensorProfileXmlData, make<MySolvaneSensorProfileData>()},
    };
    return list;
}

struct Result {
    double recordUs;
    double parseUs;
};
// The last run of each document: the one the library settled on.
std::map<std::string, Result> &results()
{
    static std::map<std::string, Result> map;
    return map;
}

void BM_DemoRecord(benchmark::State &state)
{
    const Document &doc = documents().at(std::size_t(state.range(0)));
    state.SetLabel(doc.name);
    // Converted before the loop, so neither side's time includes the encoding.
    const QByteArray utf8 = doc.text().toUtf8();
    double recordNs = 0;
    double parseNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        doc.build(utf8);
        auto t1 = Clock::now();
        {
            // The inner block destroys the document before t2 is read, so its freeing counts as
            // part of the parse.
            pugi::xml_document bare;
            // load_buffer parses a copy of its own, so the bytes stay intact for the next
            // iteration.
            bare.load_buffer(utf8.constData(), std::size_t(utf8.size()),
                             pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
            benchmark::DoNotOptimize(bare.first_child());
        }
        auto t2 = Clock::now();
        const double record = std::chrono::duration<double, std::nano>(t1 - t0).count();
        recordNs += record;
        parseNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        // The library expects seconds: 250,000 ns becomes 0.00025. Only the record's share is
        // handed over, so the parse affects neither the reported time nor the number of iterations
        // chosen.
        state.SetIterationTime(record / 1e9);
    }
    const double n = double(state.iterations());
    // Totals in nanoseconds become microseconds per iteration: 3,000,000 ns over 1,000 iterations
    // give 3. The ratio needs no such step, since the count cancels out.
    state.counters["record_us"] = recordNs / n / 1000.0;
    state.counters["pugixml_us"] = parseNs / n / 1000.0;
    state.counters["ratio"] = recordNs / parseNs;
    results()[doc.name] = {recordNs / n / 1000.0, parseNs / n / 1000.0};
}
BENCHMARK(BM_DemoRecord)->DenseRange(0, 11)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const Document &doc : documents()) {
        // A benchmark filter on the command line can leave documents without a result; those get
        // no line.
        const auto it = results().find(doc.name);
        if (it == results().end())
            continue;
        const Result &r = it->second;
        std::printf("%-15s record %8.1f us   pugixml %8.1f us   ratio %5.2f (target <= 2)\n", doc.name,
                    r.recordUs, r.parseUs, r.recordUs / r.parseUs);
    }
    return 0;
}
