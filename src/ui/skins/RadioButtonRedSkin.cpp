/*
 * Passes the red art name and black pressed text, selected or not, to the shared look.
 */
#include "RadioButtonRedSkin.h"

RadioButtonRedSkin::RadioButtonRedSkin(QWidget *parent)
    : RadioButtonSkin(QStringLiteral("toggle_buttonBackground_red"),
                      {{DOWN, QColor(QRgb(0x000000))}, {DOWN + SELECTED_SUFFIX, QColor(QRgb(0x000000))}},
                      parent)
{
}
