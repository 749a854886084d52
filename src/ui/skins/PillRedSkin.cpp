/*
 * Differs from the green pill in resting and disabled art; the pressed art is shared.
 */
#include "PillRedSkin.h"

PillRedSkin::PillRedSkin(QWidget *parent) : ButtonSkin(parent)
{
    setArt(QStringLiteral("pill_background_red"),
           {{DOWN, QStringLiteral("pill_background_pressed")},
            {DISABLED, QStringLiteral("pill_background_red_disabled")}});
}
