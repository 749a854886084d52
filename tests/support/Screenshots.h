#pragma once

#include <QString>

class QWidget;

// Renders a widget to <dir>/<name>.png when MYSOLVANE_SCREENSHOTS=<dir> is set; else nothing.
namespace Screenshots {
bool enabled();
void save(QWidget *widget, const QString &name);
} // namespace Screenshots
