/*
 * Hands the base class the blue art and black for both pressed states.
 */
#include "RadioButtonBlueSkin.h"

RadioButtonBlueSkin::RadioButtonBlueSkin(QWidget *parent)
    : RadioButtonSkin(QStringLiteral("toggle_buttonBackground_blue"),
                      {{DOWN, QColor(QRgb(0x000000))}, {DOWN + SELECTED_SUFFIX, QColor(QRgb(0x000000))}},
                      parent)
{
}
