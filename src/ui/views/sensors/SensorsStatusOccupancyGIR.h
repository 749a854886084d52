#pragma once

#include <QStyledItemDelegate>

// The occupancy cell of the sensor grid: on a wall control or wireless line the picture of
// "occupied", "motion" or "unoccupied", else the blank text in the row's colour; nothing on group,
// smart and remote lines. Hover, press and selection change nothing.
class SensorsStatusOccupancyGIR final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int ICON_SIZE = 26;

    explicit SensorsStatusOccupancyGIR(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
