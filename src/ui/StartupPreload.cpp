#include "StartupPreload.h"

#include <QGuiApplication>
#include <QImage>
#include <QLibrary>
#include <QPainter>

StartupPreload::StartupPreload()
{
    m_worker.reset(QThread::create([] {
        // The keychain opens this library on its first job; loaded here, that open finds it
        // mapped. It stays loaded, as it would.
        QLibrary secrets(QStringLiteral("secret-1"), 0);
        secrets.load();
        // Painting text into an image is supported off the GUI thread; it loads the configuration,
        // fills the font database and matches the application's font, all shared with the GUI
        // thread.
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(QGuiApplication::font());
        painter.drawText(QPointF(0, 12), QStringLiteral("Sign in"));
    }));
    m_worker->start();
}

StartupPreload::~StartupPreload()
{
    m_worker->wait();
}
