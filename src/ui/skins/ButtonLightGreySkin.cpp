/*
 * Uses separate art for DOWN and DISABLED and the light grey art otherwise; the label is black
 * only in DOWN.
 */
#include "ButtonLightGreySkin.h"

ButtonLightGreySkin::ButtonLightGreySkin(QWidget *parent) : ButtonSkin(parent)
{
    setArt(QStringLiteral("button_background_lightGrey"),
           {{DOWN, QStringLiteral("button_background_pressed")},
            {DISABLED, QStringLiteral("button_background_lightGrey_disabled")}});
    setLabelColors({{DOWN, QColor(QRgb(0x000000))}});
}
