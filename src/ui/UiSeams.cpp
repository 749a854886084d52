/*
 * Routes web page requests through one replaceable function shared by the whole process, or to
 * QDesktopServices when none is set.
 */
#include "UiSeams.h"

#include <QDesktopServices>

namespace {
std::function<bool(const QUrl &)> g_urlOpener;
} // namespace

bool UiSeams::openUrl(const QUrl &url)
{
    return g_urlOpener ? g_urlOpener(url) : QDesktopServices::openUrl(url);
}

void UiSeams::setUrlOpener(std::function<bool(const QUrl &)> opener)
{
    g_urlOpener = std::move(opener);
}

void UiSeams::reset()
{
    g_urlOpener = nullptr;
}
