#pragma once

// What the system record says about each gated row of the main menu (MenuView::getGates).
struct MenuGates {
    bool programmingEnabled = false;
    bool smallPackagedProduct = false;
    bool energyEnabled = true;
    bool showsHeatSource = false;
    bool heatSourceEnabled = false;
    bool zoningEnabled = false;
    bool showsSensors = false;
    bool utilityEventEnabled = false;
};
