/*
 * Works out the screen size in whole pixels.
 */
#include "DeviceInfo.h"

#include "Seams.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

QSize DeviceInfo::screenResolution()
{
    const QSize fixed = Seams::screenResolution();
    if (fixed.isValid())
        return fixed;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(0, 0);
    const QSizeF pixels = QSizeF(screen->size()) * screen->devicePixelRatio();
    // Adding 0.5 before floor rounds to nearest: 1707 at ratio 1.5 is 2560.5, giving 2561.
    return QSize(int(std::floor(pixels.width() + 0.5)), int(std::floor(pixels.height() + 0.5)));
}
