#pragma once

#include "skins/ButtonSkin.h"

// The activity button while the zone runs its "vacation" activity; enabled or not it shows the activity.
class ActivityButtonVacationSkin final : public ButtonSkin {
    Q_OBJECT
public:
    explicit ActivityButtonVacationSkin(QWidget *parent = nullptr);
};
