// Sign-in through the model's first "complete" against the fake cloud on loopback, every
// answer slowed by a fixed delay. The critical path is four round trips: the sign-in, the
// locations, the system, and then status, energy and utility events side by side; the ratio
// shows what the chain adds to them.
//
// The second benchmark measures the cost of a large account: from the locations request to the
// last of the system's status, energy and utility-event requests, less the two answer delays on
// that path, for the sample account (two locations with systems) and for one of 5,000 locations
// with 4 systems each, the two alternating in one run.
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "TestSupport.h"
#include "data/Model.h"
#include "net/MySolvaneSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMap>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {
constexpr int ANSWER_DELAY_MS = 50;
constexpr int CRITICAL_ROUND_TRIPS = 4;

// Runs the event loop until done() or the time runs out.
bool spin(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return done();
}

void BM_SignInToFirstComplete(benchmark::State &state)
{
    double totalMs = 0;
    int runs = 0;
    for (auto _ : state) {
        TestSupport::resetModel();
        FakeCloud cloud;
        if (!cloud.start()) {
            state.SkipWithError("fake cloud did not start");
            return;
        }
        cloud.setAnswerDelay(ANSWER_DELAY_MS);
        MySolvaneSession::setApiUrl(cloud.baseUrl());

        QElapsedTimer timer;
        timer.start();
        bool complete = false;
        QObject context;
        MySolvaneSession::instance()->addEventListener(
            MySolvaneEvent::CONNECT, &context, [&](const MySolvaneEvent &) {
                Model::instance()->listenOnce(
                    Model::initData(), {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR}, &context,
                    [&](const MySolvaneEvent &e) { complete = e.type == MySolvaneEvent::COMPLETE; });
            });
        MySolvaneSession::instance()->initDesktopSession(QString::fromUtf8(FakeCloud::DEMO_USER),
                                                         QString::fromUtf8(FakeCloud::DEMO_PASSWORD));
        if (!spin([&] { return complete; })) {
            state.SkipWithError("no complete");
            return;
        }
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000.0);
        totalMs += ms;
        ++runs;
        // Let the rest of the load arrive before the cloud goes.
        QTimer::singleShot(3 * ANSWER_DELAY_MS, [] {});
        spin([] { return false; }, 3 * ANSWER_DELAY_MS);
    }
    const double mean = totalMs / runs;
    const double ideal = double(CRITICAL_ROUND_TRIPS * ANSWER_DELAY_MS);
    state.counters["total_ms"] = mean;
    state.counters["ratio"] = mean / ideal;
    std::printf(
        "sign-in to first complete: %.1f ms, %d round trips x %d ms = %.0f ms, ratio %.3f (target <= 1.15)\n",
        mean, CRITICAL_ROUND_TRIPS, ANSWER_DELAY_MS, ideal, mean / ideal);
}
BENCHMARK(BM_SignInToFirstComplete)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

constexpr int LARGE_LOCATIONS = 5000;
constexpr int LARGE_SYSTEMS = 4;
constexpr double LARGE_TARGET_MS = 50;

// The sample account's first location and system, then locations of four systems each.
QString largeLocations()
{
    const QString host = QString::fromLatin1(FakeCloudScenario::DEMO_HOST);
    QString xml = QStringLiteral("<locations version=\"1.7\" xmlns:atom=\"http://www.w3.org/2005/Atom\">"
                                 "<atom:link rel=\"self\" href=\"%1%2\"/>")
                      .arg(host, FakeCloudScenario::locationsPath());
    for (int l = 0; l < LARGE_LOCATIONS; ++l) {
        const QString location =
            l == 0 ? FakeCloudScenario::locationIds().constFirst() : QString::number(500000 + l);
        xml += QStringLiteral(
                   "<location><atom:link rel=\"self\" href=\"%1/locations/%2\" title=\"Home %3\"/><systems>")
                   .arg(host, location)
                   .arg(l);
        for (int s = 0; s < LARGE_SYSTEMS; ++s) {
            const QString system = l == 0 && s == 0 ? FakeCloudScenario::systemIds().constFirst()
                                                    : QString::number(9000000 + l * LARGE_SYSTEMS + s);
            xml += QStringLiteral(
                       "<system><atom:link rel=\"self\" href=\"%1/systems/%2\" title=\"Zone %3\"/></system>")
                       .arg(host, system)
                       .arg(s);
        }
        xml += QStringLiteral("</systems></location>");
    }
    return xml + QStringLiteral("</locations>");
}

