#pragma once

#include "viewModels/SensorsStatusGrid.h"

#include <QStyledItemDelegate>

// A text cell of the sensor grid (temperature, humidity, auxiliary input, battery): the column's
// text in the row's colour, centred. Hover, press and selection change nothing. The other cells
// share its background and row lookup.
class SensorsStatusValueGIR final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The band behind a group line.
    static constexpr quint32 GROUP_BACKGROUND = 0x1B232D;

    explicit SensorsStatusValueGIR(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    // The grid line of the cell; null outside the grid's model.
    static const SensorsStatusGrid::Row *rowOf(const QModelIndex &index);
    static void paintBackground(QPainter *painter, const QRect &rect, const SensorsStatusGrid::Row &row);
    static void paintText(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                          const QString &text, quint32 color, Qt::Alignment alignment);
};
