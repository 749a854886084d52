/*
 * Sets the "manual" background, with the shared pressed art and black text while down.
 */
#include "ActivityButtonManualSkin.h"

ActivityButtonManualSkin::ActivityButtonManualSkin(QWidget *parent) : ButtonSkin(parent)
{
    setArt(QStringLiteral("button_background_manual"), {{DOWN, QStringLiteral("button_background_pressed")}});
    setLabelColors({{DOWN, QColor(QRgb(0x000000))}});
}
