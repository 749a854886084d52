/*
 * Sets up a scroll area in one call, with two virtual hooks letting subclasses choose the vertical
 * bar and whether it always shows.
 */
#include "MySolvaneScrollerSkin.h"

#include "components/TouchScrolling.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

void MySolvaneScrollerSkin::dress(QAbstractScrollArea *scroller) const
{
    if (!scroller)
        return;
    // The scroll area takes ownership of the new bar and deletes the one it had.
    scroller->setVerticalScrollBar(createVerticalScrollBar());
    scroller->setVerticalScrollBarPolicy(verticalBarAlwaysShown() ? Qt::ScrollBarAlwaysOn
                                                                  : Qt::ScrollBarAsNeeded);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TouchScrolling::enable(scroller);
}

QScrollBar *MySolvaneScrollerSkin::createVerticalScrollBar() const
{
    return new QScrollBar(Qt::Vertical);
}
