/*
 * Gives a toggle its art and label colours by state: blue when selected, and the same pressed and
 * disabled images whether selected or not.
 */
#include "ToggleButtonGreyBlueSkin.h"

ToggleButtonGreyBlueSkin::ToggleButtonGreyBlueSkin(QWidget *parent) : ButtonSkin(parent)
{
    const QString pressed = QStringLiteral("button_background_pressed");
    const QString disabled = QStringLiteral("button_background_grey_disabled");
    const QString blue = QStringLiteral("button_background_blue");
    // Unselected up and over have no entry of their own. Being on can't be seen while the button
    // is pressed or disabled.
    setArt(QStringLiteral("button_background_grey"), {{DOWN, pressed},
                                                      {DOWN + SELECTED_SUFFIX, pressed},
                                                      {DISABLED, disabled},
                                                      {DISABLED + SELECTED_SUFFIX, disabled},
                                                      {UP + SELECTED_SUFFIX, blue},
                                                      {OVER + SELECTED_SUFFIX, blue}});
    // Only the pressed states get a black label.
    setLabelColors({{DOWN, QColor(QRgb(0x000000))}, {DOWN + SELECTED_SUFFIX, QColor(QRgb(0x000000))}});
}
