// Sign-in through the model's first "complete" against the fake cloud on loopback, every
// answer slowed by a fixed delay. The critical path is four round trips: the sign-in, the
// locations, the system, and then status, energy and utility events side by side; the ratio
// shows what the chain adds to them.
#include "FakeCloud.h"
#include "TestSupport.h"
#include "data/Model.h"
#include "net/MySolvaneSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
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
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
