/*
 * Keeps a copy of the grid's row records and header texts and answers the view's questions about
 * them by role. The screen replaces the rows as a whole on each rebuild, while the delegates fetch
 * the record itself through rowAt and draw from that.
 */
#include "SensorsStatusTableModel.h"

#include <QColor>

using Grid = SensorsStatusGrid;

SensorsStatusTableModel::SensorsStatusTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void SensorsStatusTableModel::setRows(const QList<SensorsStatusGrid::Row> &rows)
{
    // The swap must stay inside the reset, which makes attached views drop their indexes into the
    // old list. Pointers got from rowAt point into m_rows, so they must not be kept past this
    // call.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

const SensorsStatusGrid::Row *SensorsStatusTableModel::rowAt(int row) const
{
    // An invalid index has row -1 and so gives null, as does a row past the end.
    return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr;
}

void SensorsStatusTableModel::setHeaders(const QStringList &headers)
{
    // The screen sets the headers on every refresh; equal ones are not announced again.
    if (headers == m_headers)
        return;
    m_headers = headers;
    emit headerDataChanged(Qt::Horizontal, 0, COLUMN_COUNT - 1);
}

int SensorsStatusTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SensorsStatusTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant SensorsStatusTableModel::data(const QModelIndex &index, int role) const
{
    const Grid::Row *row = rowAt(index.row());
    if (!row || index.column() < 0 || index.column() >= COLUMN_COUNT)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return row->text(Grid::Column(index.column()));
    case Qt::ForegroundRole:
        // A QColor made from a QRgb ignores the alpha byte, so a colour written as 0xRRGGBB comes
        // out opaque.
        return QColor(QRgb(row->color()));
    case Qt::TextAlignmentRole:
        return index.column() == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
    case ROW_ROLE:
        return QVariant::fromValue(index.row());
    default:
        return {};
    }
}

QVariant SensorsStatusTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= COLUMN_COUNT)
        return {};
    // value() gives an empty text for a section that has no header yet, where indexing would go
    // out of range.
    if (role == Qt::DisplayRole)
        return m_headers.value(section);
    if (role == Qt::TextAlignmentRole)
        return section == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags SensorsStatusTableModel::flags(const QModelIndex &index) const
{
    // Shown, never selected or edited.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
