#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>
#include <cstddef>
#include <memory>

class FakeClock;
class FakeCloud;
class HomeView;
class NavigatorScreen;
class ViewNavigator;

// The window as the application shows it, for screen tests: the brand background behind a
// navigator of the content size. Slides are switched off while it lives, and the device clock is
// pinned: a clock the test has pinned already stays in force (and keeps moving as the test moves
// it); otherwise the frame pins one at FakeClock::statusMoment() (the moment of the demo and
// fake-cloud status documents), unless the test is about the real clock and says so with
// Clock::Real. Make it after the model's reset (which puts the real clock back) and before the
// model loads, so that the records carry the pinned time; against the fake cloud, let the cloud
// follow the clock (followedBy).
//
// A test of the application window itself frames that window instead (hosting<T>()): the
// clock and the slides as above, the application made after them, its navigator the frame's.
class ScreenFrame {
public:
    enum class Clock { Pinned, Real };
    explicit ScreenFrame(Clock clock = Clock::Pinned);
    // A window of another size than the content box (a tablet, a small window).
    explicit ScreenFrame(QSize size, Clock clock = Clock::Pinned);
    ~ScreenFrame();
    ScreenFrame(const ScreenFrame &) = delete;
    ScreenFrame &operator=(const ScreenFrame &) = delete;

    // The application window T (with a navigator() of its own), made and shown once the clock is
    // pinned; the frame owns it.
    template <typename T> static std::unique_ptr<ScreenFrame> hosting(Clock clock = Clock::Pinned)
    {
        std::unique_ptr<ScreenFrame> frame(new ScreenFrame(clock, nullptr));
        auto app = std::make_unique<T>();
        ViewNavigator *navigator = app->navigator();
        frame->host(std::move(app), navigator);
        return frame;
    }
    // The application window of a frame made by hosting<T>(); null for the frame's own window.
    template <typename T> T *application() const { return qobject_cast<T *>(m_window.get()); }

    QWidget *window() { return m_window.get(); }
    ViewNavigator *navigator() const { return m_navigator; }
    // The clock in force; null with Clock::Real.
    FakeClock *clock() const;
    // The fake cloud's Date headers and signature check follow the pinned clock.
    void followedBy(FakeCloud &cloud) const;

    // The screen on top, built first when the stack has changed since.
    NavigatorScreen *top() const;
    // The same for any navigator.
    static NavigatorScreen *topOf(ViewNavigator *navigator);
    template <typename T> T *top() const { return qobject_cast<T *>(top()); }

    // The real home screen as the first screen, once the window is on screen; null when the
    // window never showed.
    HomeView *openHome();
    // The screen on top when it is the home screen, else null.
    HomeView *home() const;
    // A tap on the home screen's own background (its top left corner).
    void tapBackground();

    // A press and release as the window system delivers them, so the tap mechanism sees them; the
    // queued taps arrive before it returns.
    static void click(QWidget *widget, QPoint pos = {});
    static void press(QWidget *widget, QPoint pos = {});
    static void release(QWidget *widget, QPoint pos = {});
    // Moves the held pointer to pos (relative to the widget; may lie outside it).
    static void drag(QWidget *widget, QPoint pos);

private:
    // The clock and the slides only; the window comes with host().
    ScreenFrame(Clock clock, std::nullptr_t);
    void host(std::unique_ptr<QWidget> window, ViewNavigator *navigator);

    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<QWidget> m_window;
    ViewNavigator *m_navigator = nullptr;
    bool m_ownNavigator = false;
};
