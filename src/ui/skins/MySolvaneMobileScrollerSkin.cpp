/*
 * Supplies the vertical bar that the base class's dress installs.
 */
#include "MySolvaneMobileScrollerSkin.h"

#include "components/AlwaysVisibleVScrollBar.h"

QScrollBar *MySolvaneMobileScrollerSkin::createVerticalScrollBar() const
{
    return new AlwaysVisibleVScrollBar;
}
