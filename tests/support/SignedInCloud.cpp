#include "SignedInCloud.h"

#include "FakeClock.h"
#include "FakeCloud.h"
#include "ModelEvents.h"
#include "ModelReset.h"

SignedInCloud::SignedInCloud()
{
    // The reset puts the real clock back, so it comes before the pinned one.
    TestSupport::resetModel();
    m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
    m_cloud = std::make_unique<FakeCloud>();
    m_clock->drive(*m_cloud);
    m_started = m_cloud->start();
    if (m_started)
        ModelEvents::signInTo(*m_cloud);
}

SignedInCloud::~SignedInCloud()
{
    m_cloud.reset();
    m_clock.reset();
    TestSupport::resetModel();
}
