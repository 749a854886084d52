/*
 * Maps button states to art for the coloured radio buttons, whose constructors supply only the
 * selected art and the label colours.
 */
#include "RadioButtonSkin.h"

RadioButtonSkin::RadioButtonSkin(const QString &colorArt, const QHash<QString, QColor> &labelColors,
                                 QWidget *parent)
    : ButtonSkin(parent)
{
    const QString pressed = QStringLiteral("toggle_buttonBackground_pressed");
    // Unselected up, over and disabled have no entry here; both pressed states share one image.
    setArt(QStringLiteral("toggle_buttonBackground_invisible"),
           {{DOWN, pressed},
            {DOWN + SELECTED_SUFFIX, pressed},
            {UP + SELECTED_SUFFIX, colorArt},
            {OVER + SELECTED_SUFFIX, colorArt},
            {DISABLED + SELECTED_SUFFIX, QStringLiteral("toggle_buttonBackground_disabled")}});
    setLabelColors(labelColors);
}
