/*
 * Uses separate art for DOWN and DISABLED and the grey art otherwise; the label is black only in
 * DOWN.
 */
#include "ButtonGreySkin.h"

ButtonGreySkin::ButtonGreySkin(QWidget *parent) : ButtonSkin(parent)
{
    setArt(QStringLiteral("button_background_grey"),
           {{DOWN, QStringLiteral("button_background_pressed")},
            {DISABLED, QStringLiteral("button_background_grey_disabled")}});
    setLabelColors({{DOWN, QColor(QRgb(0x000000))}});
}
