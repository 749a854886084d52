/*
 * Sets up the arrow base with 180, a half turn of the upward chevron, and gives it grey background
 * art.
 */
#include "StepperDownButtonSkin.h"

StepperDownButtonSkin::StepperDownButtonSkin(QWidget *parent) : ArrowButtonSkin(180, parent)
{
    setArt(QStringLiteral("button_background_grey"),
           {{DOWN, QStringLiteral("button_background_pressed")},
            {DISABLED, QStringLiteral("button_background_grey_disabled")}});
    // Unlike the scroller buttons, pressed and disabled have separate chevron images.
    setArrowArt(QStringLiteral("button_splitChevron"),
                {{DOWN, QStringLiteral("button_splitChevron_pressed")},
                 {DISABLED, QStringLiteral("button_splitChevron_disabled")}});
}
