/*
 * Passes the green art name and black pressed text, selected or not, to the shared radio button
 * look.
 */
#include "RadioButtonGreenSkin.h"

RadioButtonGreenSkin::RadioButtonGreenSkin(QWidget *parent)
    : RadioButtonSkin(QStringLiteral("toggle_buttonBackground_green"),
                      {{DOWN, QColor(QRgb(0x000000))}, {DOWN + SELECTED_SUFFIX, QColor(QRgb(0x000000))}},
                      parent)
{
}
