#pragma once

// The screens the application opens by name, and the screens behind the menu's cells, registered
// once before the application is made (the program and the tests that walk it share this).
class MySolvaneScreens {
public:
    static void registerAll();
};
