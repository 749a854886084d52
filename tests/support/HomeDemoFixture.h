#pragma once

#include "ScreenFrame.h"

#include <QString>
#include <memory>

class HomeView;
class MySolvaneSystemData;
struct ZoneStatus;

// The shared set-up of the home screen's tests over the demo documents: the model reset, a frame
// with the clock pinned at FakeClock::statusMoment(), and the demo records loaded at that moment.
// The home screen opens when the test has prepared its documents. One per test function:
//
//   void init() { m_demo = std::make_unique<HomeDemoFixture>(); }
//   void cleanup() { m_demo.reset(); }
//   ... HomeDemo::loadSystemWith(...); QVERIFY(m_demo->open()); ScreenFrame::click(home()->...) ...
//
// Going away it closes the window and resets the model.
class HomeDemoFixture {
public:
    HomeDemoFixture();
    ~HomeDemoFixture();
    HomeDemoFixture(const HomeDemoFixture &) = delete;
    HomeDemoFixture &operator=(const HomeDemoFixture &) = delete;

    ScreenFrame &frame() { return *m_frame; }
    HomeView *home() const { return m_frame->home(); }
    // Opens the home screen and wakes it with a tap on its background; false when no home screen
    // showed.
    bool open();
    // Back to the control screen with a fresh refresh.
    void refresh();

private:
    std::unique_ptr<ScreenFrame> m_frame;
};

// The records those tests read and edit.
namespace HomeDemo {
// The configuration and zone 1's shown status.
std::shared_ptr<MySolvaneSystemData> sys();
ZoneStatus entry();
// The demo configuration with one text replaced (settings that have no setter); the test fails
// when the document does not hold the text.
void loadSystemWith(const QString &from, const QString &to);
} // namespace HomeDemo
