#pragma once

#include <QStyledItemDelegate>

// The name cell of the sensor grid: on a sensor line the kind's icon, the favourite mark when the
// sensor is its zone's favourite, and the name; on a group line the name alone. Drawn in the row's
// colour; hover, press and selection change nothing.
class SensorsStatusNameGIR final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int ICON_SIZE = 24;
    static constexpr int MARK_SIZE = 16;

    explicit SensorsStatusNameGIR(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
