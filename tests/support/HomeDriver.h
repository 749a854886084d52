#pragma once

#include <QPoint>
#include <QString>

class HomeView;
class QWidget;
class ViewNavigator;

// The real home screen in a window of the content size, first on its own navigator, driven by
// real mouse events through the window (so the application's tap router sees them).
class HomeDriver {
public:
    HomeDriver();
    ~HomeDriver();
    HomeDriver(const HomeDriver &) = delete;
    HomeDriver &operator=(const HomeDriver &) = delete;

    QWidget *window() const { return m_window; }
    ViewNavigator *navigator() const { return m_navigator; }
    // The screen on top when it is the home screen, else null.
    HomeView *home() const;

    // Press and release on the widget (its centre by default), then let queued taps arrive.
    static void click(QWidget *widget, QPoint pos = {});
    // A tap on the screen's own background (its top left corner).
    void tapBackground();

private:
    QWidget *m_window = nullptr;
    ViewNavigator *m_navigator = nullptr;
};
