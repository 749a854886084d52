#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

class NavigatorScreen;

// The repeating refresh of a status screen, owned by the screen. Started, its first tick comes one
// period after; a tick that finds its screen off the stage (popped, or covered by another screen)
// stops the timer and runs nothing, so a screen that has gone sends no more reloads. The period is a
// named interval of Seams.
class StatusRefreshTimer final : public QTimer {
    Q_OBJECT
public:
    StatusRefreshTimer(NavigatorScreen *screen, const QString &intervalName, int defaultMs,
                       std::function<void()> tick);

private:
    void timerHandler();

    QPointer<NavigatorScreen> m_screen;
    std::function<void()> m_tick;
};
