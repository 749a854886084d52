/*
 * Forces a scroll bar to stay shown and paints it through the skin, using the style only for the
 * places of groove and thumb.
 */
#include "AlwaysVisibleVScrollBar.h"

#include "skins/MySolvaneVScrollBarSkin.h"

#include <QPainter>
#include <QStyleOptionSlider>

AlwaysVisibleVScrollBar::AlwaysVisibleVScrollBar(QWidget *parent) : QScrollBar(Qt::Vertical, parent)
{
    setObjectName(QStringLiteral("verticalScrollBar"));
    setProperty("stopsTap", true);
}

void AlwaysVisibleVScrollBar::setVisible(bool)
{
    // The argument is dropped on purpose: hide() ends in setVisible(false), which therefore shows
    // the bar.
    QScrollBar::setVisible(true);
}

QSize AlwaysVisibleVScrollBar::sizeHint() const
{
    return QSize(MySolvaneVScrollBarSkin::WIDTH, QScrollBar::sizeHint().height());
}

void AlwaysVisibleVScrollBar::paintEvent(QPaintEvent *)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, this);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    QPainter painter(this);
    // A style may give no usable groove; the whole bar then serves as one.
    MySolvaneVScrollBarSkin::paint(painter, groove.isValid() ? groove : rect(), thumb, *this);
}
