/*
 * Names the resting art and its replacements for the pressed and disabled states.
 */
#include "PillGreenSkin.h"

PillGreenSkin::PillGreenSkin(QWidget *parent) : ButtonSkin(parent)
{
    setArt(QStringLiteral("pill_background_green"),
           {{DOWN, QStringLiteral("pill_background_pressed")},
            {DISABLED, QStringLiteral("pill_background_green_disabled")}});
}
