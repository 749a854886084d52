/*
 * Runs a callback on each timeout while its screen is the active one, and stops itself at the
 * first timeout that finds it is not.
 */
#include "StatusRefreshTimer.h"

#include "NavigatorScreen.h"
#include "Seams.h"

StatusRefreshTimer::StatusRefreshTimer(NavigatorScreen *screen, const QString &intervalName, int defaultMs,
                                       std::function<void()> tick)
    : QTimer(screen), m_screen(screen), m_tick(std::move(tick))
{
    setObjectName(QStringLiteral("timer"));
    setSingleShot(false);
    setInterval(Seams::interval(intervalName, defaultMs));
    connect(this, &QTimer::timeout, this, &StatusRefreshTimer::timerHandler);
}

void StatusRefreshTimer::timerHandler()
{
    // Off the stage the screen no longer refreshes; it is discarded soon after.
    if (!m_screen || !m_screen->isActiveScreen()) {
        // Nothing here starts the timer again; that takes a new start() call.
        stop();
        return;
    }
    if (m_tick)
        m_tick();
}
