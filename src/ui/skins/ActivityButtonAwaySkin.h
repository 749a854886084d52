#pragma once

#include "skins/ButtonSkin.h"

// The activity button while the zone runs its "away" activity; enabled or not it shows the activity.
class ActivityButtonAwaySkin final : public ButtonSkin {
    Q_OBJECT
public:
    explicit ActivityButtonAwaySkin(QWidget *parent = nullptr);
};
