/*
 * Saves a widget's picture as a PNG in the directory an environment variable names; the variable
 * is read on each call, and an empty one turns saving off.
 */
#include "Screenshots.h"

#include <QDir>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>

namespace Screenshots {

bool enabled()
{
    return !qEnvironmentVariableIsEmpty("MYSOLVANE_SCREENSHOTS");
}

void save(QWidget *widget, const QString &name)
{
    if (!enabled() || !widget)
        return;
    const QString dir = qEnvironmentVariable("MYSOLVANE_SCREENSHOTS");
    QDir().mkpath(dir);
    QString file = name;
    // Keeps separators out of the file name: "home/zone 1" becomes "home_zone_1".
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    widget->grab().save(dir + QLatin1Char('/') + file + QStringLiteral(".png"));
}

} // namespace Screenshots
