/*
 * Hides the background and colours the label the same for down and over.
 */
#include "WhiteBlueTextButtonSkin.h"

#include "components/SkinImage.h"

WhiteBlueTextButtonSkin::WhiteBlueTextButtonSkin(QWidget *parent) : ButtonSkin(parent)
{
    background()->hide();
    setLabelColors({{DOWN, QColor(QRgb(0x00CCF8))}, {OVER, QColor(QRgb(0x00CCF8))}});
}
