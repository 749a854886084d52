#include "FeatureScreenFrame.h"

#include "CloudSignIn.h"
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "ModelReset.h"
#include "ViewNavigator.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "net/MySolvaneSession.h"
#include "standin/HomeView.h"
#include "xml/XmlElementView.h"
#include "xml/XmlUtil.h"

#include <QtTest>

namespace {
XmlElementView zoneElement(const MySolvaneSystemData &system, int zone)
{
    for (const XmlElementView &z :
         system.config().child(QStringLiteral("zones")).children(QStringLiteral("zone"))) {
        // Ids are compared as text, so zone 1 matches id "1" but not "01".
        if (z.attribute(QStringLiteral("id")) == QString::number(zone))
            return z;
    }
    return XmlElementView();
}
} // namespace

FeatureScreenFrame::CleanModel::CleanModel()
{
    TestSupport::resetModel();
}

// Members are initialised in declaration order: m_clean resets the model first, then m_clock pins
// the time. The other way round, the reset would put the real clock back.
FeatureScreenFrame::FeatureScreenFrame() : m_clock(FakeClock::statusMoment()) {}

FeatureScreenFrame::~FeatureScreenFrame()
{
    // The popup and the screens go before the model is reset beneath them. m_clock is destroyed
    // only after this body.
    MySolvanePopupManager::closePopup();
    m_frame.reset();
    m_cloud.reset();
    TestSupport::resetModel();
}

bool FeatureScreenFrame::startDemo(const std::shared_ptr<MySolvaneSystemData> &system)
{
    Model::initDemoData();
    if (system)
        Model::setSystemData(system);
    Model::setZoneIndex(1);
    m_frame = std::make_unique<ScreenFrame>();
    m_frame->navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
    return m_frame->top() != nullptr;
}

bool FeatureScreenFrame::startCloud(const std::function<void(MySolvaneSystemData &)> &edit)
{
    Model::init();
    m_cloud = std::make_unique<FakeCloud>();
    // The session runs at the pinned moment in 2017, so the cloud must check signature ages
    // against that clock; real time would be years away.
    m_clock.drive(*m_cloud);
    if (!m_cloud->start())
        return false;
    // Edited before the sign-in so that the load already fetches the changed document.
    if (edit)
        editServerSystem(edit);
    MySolvaneSession::instance()->setApiUrl(m_cloud->baseUrl());
    if (!TestSupport::signInAndLoad())
        return false;
    // The load ends with the unit-status acknowledgements; what follows is the screens' own.
    const QString system = systemPath();
    // Both acknowledgements must have arrived before the log is cleared, or a late DELETE would
    // count among the test's own requests. On a time-out the frame is still built, but the start
    // reports false.
    const bool settled = QTest::qWaitFor(
        [&] {
            return m_cloud->requestCount(QStringLiteral("DELETE"), system + QStringLiteral("/idu_status")) ==
                       1 &&
                   m_cloud->requestCount(QStringLiteral("DELETE"), system + QStringLiteral("/odu_status")) ==
                       1;
        },
        10000);
    m_cloud->clearRequests();
    Model::setZoneIndex(1);
    m_frame = std::make_unique<ScreenFrame>();
    m_frame->navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
    return settled && m_frame->top() != nullptr;
}

void FeatureScreenFrame::pushFactory(ScreenFactory factory, ViewData data)
{
    // Needs a start call first, since m_frame is null until then.
    m_frame->navigator()->pushView(std::move(factory), std::move(data));
}

QString FeatureScreenFrame::systemPath()
{
    return FakeCloudScenario::systemPath(FakeCloudScenario::systemIds().constFirst());
}

QString FeatureScreenFrame::configPath()
{
    return FakeCloudScenario::configPath(FakeCloudScenario::systemIds().constFirst());
}

int FeatureScreenFrame::configPosts() const
{
    return m_cloud ? m_cloud->requestCount(QStringLiteral("POST"), configPath()) : 0;
}

std::shared_ptr<MySolvaneSystemData> FeatureScreenFrame::lastPostedConfig() const
{
    const QString data =
        m_cloud ? m_cloud->lastRequest(QStringLiteral("POST"), configPath()).formValue(QStringLiteral("data"))
                : QString();
    // The posted element in a system element, so the record's readers find it.
    return std::make_shared<MySolvaneSystemData>(QStringLiteral("<system>") + data +
                                                 QStringLiteral("</system>"));
}

void FeatureScreenFrame::editServerSystem(const std::function<void(MySolvaneSystemData &)> &edit)
{
    const QString path = systemPath();
    MySolvaneSystemData record(m_cloud->document(path));
    edit(record);
    // The suffix is added to the current tag, so repeated edits keep giving new ones: "a",
    // "a-edited", "a-edited-edited".
    m_cloud->setDocument(path, documentText(record), m_cloud->etag(path) + QStringLiteral("-edited"));
}

QString FeatureScreenFrame::zoneChildXml(const MySolvaneSystemData &system, int zone, const QString &name)
{
    return zoneElement(system, zone).child(name).toString();
}

QString FeatureScreenFrame::zoneChildText(const MySolvaneSystemData &system, int zone, const QString &name)
{
    return zoneElement(system, zone).childText(name);
}

QString FeatureScreenFrame::documentText(const MySolvaneSystemData &system)
{
    return XmlUtil::subtreeToString(system.root());
}
