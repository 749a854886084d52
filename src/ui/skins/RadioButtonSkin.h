#pragma once

#include "skins/ButtonSkin.h"

// The common look of the radio buttons of a choice bar: an unpicked button shows no background of
// its own, a picked one its colour art, and a press the pressed art whether picked or not.
class RadioButtonSkin : public ButtonSkin {
    Q_OBJECT
public:
    QString initialState() const override { return UP; }
    bool hasSelectedStates() const override { return true; }

protected:
    RadioButtonSkin(const QString &colorArt, const QHash<QString, QColor> &labelColors, QWidget *parent);
};
