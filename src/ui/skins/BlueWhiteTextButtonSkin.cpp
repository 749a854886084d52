/*
 * Leaves a bare label, without background art, that turns white in DOWN and OVER.
 */
#include "BlueWhiteTextButtonSkin.h"

#include "components/SkinImage.h"

BlueWhiteTextButtonSkin::BlueWhiteTextButtonSkin(QWidget *parent) : ButtonSkin(parent)
{
    background()->hide();
    setLabelColors({{DOWN, QColor(QRgb(0xFFFFFF))}, {OVER, QColor(QRgb(0xFFFFFF))}});
}
