#pragma once

#include "skins/ButtonSkin.h"

// The activity button while the zone runs its "home" activity; enabled or not it shows the activity.
class ActivityButtonHomeSkin final : public ButtonSkin {
    Q_OBJECT
public:
    explicit ActivityButtonHomeSkin(QWidget *parent = nullptr);
};
