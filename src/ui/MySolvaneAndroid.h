#pragma once

#include "MySolvane.h"

// The application as the Android package starts it: layouts drawn for 160 DPI and a style sheet
// addition of its own; everything else is MySolvane's.
class MySolvaneAndroid final : public MySolvane {
    Q_OBJECT
public:
    static constexpr int AUTHORING_DENSITY = 160;
    explicit MySolvaneAndroid(QWidget *parent = nullptr);
};
