/*
 * Sets up the arrow base with 90, where the up button passes 0 for the same chevron, and gives it
 * black background art.
 */
#include "ScrollerRightButtonSkin.h"

ScrollerRightButtonSkin::ScrollerRightButtonSkin(QWidget *parent) : ArrowButtonSkin(90, parent)
{
    setArt(QStringLiteral("button_background_black"),
           {{DOWN, QStringLiteral("button_background_pressed")},
            {DISABLED, QStringLiteral("button_background_black_disabled")}});
    // Pressed and disabled share one chevron image; only their backgrounds differ.
    setArrowArt(QStringLiteral("button_chevron"), {{DOWN, QStringLiteral("button_chevron_disabled")},
                                                   {DISABLED, QStringLiteral("button_chevron_disabled")}});
}
