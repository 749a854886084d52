#include "FakeClock.h"

#include "FakeCloud.h"
#include "Seams.h"

namespace {
FakeClock *s_current = nullptr;
}

FakeClock::FakeClock(const QDateTime &now) : m_now(now), m_previous(s_current)
{
    install();
}

FakeClock::~FakeClock()
{
    if (s_current != this) {
        // Going before a clock made after it (a frame's clock and a test's own): the later one
        // stays in force and falls back past this one.
        for (FakeClock *later = s_current; later; later = later->m_previous) {
            if (later->m_previous == this) {
                later->m_previous = m_previous;
                return;
            }
        }
        return;
    }
    s_current = m_previous;
    if (m_previous)
        m_previous->install();
    else
        Seams::setClock(nullptr);
}

void FakeClock::install()
{
    s_current = this;
    Seams::setClock([this] { return m_now; });
}

void FakeClock::set(const QDateTime &now)
{
    m_now = now;
}

void FakeClock::advance(qint64 ms)
{
    m_now = m_now.addMSecs(ms);
}

FakeClock *FakeClock::current()
{
    return s_current;
}

void FakeClock::drive(FakeCloud &cloud) const
{
    // The clock in force when asked, never this one by address: a cloud may outlive the clock (a
    // frame made again beside the same cloud).
    cloud.setClock([] {
        const FakeClock *clock = current();
        return clock ? clock->now().toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
    });
}

QDateTime FakeClock::statusMoment()
{
    return QDateTime(QDate(2017, 3, 25), QTime(5, 41), QTimeZone::utc());
}
