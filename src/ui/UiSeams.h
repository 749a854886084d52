#pragma once

#include <QUrl>
#include <functional>

// What the screens take from the desktop around them, injected once; tests replace it and put the
// default back with reset().
class UiSeams {
public:
    // Opens a web page in the system browser (QDesktopServices::openUrl by default).
    static bool openUrl(const QUrl &url);
    static void setUrlOpener(std::function<bool(const QUrl &)> opener);

    static void reset();
};
