#pragma once

class QAbstractScrollArea;
class QScrollBar;

// The look of a scroller: it gives a scroll area its scroll bars. This one shows the vertical bar
// while the content is longer than the view, and no horizontal bar.
class MySolvaneScrollerSkin {
public:
    virtual ~MySolvaneScrollerSkin() = default;
    void dress(QAbstractScrollArea *scroller) const;

protected:
    virtual QScrollBar *createVerticalScrollBar() const;
    virtual bool verticalBarAlwaysShown() const { return false; }
};
