#pragma once

#include "skins/MySolvaneScrollerSkin.h"

// The scroller look of every list: its vertical bar always shows, also when everything fits.
class MySolvaneMobileScrollerSkin : public MySolvaneScrollerSkin {
protected:
    QScrollBar *createVerticalScrollBar() const override;
    bool verticalBarAlwaysShown() const override { return true; }
};
