/*
 * Passes the grey art name and white text for unselected up and over to the shared look.
 */
#include "RadioButtonGreySkin.h"

RadioButtonGreySkin::RadioButtonGreySkin(QWidget *parent)
    : RadioButtonSkin(QStringLiteral("toggle_buttonBackground_grey"),
                      {{UP, QColor(QRgb(0xFFFFFF))}, {OVER, QColor(QRgb(0xFFFFFF))}}, parent)
{
}
