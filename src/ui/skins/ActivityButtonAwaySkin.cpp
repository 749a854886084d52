/*
 * Sets the "away" background, with the shared pressed art and black text while down.
 */
#include "ActivityButtonAwaySkin.h"

ActivityButtonAwaySkin::ActivityButtonAwaySkin(QWidget *parent) : ButtonSkin(parent)
{
    setArt(QStringLiteral("button_background_away"), {{DOWN, QStringLiteral("button_background_pressed")}});
    setLabelColors({{DOWN, QColor(QRgb(0x000000))}});
}
