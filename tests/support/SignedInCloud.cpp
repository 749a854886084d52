/*
 * Brings up a pinned clock and a fake cloud for one test and takes them down again. The clock must
 * exist before it can drive the cloud, and the cloud must listen before its URL is handed out.
 */
#include "SignedInCloud.h"

#include "FakeClock.h"
#include "FakeCloud.h"
#include "ModelEvents.h"
#include "ModelReset.h"
#include "Seams.h"

SignedInCloud::SignedInCloud(Session session)
{
    // The reset puts the real clock back, so it comes before the pinned one.
    TestSupport::resetModel();
    m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
    m_cloud = std::make_unique<FakeCloud>();
    m_clock->drive(*m_cloud);
    m_started = m_cloud->start();
    if (!m_started)
        return;
    if (session == Session::Launched)
        Seams::setLaunchParameters({{QStringLiteral("apiURL"), m_cloud->baseUrl()}});
    else
        ModelEvents::signInTo(*m_cloud);
}

SignedInCloud::~SignedInCloud()
{
    // The cloud goes before the clock that drives it.
    m_cloud.reset();
    m_clock.reset();
    TestSupport::resetModel();
}
