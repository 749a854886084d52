/*
 * Sets up the arrow base with 0, the chevron's unturned position, and gives it black background
 * art.
 */
#include "ScrollerUpButtonSkin.h"

ScrollerUpButtonSkin::ScrollerUpButtonSkin(QWidget *parent) : ArrowButtonSkin(0, parent)
{
    setArt(QStringLiteral("button_background_black"),
           {{DOWN, QStringLiteral("button_background_pressed")},
            {DISABLED, QStringLiteral("button_background_black_disabled")}});
    // Pressed and disabled share one chevron image, so the background tells them apart.
    setArrowArt(QStringLiteral("button_chevron"), {{DOWN, QStringLiteral("button_chevron_disabled")},
                                                   {DISABLED, QStringLiteral("button_chevron_disabled")}});
}
