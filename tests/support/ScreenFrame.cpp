/*
 * Sets up a window with a navigator for screen tests and sends mouse input to it. All constructors
 * pass through the private one, which settles the clock, the transitions and the tap router before
 * any widget exists; host() then takes over the window and shows it. Lookups of the top screen go
 * through topOf(), which lets pending navigation finish first. The mouse helpers are static and
 * work on any widget in a shown window.
 */
#include "ScreenFrame.h"

#include "FakeClock.h"
#include "NavigatorScreen.h"
#include "TapRouter.h"
#include "ViewNavigator.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "views/home/HomeView.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QtTest>

namespace {
// Events are sent to the top-level window, so positions must be in its coordinates. A 40 by 20
// widget placed at (100, 50) has its centre at (19, 9), which gives (119, 59); a position of (0,
// 0) counts as null and also means the centre.
QPoint windowPoint(QWidget *widget, QPoint pos)
{
    if (pos.isNull())
        pos = widget->rect().center();
    return widget->mapTo(widget->window(), pos);
}
} // namespace

ScreenFrame::ScreenFrame(Clock clock)
    : ScreenFrame(QSize(Model::MAX_CONTENT_WIDTH, Model::MAX_CONTENT_HEIGHT), clock)
{
}

ScreenFrame::ScreenFrame(QSize size, Clock clock) : ScreenFrame(clock, nullptr)
{
    auto window = std::make_unique<QWidget>();
    window->resize(size);
    auto *background = new VectorImage(QStringLiteral("appBackground_halvern"), window.get());
    background->setScaleMode(VectorImage::SCALE_ZOOM);
    background->setGeometry(window->rect());
    auto *navigator = new ViewNavigator(window.get());
    navigator->setGeometry(window->rect());
    // Tells the destructor to delete the navigator itself; one that came with a hosted application
    // is left to that application.
    m_ownNavigator = true;
    host(std::move(window), navigator);
}

ScreenFrame::ScreenFrame(Clock clock, std::nullptr_t)
{
    // With a clock already in force m_clock stays empty, so the end of the frame does not release
    // the test's own clock.
    if (clock == Clock::Pinned && !FakeClock::current())
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
    ViewNavigator::setTransitionsEnabled(false);
    TapRouter::install();
}

void ScreenFrame::host(std::unique_ptr<QWidget> window, ViewNavigator *navigator)
{
    m_window = std::move(window);
    m_navigator = navigator;
    m_window->show();
}

ScreenFrame::~ScreenFrame()
{
    m_window->hide();
    // The frame's own screens go before its window; an application takes its navigator along.
    if (m_ownNavigator)
        delete m_navigator;
    m_window.reset();
    // m_clock is a member and goes only after this body, so these deletions still run under the
    // pinned clock.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

FakeClock *ScreenFrame::clock() const
{
    // Asks for the clock in force and not m_clock, which is empty when the test pinned its own.
    return FakeClock::current();
}

void ScreenFrame::followedBy(FakeCloud &cloud) const
{
    if (FakeClock *pinned = clock())
        pinned->drive(cloud);
}

HomeView *ScreenFrame::openHome()
{
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    m_navigator->setFirstView(ViewNavigator::factory<HomeView>());
    return home();
}

HomeView *ScreenFrame::home() const
{
    return top<HomeView>();
}

void ScreenFrame::tapBackground()
{
    if (HomeView *screen = home())
        click(screen, QPoint(4, 4));
}

NavigatorScreen *ScreenFrame::top() const
{
    return topOf(m_navigator);
}

NavigatorScreen *ScreenFrame::topOf(ViewNavigator *navigator)
{
    if (!navigator)
        return nullptr;
    // Changes asked for so far are built now, as when control returns to the event loop.
    navigator->settle();
    return navigator->activeView();
}

void ScreenFrame::click(QWidget *widget, QPoint pos)
{
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, windowPoint(widget, pos));
    // Taps reach the screen after the control has handled its release.
    QCoreApplication::processEvents();
}

void ScreenFrame::press(QWidget *widget, QPoint pos)
{
    QTest::mousePress(widget->window()->windowHandle(), Qt::LeftButton, {}, windowPoint(widget, pos));
}

void ScreenFrame::release(QWidget *widget, QPoint pos)
{
    QTest::mouseRelease(widget->window()->windowHandle(), Qt::LeftButton, {}, windowPoint(widget, pos));
    QCoreApplication::processEvents();
}

void ScreenFrame::drag(QWidget *widget, QPoint pos)
{
    // Maps the position directly, so here (0, 0) is the widget's corner and not its centre.
    QTest::mouseMove(widget->window()->windowHandle(), widget->mapTo(widget->window(), pos));
}
