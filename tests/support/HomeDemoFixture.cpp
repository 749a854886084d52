/*
 * Sets up the home screen over the demo records: reset, clock and frame, then the data, with the
 * screen opened later so that a test can change records first.
 */
#include "HomeDemoFixture.h"

#include "Fixtures.h"
#include "ModelReset.h"
#include "StatusCache.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "views/home/HomeView.h"

#include <QtTest>

HomeDemoFixture::HomeDemoFixture()
{
    // The reset puts the real clock back, so the frame's clock comes after it.
    TestSupport::resetModel();
    m_frame = std::make_unique<ScreenFrame>();
    Model::initDemoData();
}

HomeDemoFixture::~HomeDemoFixture()
{
    // The window closes before the model its screen shows is reset.
    m_frame.reset();
    TestSupport::resetModel();
}

bool HomeDemoFixture::open()
{
    if (!m_frame->openHome())
        return false;
    m_frame->tapBackground();
    return home() != nullptr;
}

void HomeDemoFixture::refresh()
{
    // Needs a successful open() first, as home() is used unchecked.
    home()->setActiveState();
    home()->update();
}

namespace HomeDemo {
std::shared_ptr<MySolvaneSystemData> sys()
{
    return Model::systemData();
}

ZoneStatus entry()
{
    return Model::statusCache().getStatus(1);
}

void loadSystemWith(const QString &from, const QString &to)
{
    QString text = Fixtures::demo(QStringLiteral("system.xml"));
    // On failure this returns from loadSystemWith only, leaving the model's record unreplaced.
    // Otherwise each occurrence of the text is replaced, not just the first.
    QVERIFY(text.contains(from));
    Model::setSystemData(std::make_shared<MySolvaneSystemData>(text.replace(from, to)));
}
} // namespace HomeDemo
