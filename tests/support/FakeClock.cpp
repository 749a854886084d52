#include "FakeClock.h"

#include "Seams.h"

FakeClock::FakeClock(const QDateTime &now) : m_now(now)
{
    Seams::setClock([this] { return m_now; });
}

FakeClock::~FakeClock()
{
    Seams::setClock(nullptr);
}

void FakeClock::set(const QDateTime &now)
{
    m_now = now;
}

void FakeClock::advance(qint64 ms)
{
    m_now = m_now.addMSecs(ms);
}
