#pragma once

#include "skins/ButtonSkin.h"

// The activity button while the zone runs its "manual" activity; enabled or not it shows the activity.
class ActivityButtonManualSkin final : public ButtonSkin {
    Q_OBJECT
public:
    explicit ActivityButtonManualSkin(QWidget *parent = nullptr);
};
