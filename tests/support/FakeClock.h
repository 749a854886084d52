#pragma once

#include <QDateTime>

class FakeCloud;

// Fixes the device clock (and optionally moves it) for one test. Clocks nest: when one is destroyed
// the clock made before it (or the real clock) is in force again; one destroyed before a clock made
// after it leaves the later one in force.
class FakeClock {
public:
    explicit FakeClock(const QDateTime &now);
    ~FakeClock();
    FakeClock(const FakeClock &) = delete;
    FakeClock &operator=(const FakeClock &) = delete;
    void set(const QDateTime &now);
    void advance(qint64 ms);
    QDateTime now() const { return m_now; }
    // The fake cloud reads the device clock too (its Date headers and its signature age check):
    // this clock while it is in force, then the one in force after it.
    void drive(FakeCloud &cloud) const;
    // The clock in force; null when the real clock runs.
    static FakeClock *current();

    // The moment of the demo and fake-cloud status documents: Saturday 2017-03-25, 01:41 at
    // the wall control (-04:00).
    static QDateTime statusMoment();

private:
    void install();

    QDateTime m_now;
    FakeClock *m_previous = nullptr;
};
