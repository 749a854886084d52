#pragma once

#include "skins/ButtonSkin.h"

// The activity button while the zone runs its "sleep" activity; enabled or not it shows the activity.
class ActivityButtonSleepSkin final : public ButtonSkin {
    Q_OBJECT
public:
    explicit ActivityButtonSleepSkin(QWidget *parent = nullptr);
};
