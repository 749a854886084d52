/*
 * Builds a bare top-level widget holding a background and a navigator, then shows a HomeView as
 * the navigator's first view. Clicks go to the window's native handle rather than to the target
 * widget. home() looks the top screen up afresh on each call, so tapBackground() does nothing
 * while another screen covers it.
 */
#include "HomeDriver.h"

#include "ScreenFrame.h"

#include "ViewNavigator.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "views/home/HomeView.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

HomeDriver::HomeDriver()
{
    ViewNavigator::setTransitionsEnabled(false);
    m_window = new QWidget;
    m_window->resize(Model::MAX_CONTENT_WIDTH, Model::MAX_CONTENT_HEIGHT);
    auto *background = new VectorImage(QStringLiteral("appBackground_halvern"), m_window);
    background->setScaleMode(VectorImage::SCALE_ZOOM);
    background->setGeometry(m_window->rect());
    m_navigator = new ViewNavigator(m_window);
    m_navigator->setGeometry(m_window->rect());
    m_window->show();
    (void)QTest::qWaitForWindowExposed(m_window);
    m_navigator->setFirstView(ViewNavigator::factory<HomeView>());
}

HomeDriver::~HomeDriver()
{
    delete m_window;
    // Without an event loop turn, objects released with deleteLater() would outlive the driver.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

HomeView *HomeDriver::home() const
{
    return qobject_cast<HomeView *>(ScreenFrame::topOf(m_navigator));
}

void HomeDriver::click(QWidget *widget, QPoint pos)
{
    // The null point is (0, 0), so that exact corner also means the centre.
    if (pos.isNull())
        pos = widget->rect().center();
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, pos));
    QCoreApplication::processEvents();
}

void HomeDriver::tapBackground()
{
    if (HomeView *screen = home())
        click(screen, QPoint(4, 4));
}
