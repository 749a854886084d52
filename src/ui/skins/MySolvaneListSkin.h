#pragma once

#include "skins/Skin.h"

#include <QColor>

class QScrollArea;

// The look of a MySolvaneList: a `border` (shown while the list's "borderVisible" is on, in its
// "borderColor" and "borderAlpha"), a `background` filled with the list's content colour, and the
// `scroller` that holds the rows, dressed by MySolvaneMobileScrollerSkin. Disabled, the whole look
// is at half opacity.
class MySolvaneListSkin final : public Skin {
    Q_OBJECT
public:
    static constexpr int MIN_WIDTH = 112;
    static constexpr qreal RADIUS = 4;

    explicit MySolvaneListSkin(QWidget *parent = nullptr);

    QStringList states() const override { return {NORMAL, DISABLED}; }
    QString initialState() const override { return NORMAL; }

    QScrollArea *scroller() const { return m_scroller; }
    bool borderShown() const { return m_borderShown; }
    QColor borderStrokeColor() const { return m_borderStroke; }
    // Where the background is drawn, and the gap the scroller keeps from the look's edges.
    QRectF backgroundRect() const;
    int viewportInset() const { return m_viewportInset; }

    // Runs the layout rule again after a style of the list changed.
    void stylesChanged();

    QSize minimumSizeHint() const override { return QSize(MIN_WIDTH, 40); }

protected:
    void applyState() override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    QScrollArea *m_scroller;
    bool m_borderShown = true;
    QColor m_borderStroke;
    QColor m_bgFill = QColor(QRgb(0x1B232D));
    int m_viewportInset = 1;
};
