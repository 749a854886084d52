#pragma once

#include <QPoint>
#include <QWidget>

class NavigatorScreen;
class ViewNavigator;

// The window as the application shows it, for screen tests: the brand background behind a
// navigator of the content size. Slides are switched off while it lives.
class ScreenFrame {
public:
    ScreenFrame();
    ~ScreenFrame();

    QWidget *window() { return &m_window; }
    ViewNavigator *navigator() const { return m_navigator; }
    // The screen on top, built first when the stack has changed since.
    NavigatorScreen *top() const;
    // The same for any navigator.
    static NavigatorScreen *topOf(ViewNavigator *navigator);
    template <typename T> T *top() const { return qobject_cast<T *>(top()); }

    // A press and release as the window system delivers them, so the tap mechanism sees them.
    static void click(QWidget *widget, QPoint pos = {});
    static void press(QWidget *widget, QPoint pos = {});
    static void release(QWidget *widget, QPoint pos = {});
    // Moves the held pointer to pos (relative to the widget; may lie outside it).
    static void drag(QWidget *widget, QPoint pos);

private:
    QWidget m_window;
    ViewNavigator *m_navigator = nullptr;
};
