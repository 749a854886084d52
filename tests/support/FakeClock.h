#pragma once

#include <QDateTime>

// Fixes the device clock (and optionally moves it) for one test; puts the real clock back when destroyed.
class FakeClock {
public:
    explicit FakeClock(const QDateTime &now);
    ~FakeClock();
    void set(const QDateTime &now);
    void advance(qint64 ms);
    QDateTime now() const { return m_now; }

private:
    QDateTime m_now;
};
