/*
 * Shows the wake art, switching to the pressed art and a black label only in DOWN.
 */
#include "ActivityButtonWakeSkin.h"

ActivityButtonWakeSkin::ActivityButtonWakeSkin(QWidget *parent) : ButtonSkin(parent)
{
    setArt(QStringLiteral("button_background_wake"), {{DOWN, QStringLiteral("button_background_pressed")}});
    setLabelColors({{DOWN, QColor(QRgb(0x000000))}});
}
