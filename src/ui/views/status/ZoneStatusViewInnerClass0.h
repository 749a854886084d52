#pragma once

#include "components/ItemRenderer.h"
#include "viewModels/ZoneStatusRows.h"

#include <QMetaType>
#include <QRect>

class VectorImage;

Q_DECLARE_METATYPE(ZoneStatusRows::Row)

// A row of the zone status list: the zone's name, its heat-to set point with the heating picture,
// its room temperature, and its cool-to set point with the cooling picture. A set point the system
// mode does not allow is dimmed. The row fills its width and draws no highlight of its own.
// Its item is a ZoneStatusRows::Row in a QVariant.
class ZoneStatusViewInnerClass0 final : public ItemRenderer {
    Q_OBJECT
public:
    static constexpr int ROW_HEIGHT = 52;
    static constexpr int ICON_SIZE = 30;
    static constexpr int ICON_GAP = 10;
    // Where the texts go, from the left: left and right of the row's text area.
    static constexpr int MARGIN = 16;

    // The columns of a row's text area: the name, then heat to, actual and cool to, each with room
    // for a picture before its text. The screen's headings use the same columns.
    struct Columns {
        QRect name;
        QRect heatIcon;
        QRect heatTo;
        QRect actual;
        QRect coolIcon;
        QRect coolTo;
    };
    static Columns columns(const QRect &area);

    explicit ZoneStatusViewInnerClass0(QWidget *parent = nullptr);

    void setData(const QVariant &item) override;
    ZoneStatusRows::Row row() const { return m_row; }

    VectorImage *heatActivity() const { return m_heatActivity; }
    VectorImage *coolActivity() const { return m_coolActivity; }
    QLabel *heatToLabel() const { return m_heatTo; }
    QLabel *actualLabel() const { return m_actual; }
    QLabel *coolToLabel() const { return m_coolTo; }

    QString currentState() const override { return STATE_NORMAL; }
    bool drawsHighlight() const override { return false; }
    QSize sizeHint() const override;

protected:
    void layoutLabels() override;

private:
    ZoneStatusRows::Row m_row;
    VectorImage *m_heatActivity;
    VectorImage *m_coolActivity;
    QLabel *m_heatTo;
    QLabel *m_actual;
    QLabel *m_coolTo;
};
