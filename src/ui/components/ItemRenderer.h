#pragma once

#include <QVariant>
#include <QWidget>

class MySolvaneList;
class QLabel;
class QTimer;

// A row of a MySolvaneList: one fixed height, driven only by the plain item it is given. Rows draw
// the list's row highlight (hovered, pressed, selected) where their highlight rule allows it, and a
// separator line under their text.
class ItemRenderer : public QWidget {
    Q_OBJECT
public:
    static constexpr int ROW_HEIGHT = 39;
    inline static const QString STATE_NORMAL = QStringLiteral("normal");
    inline static const QString STATE_HOVERED = QStringLiteral("hovered");
    inline static const QString STATE_SELECTED = QStringLiteral("selected");

    explicit ItemRenderer(QWidget *parent = nullptr);

    QVariant data() const { return m_data; }
    // A null item changes nothing the row shows.
    virtual void setData(const QVariant &item);

    MySolvaneList *owner() const { return m_owner; }
    void setOwner(MySolvaneList *list) { m_owner = list; }
    int itemIndex() const { return m_itemIndex; }
    void setItemIndex(int index) { m_itemIndex = index; }

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }
    virtual QString currentState() const;
    // Whether the row draws its highlight (hover, press, selection) at all.
    virtual bool drawsHighlight() const { return true; }
    // Whether a highlight shows right now.
    bool showsHighlight() const;

    QLabel *labelDisplay() const { return m_labelDisplay; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // A value of an item's key read as true or false ("false", "0", "" and false are false).
    static bool toBoolean(const QVariant &value);

    // A press held this long on the row (ms; 0, the default: no hold) raises held(); the release
    // that ends it is then no tap.
    void setHoldTime(int ms);
    int holdTime() const { return m_holdTime; }
    QTimer *holdTimer() const { return m_holdTimer; }

signals:
    // The user tapped the row (pressed and released on it, without scrolling).
    void tapped();
    // The user has held the row for its hold time.
    void held();

protected:
    void setLabelColor(const QColor &color);
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Where the row's labels go.
    virtual void layoutLabels();

private:
    void stopHold();

    QVariant m_data;
    QTimer *m_holdTimer = nullptr;
    int m_holdTime = 0;
    bool m_holdFired = false;
    MySolvaneList *m_owner = nullptr;
    int m_itemIndex = -1;
    bool m_selected = false;
    bool m_hovered = false;
    bool m_pressed = false;
    QLabel *m_labelDisplay;
};
