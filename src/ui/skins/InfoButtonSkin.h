#pragma once

class ArtButton;

// The look of the icon-only help button: one art per state, no label.
class InfoButtonSkin {
public:
    static void apply(ArtButton *button);
};
