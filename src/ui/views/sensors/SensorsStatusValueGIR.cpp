/*
 * Paints the text cells of the sensor grid and lends its row lookup, group band and text drawing
 * to the name and occupancy delegates. A cell is drawn in that order, because the band would cover
 * a text drawn before it.
 */
#include "SensorsStatusValueGIR.h"

#include "views/sensors/SensorsStatusTableModel.h"

#include <QPainter>

SensorsStatusValueGIR::SensorsStatusValueGIR(QObject *parent) : QStyledItemDelegate(parent) {}

const SensorsStatusGrid::Row *SensorsStatusValueGIR::rowOf(const QModelIndex &index)
{
    // An invalid index has no model, and a proxy model would fail the cast; either way the caller
    // gets null and paints nothing.
    const auto *model = qobject_cast<const SensorsStatusTableModel *>(index.model());
    return model ? model->rowAt(index.row()) : nullptr;
}

void SensorsStatusValueGIR::paintBackground(QPainter *painter, const QRect &rect,
                                            const SensorsStatusGrid::Row &row)
{
    if (row.isGroupRow())
        painter->fillRect(rect, QColor(QRgb(GROUP_BACKGROUND)));
}

void SensorsStatusValueGIR::paintText(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QRect &rect, const QString &text, quint32 color,
                                      Qt::Alignment alignment)
{
    if (text.isEmpty() || rect.width() <= 0)
        return;
    // The painter is shared with the other cells, so the font and pen set here must be put back.
    painter->save();
    painter->setFont(option.font);
    painter->setPen(QColor(QRgb(color)));
    // A text wider than the cell ends in an ellipsis instead of running into the next column.
    const QString shown = option.fontMetrics.elidedText(text, Qt::ElideRight, rect.width());
    painter->drawText(rect, int(alignment), shown);
    painter->restore();
}

void SensorsStatusValueGIR::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const SensorsStatusGrid::Row *row = rowOf(index);
    if (!row)
        return;
    paintBackground(painter, option.rect, *row);
    // The text keeps 4 pixels free on both sides, so a cell 118 wide elides at 110.
    paintText(painter, option, option.rect.adjusted(4, 0, -4, 0),
              row->text(SensorsStatusGrid::Column(index.column())), row->color(), Qt::AlignCenter);
}
