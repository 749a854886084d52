#pragma once

#include "skins/Skin.h"

#include <QColor>

class QLabel;

// The common drawing of the flat toggle looks: a rectangle with corner radius 2, a fill and
// optionally a stroke, under the label. Each look says what its states change; disabled states
// show the whole look at half opacity.
class FlatToggleSkin : public Skin {
    Q_OBJECT
public:
    // Not read by the look itself; screens may keep a zone number here.
    int zoneIndex = 0;

    QStringList states() const override { return toggleStates(); }
    QString initialState() const override { return UP; }
    bool hasSelectedStates() const override { return true; }

    QLabel *labelDisplay() const { return m_labelDisplay; }
    void setLabel(const QString &text) override;

    QColor fillColor() const { return m_fillColor; }
    qreal fillOpacity() const { return m_fillOpacity; }
    QColor strokeColor() const { return m_strokeColor; }
    static constexpr qreal CORNER_RADIUS = 2;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(21, 21); }

protected:
    explicit FlatToggleSkin(QWidget *parent);
    // The resting colours of state "up".
    void setRestingLook(const QColor &fill, qreal fillOpacity, const QColor &stroke);
    void setFill(const QColor &color, qreal opacity);
    void setStroke(const QColor &color);
    void resetToResting();
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_labelDisplay;
    QColor m_restFill;
    qreal m_restFillOpacity = 1;
    QColor m_restStroke;
    QColor m_fillColor;
    qreal m_fillOpacity = 1;
    QColor m_strokeColor;
};
