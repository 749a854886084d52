#pragma once

#include "viewModels/SensorsStatusGrid.h"

#include <QAbstractTableModel>
#include <QStringList>

// The lines of the sensor grid as one table model: six columns (name, temperature, humidity,
// occupancy, auxiliary input, battery). Each rebuild replaces every line at once (a model reset).
class SensorsStatusTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int COLUMN_COUNT = 6;
    // The line itself, for the cells that draw it (Qt::UserRole).
    static constexpr int ROW_ROLE = Qt::UserRole;

    explicit SensorsStatusTableModel(QObject *parent = nullptr);

    void setRows(const QList<SensorsStatusGrid::Row> &rows);
    const QList<SensorsStatusGrid::Row> &rows() const { return m_rows; }
    const SensorsStatusGrid::Row *rowAt(int row) const;
    void setHeaders(const QStringList &headers);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<SensorsStatusGrid::Row> m_rows;
    QStringList m_headers;
};
