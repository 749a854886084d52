/*
 * Draws each state as a change from the resting look, with one accent fill for hover, press and
 * selection.
 */
#include "ToggleButtonGridSkin.h"

namespace {
const QColor ACCENT(0x00CCF8);
}

ToggleButtonGridSkin::ToggleButtonGridSkin(QWidget *parent) : FlatToggleSkin(parent)
{
    setRestingLook(QColor(QRgb(0x2A3542)), 0.0, QColor());
}

void ToggleButtonGridSkin::applyState()
{
    // Comes first because the branches below set only what differs from rest.
    resetToResting();
    const QString state = currentState();
    if (state == UP)
        return;
    if (state == DISABLED) {
        setLookOpacity(0.5);
        return;
    }
    // No return here: a disabled selected cell is dimmed and filled too.
    if (state == DISABLED + SELECTED_SUFFIX)
        setLookOpacity(0.5);
    setFill(ACCENT, 1.0);
}
