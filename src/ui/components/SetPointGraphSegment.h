#pragma once

#include <QColor>
#include <QFrame>
#include <QRectF>

// One bar of a nine-step level graph. Its look comes from the style "setPointGraphSegment": the
// sheet sets its padding, corner radius and fill colour per state ("default" or "selected"), and
// the inner fill is drawn again at the next display update after any of them changed.
class SetPointGraphSegment final : public QFrame {
    Q_OBJECT
    Q_PROPERTY(qreal padding READ padding WRITE setPadding)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
public:
    inline static const QString STATE_DEFAULT = QStringLiteral("default");
    inline static const QString STATE_SELECTED = QStringLiteral("selected");

    explicit SetPointGraphSegment(QWidget *parent = nullptr);

    qreal padding() const { return m_padding; }
    void setPadding(qreal padding);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &color);

    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color)
    {
        m_borderColor = color;
        update();
    }
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color)
    {
        m_backgroundColor = color;
        update();
    }

    QString currentState() const { return m_currentState; }
    // The sheet's values for the new state apply at once.
    void setCurrentState(const QString &state);

    // The inner fill as last drawn.
    QRectF innerFillRect() const { return m_innerFillRect; }
    qreal innerFillRadius() const { return m_innerFillRadius; }
    QColor innerFillColor() const { return m_innerFillColor; }
    // How often the inner fill was drawn again (a display update redraws it only after a change).
    int innerFillRedraws() const { return m_innerFillRedraws; }

    QSize sizeHint() const override { return QSize(48, 12); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void redrawInnerFill();

    qreal m_padding = 2;
    qreal m_cornerRadius = 4;
    QColor m_fillColor = QColor(QRgb(0x2E3A47));
    QColor m_borderColor = QColor(QRgb(0x2E3A47));
    QColor m_backgroundColor = QColor(QRgb(0x0E141B));
    QString m_currentState = STATE_DEFAULT;
    bool m_radiusChanged = false;
    bool m_paddingChanged = false;
    bool m_fillChanged = false;
    QRectF m_innerFillRect;
    qreal m_innerFillRadius = 0;
    QColor m_innerFillColor;
    int m_innerFillRedraws = 0;
};
