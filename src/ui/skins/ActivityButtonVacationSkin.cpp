/*
 * Shows the vacation art, switching to the pressed art and a black label only in DOWN.
 */
#include "ActivityButtonVacationSkin.h"

ActivityButtonVacationSkin::ActivityButtonVacationSkin(QWidget *parent) : ButtonSkin(parent)
{
    setArt(QStringLiteral("button_background_vacation"),
           {{DOWN, QStringLiteral("button_background_pressed")}});
    setLabelColors({{DOWN, QColor(QRgb(0x000000))}});
}
