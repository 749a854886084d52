#pragma once

#include "components/ItemRenderer.h"

// A row with a label at each side ("leftLabel", "rightLabel"). An item whose "enabled" is false
// shows grey text and no highlight, but the row can still be chosen: screens check the item. The
// highlight shows only for available items in a list whose "showHighlight" is on.
class TwoColumnListItemRenderer final : public ItemRenderer {
    Q_OBJECT
public:
    inline static const QColor AVAILABLE_COLOR = QColor(QRgb(0xFFFFFF));
    inline static const QColor UNAVAILABLE_COLOR = QColor(QRgb(0x999999));

    explicit TwoColumnListItemRenderer(QWidget *parent = nullptr);
    void setData(const QVariant &item) override;

    QLabel *labelRight() const { return m_labelRight; }
    bool isAvailable() const { return m_available; }
    QString currentState() const override;
    bool drawsHighlight() const override;

protected:
    void layoutLabels() override;

private:
    QLabel *m_labelRight;
    bool m_available = true;
};
