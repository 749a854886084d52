/*
 * Draws each state as a change from a filled, outlined resting look.
 */
#include "ZoneToggleButtonSkin.h"

namespace {
const QColor ACCENT(0x00CCF8);
}

ZoneToggleButtonSkin::ZoneToggleButtonSkin(QWidget *parent) : FlatToggleSkin(parent)
{
    setRestingLook(QColor(QRgb(0x232D39)), 1.0, QColor(QRgb(0x3A4552)));
}

void ZoneToggleButtonSkin::applyState()
{
    resetToResting();
    const QString state = currentState();
    if (state == UP)
        return;
    if (state == OVER) {
        // Hover changes the fill but keeps the resting outline; pressed and selected states
        // recolour both.
        setFill(ACCENT, 1.0);
        return;
    }
    if (state == DISABLED) {
        setLookOpacity(0.5);
        return;
    }
    // Falls through, so a disabled selected button keeps its accent, dimmed.
    if (state == DISABLED + SELECTED_SUFFIX)
        setLookOpacity(0.5);
    setFill(ACCENT, 1.0);
    setStroke(ACCENT);
}
