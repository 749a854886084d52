#pragma once

#include "views/menu/MenuItem.h"

#include <QColor>
#include <QWidget>
#include <optional>

class QLabel;
class QTimer;
class VectorImage;

// A cell of the main menu: the item's art over its label. It draws no background; the label's
// colour shows hover and selection. A tap raises regularFeatureActivated; a press held for
// HIDDEN_FEATURE_TIME without leaving the cell raises hiddenFeatureActivated. A disabled item's
// cell is disabled, so it takes neither.
class MenuItemRenderer final : public QWidget {
    Q_OBJECT
public:
    static constexpr int HIDDEN_FEATURE_TIME = 5000;
    inline static const QString STATE_NORMAL = QStringLiteral("normal");
    inline static const QString STATE_HOVERED = QStringLiteral("hovered");
    inline static const QString STATE_SELECTED = QStringLiteral("selected");

    static constexpr quint32 NORMAL_COLOR = 0xEEF3F7;
    static constexpr quint32 GREY_COLOR = 0x7B7E7F;
    static constexpr quint32 ACCENT_COLOR = 0x00CCF8;
    static constexpr quint32 DISABLED_COLOR = 0x56616D;

    explicit MenuItemRenderer(QWidget *parent = nullptr);

    const std::optional<MenuItem> &data() const { return m_item; }
    // None clears the art and the label.
    void setData(const std::optional<MenuItem> &item);

    // Set by the list: this is its selected cell.
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    QString currentState() const;
    QColor labelColor() const { return m_labelColor; }

    VectorImage *icon() const { return m_icon; }
    QLabel *itemName() const { return m_itemName; }
    QTimer *holdTimer() const { return m_holdTimer; }

    QSize sizeHint() const override;

signals:
    void regularFeatureActivated(const MenuItem &item, MenuItemRenderer *itemRenderer);
    void hiddenFeatureActivated(const MenuItem &item, MenuItemRenderer *itemRenderer);
    // The list keeps the selection; the cell asks it.
    void selectRequested(MenuItemRenderer *itemRenderer);
    void deselectRequested(MenuItemRenderer *itemRenderer);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rollOut();
    void holdCompleted();
    bool scrollerMoving() const;
    void applyState();

    std::optional<MenuItem> m_item;
    VectorImage *m_icon;
    QLabel *m_itemName;
    QTimer *m_holdTimer;
    QColor m_labelColor;
    bool m_selected = false;
    bool m_hovered = false;
    bool m_pressed = false;
};
