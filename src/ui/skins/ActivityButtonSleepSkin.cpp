/*
 * Shows the sleep art, switching to the pressed art and a black label only in DOWN.
 */
#include "ActivityButtonSleepSkin.h"

ActivityButtonSleepSkin::ActivityButtonSleepSkin(QWidget *parent) : ButtonSkin(parent)
{
    setArt(QStringLiteral("button_background_sleep"), {{DOWN, QStringLiteral("button_background_pressed")}});
    setLabelColors({{DOWN, QColor(QRgb(0x000000))}});
}
