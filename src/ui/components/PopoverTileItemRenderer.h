#pragma once

#include "views/home/TargetItem.h"

#include <QAbstractButton>

class QLabel;

// One tile of the chooser list: the item's label, with a line on its right and one at its bottom
// as the tile's place in the grid asks. Filler tiles are disabled yet drawn at full strength, so
// they read as empty tiles.
class PopoverTileItemRenderer final : public QAbstractButton {
    Q_OBJECT
public:
    explicit PopoverTileItemRenderer(QWidget *parent = nullptr);

    const TargetItem &item() const { return m_item; }
    void setItem(const TargetItem &item);

    QLabel *labelDisplay() const { return m_label; }
    bool rightLineVisible() const { return m_rightLine; }
    bool bottomLineVisible() const { return m_bottomLine; }
    // The bottom line's width in percent of the tile, and whether it hangs on the right edge.
    double bottomLinePercent() const { return m_bottomPercent; }
    bool bottomLineAnchoredRight() const { return m_bottomRight; }

    QSize sizeHint() const override { return QSize(200, 90); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    TargetItem m_item;
    QLabel *m_label;
    bool m_rightLine = false;
    bool m_bottomLine = false;
    double m_bottomPercent = 100;
    bool m_bottomRight = false;
};
