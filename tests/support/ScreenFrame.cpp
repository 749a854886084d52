#include "ScreenFrame.h"

#include "NavigatorScreen.h"
#include "TapRouter.h"
#include "ViewNavigator.h"
#include "components/VectorImage.h"
#include "data/Model.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QtTest>

namespace {
QPoint windowPoint(QWidget *widget, QPoint pos)
{
    if (pos.isNull())
        pos = widget->rect().center();
    return widget->mapTo(widget->window(), pos);
}
} // namespace

ScreenFrame::ScreenFrame()
{
    ViewNavigator::setTransitionsEnabled(false);
    TapRouter::install();
    m_window.resize(Model::MAX_CONTENT_WIDTH, Model::MAX_CONTENT_HEIGHT);
    auto *background = new VectorImage(QStringLiteral("appBackground_halvern"), &m_window);
    background->setScaleMode(VectorImage::SCALE_ZOOM);
    background->setGeometry(m_window.rect());
    m_navigator = new ViewNavigator(&m_window);
    m_navigator->setGeometry(m_window.rect());
    m_window.show();
}

ScreenFrame::~ScreenFrame()
{
    m_window.hide();
    delete m_navigator;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

NavigatorScreen *ScreenFrame::top() const
{
    return topOf(m_navigator);
}

NavigatorScreen *ScreenFrame::topOf(ViewNavigator *navigator)
{
    if (!navigator)
        return nullptr;
    // Changes asked for so far are built now, as when control returns to the event loop.
    navigator->settle();
    return navigator->activeView();
}

void ScreenFrame::click(QWidget *widget, QPoint pos)
{
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, windowPoint(widget, pos));
    // Taps reach the screen after the control has handled its release.
    QCoreApplication::processEvents();
}

void ScreenFrame::press(QWidget *widget, QPoint pos)
{
    QTest::mousePress(widget->window()->windowHandle(), Qt::LeftButton, {}, windowPoint(widget, pos));
}

void ScreenFrame::release(QWidget *widget, QPoint pos)
{
    QTest::mouseRelease(widget->window()->windowHandle(), Qt::LeftButton, {}, windowPoint(widget, pos));
    QCoreApplication::processEvents();
}

void ScreenFrame::drag(QWidget *widget, QPoint pos)
{
    QTest::mouseMove(widget->window()->windowHandle(), widget->mapTo(widget->window(), pos));
}
