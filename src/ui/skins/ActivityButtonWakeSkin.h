#pragma once

#include "skins/ButtonSkin.h"

// The activity button while the zone runs its "wake" activity; enabled or not it shows the activity.
class ActivityButtonWakeSkin final : public ButtonSkin {
    Q_OBJECT
public:
    explicit ActivityButtonWakeSkin(QWidget *parent = nullptr);
};