// Milliseconds from the locations request to the last of status, energy and utility events, less
// the two answer delays on the way; negative when the load did not get there.
double locationsToSystemRequests(const QString &locations)
{
    TestSupport::resetModel();
    FakeCloud cloud;
    if (!cloud.start())
        return -1;
    if (!locations.isEmpty())
        cloud.setDocument(FakeCloudScenario::locationsPath(), locations);
    cloud.setAnswerDelay(ANSWER_DELAY_MS);
    MySolvaneSession::setApiUrl(cloud.baseUrl());

    const QString system = FakeCloudScenario::systemPath(FakeCloudScenario::systemIds().constFirst());
    const QStringList needed = {system + QStringLiteral("/status"), system + QStringLiteral("/energy"),
                                system + QStringLiteral("/utility_events")};
    QElapsedTimer clock;
    clock.start();
    qint64 locationsAt = -1;
    QMap<QString, qint64> seen;
    QObject::connect(&cloud, &FakeCloud::requestReceived, &cloud, [&](const FakeCloudRequest &request) {
        const QString path = FakeCloud::normalizePath(request.path);
        if (path == FakeCloud::normalizePath(FakeCloudScenario::locationsPath()) && locationsAt < 0)
            locationsAt = clock.nsecsElapsed();
        else if (needed.contains(path) && !seen.contains(path))
            seen.insert(path, clock.nsecsElapsed());
    });
    bool complete = false;
    QObject context;
    MySolvaneSession::instance()->addEventListener(
        MySolvaneEvent::CONNECT, &context, [&](const MySolvaneEvent &) {
            Model::instance()->listenOnce(Model::initData(),
                                          {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR}, &context,
                                          [&](const MySolvaneEvent &) { complete = true; });
        });
    MySolvaneSession::instance()->initDesktopSession(QString::fromUtf8(FakeCloud::DEMO_USER),
                                                     QString::fromUtf8(FakeCloud::DEMO_PASSWORD));
    spin([&] { return complete; }, 30000);
    if (seen.size() < needed.size() || locationsAt < 0)
        return -1;
    const qint64 last = *std::max_element(seen.cbegin(), seen.cend());
    // Let the rest of the load arrive before the cloud goes.
    spin([] { return false; }, 3 * ANSWER_DELAY_MS);
    return double(last - locationsAt) / 1e6 - 2 * ANSWER_DELAY_MS;
}

template <typename T> T median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void BM_LargeAccount(benchmark::State &state)
{
    static const QString large = largeLocations();
    QList<double> small, big;
    for (auto _ : state) {
        const double a = locationsToSystemRequests(QString());
        const double b = locationsToSystemRequests(large);
        if (a < 0 || b < 0) {
            state.SkipWithError("the load did not reach the system's requests");
            return;
        }
        small << a;
        big << b;
        state.SetIterationTime(b / 1000.0);
    }
    const double s = median(small), b = median(big);
    state.counters["small_ms"] = s;
    state.counters["large_ms"] = b;
    state.counters["added_ms"] = b - s;
    std::printf("locations answer to the system's requests (median of %d, less %d ms of answer delays): "
                "2 locations %.1f ms, %d locations x %d systems %.1f ms; added %.1f ms (target <= %.0f), "
                "ratio %.2f\n",
                int(small.size()), 2 * ANSWER_DELAY_MS, s, LARGE_LOCATIONS, LARGE_SYSTEMS, b, b - s,
                LARGE_TARGET_MS, s > 0 ? b / s : 0.0);
}
BENCHMARK(BM_LargeAccount)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
