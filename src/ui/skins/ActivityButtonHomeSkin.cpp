/*
 * Sets the "home" background, with the shared pressed art and black text while down.
 */
#include "ActivityButtonHomeSkin.h"

ActivityButtonHomeSkin::ActivityButtonHomeSkin(QWidget *parent) : ButtonSkin(parent)
{
    setArt(QStringLiteral("button_background_home"), {{DOWN, QStringLiteral("button_background_pressed")}});
    setLabelColors({{DOWN, QColor(QRgb(0x000000))}});
}
