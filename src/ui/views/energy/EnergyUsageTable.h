#pragma once

#include "viewModels/EnergyTable.h"

#include <QFrame>
#include <QHash>
#include <QString>

class QGridLayout;
class QLabel;
class SelectorRow;

// The table of the energy screen: the period stepper and the two column headers over one row per
// feature (caption, older period, latest period) and the total. It shows what EnergyTable fills
// in; rows of features it does not list are taken off, greyed rows show their caption in grey.
class EnergyUsageTable final : public QFrame {
    Q_OBJECT
public:
    explicit EnergyUsageTable(QWidget *parent = nullptr);

    void showTable(const EnergyTable::Table &table);

    SelectorRow *periodSelector() const { return m_periodSelector; }
    QLabel *periodLabel() const;
    QLabel *value1Label() const { return m_value1Label; }
    QLabel *value2Label() const { return m_value2Label; }

    struct RowLabels {
        QLabel *caption = nullptr;
        QLabel *value1 = nullptr; // older period (left)
        QLabel *value2 = nullptr; // latest period (right)
    };
    // The labels of a feature's row, null when the table never showed it; "" is the total row.
    RowLabels row(const QString &feature) const { return m_rows.value(feature); }
    // The features whose rows show, top to bottom.
    QStringList shownFeatures() const { return m_shown; }

signals:
    void previousPeriod();
    void nextPeriod();

private:
    RowLabels &rowFor(const QString &feature);
    void showRow(const RowLabels &labels, const EnergyTable::Row &row, int gridRow);

    SelectorRow *m_periodSelector;
    QLabel *m_value1Label;
    QLabel *m_value2Label;
    QFrame *m_totalRule;
    QGridLayout *m_grid;
    QHash<QString, RowLabels> m_rows;
    QStringList m_shown;
};
