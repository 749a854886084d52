/*
 * Lays out a three-column grid and refills it from a finished EnergyTable::Table at each
 * showTable(). Labels are made the first time a feature appears and kept in m_rows under its name,
 * with the empty name for the total. showRow() restyles them, sets their texts and puts them at
 * the row's present place. Labels of a feature that drops out are hidden, not deleted, so the same
 * ones serve if it comes back.
 */
#include "EnergyUsageTable.h"

#include "components/SelectorRow.h"
#include "skins/StyleSheet.h"

#include <QGridLayout>
#include <QLabel>

namespace {
constexpr int ROW_HEIGHT = 34;
constexpr int VALUE_COLUMN_WIDTH = 210;
// Grid rows: the header, its rule, then the features; the total goes below them.
constexpr int FIRST_FEATURE_ROW = 2;

// The label has no parent yet; adding it to the table's grid makes it a child of the table.
QLabel *cell(const QString &name, const QString &style, Qt::Alignment alignment)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFixedHeight(ROW_HEIGHT);
    StyleSheet::setStyleName(label, style);
    return label;
}

QFrame *rule()
{
    auto *line = new QFrame;
    line->setFixedHeight(1);
    StyleSheet::setStyleName(line, QStringLiteral("energyRule"));
    return line;
}

} // namespace

EnergyUsageTable::EnergyUsageTable(QWidget *parent)
    : QFrame(parent), m_periodSelector(new SelectorRow),
      m_value1Label(cell(QStringLiteral("value1Label"), QStringLiteral("energyHeader"), Qt::AlignRight)),
      m_value2Label(cell(QStringLiteral("value2Label"), QStringLiteral("energyHeader"), Qt::AlignRight)),
      m_totalRule(rule()), m_grid(new QGridLayout(this))
{
    setObjectName(QStringLiteral("energyTable"));
    StyleSheet::setStyleName(this, QStringLiteral("dialogBackground"));
    m_periodSelector->setObjectName(QStringLiteral("periodSelector"));
    m_periodSelector->setFixedWidth(300);
    m_grid->setContentsMargins(20, 8, 24, 10);
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(0);
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnMinimumWidth(1, VALUE_COLUMN_WIDTH);
    m_grid->setColumnMinimumWidth(2, VALUE_COLUMN_WIDTH);
    m_grid->addWidget(m_periodSelector, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->addWidget(m_value1Label, 0, 1);
    m_grid->addWidget(m_value2Label, 0, 2);
    // The rule spans all three columns of grid row 1, whose minimum height of 7 leaves room around
    // the line of height 1.
    m_grid->addWidget(rule(), 1, 0, 1, 3);
    m_grid->setRowMinimumHeight(1, 7);

    // The arrows are passed on signal to signal, because the table does not know the period.
    // EnergyView steps it and calls showTable() again.
    connect(m_periodSelector, &SelectorRow::previous, this, &EnergyUsageTable::previousPeriod);
    connect(m_periodSelector, &SelectorRow::next, this, &EnergyUsageTable::nextPeriod);
}

QLabel *EnergyUsageTable::periodLabel() const
{
    return m_periodSelector->captionLabel();
}

// Finds the labels of a feature or makes them on first use. The reference points into m_rows and
// may be invalid after the next insertion, so use it at once and don't keep it across another
// call.
EnergyUsageTable::RowLabels &EnergyUsageTable::rowFor(const QString &feature)
{
    auto found = m_rows.find(feature);
    if (found != m_rows.end())
        return *found;
    // The total's key is empty, so its labels take the prefix total and become totalLabel,
    // totalValue1Label and totalValue2Label.
    const QString name = feature.isEmpty() ? QStringLiteral("total") : feature;
    const bool total = feature.isEmpty();
    RowLabels labels;
    labels.caption =
        cell(name + QStringLiteral("Label"),
             total ? QStringLiteral("energyTotal") : QStringLiteral("energyCaption"), Qt::AlignLeft);
    const QString valueStyle = total ? QStringLiteral("energyTotal") : QStringLiteral("energyValue");
    labels.value1 = cell(name + QStringLiteral("Value1Label"), valueStyle, Qt::AlignRight);
    labels.value2 = cell(name + QStringLiteral("Value2Label"), valueStyle, Qt::AlignRight);
    return *m_rows.insert(feature, labels);
}

void EnergyUsageTable::showRow(const RowLabels &labels, const EnergyTable::Row &row, int gridRow)
{
    // The styles are worked out at each call, since a row can be enabled in one table and greyed
    // in the next. A greyed total, for example, ends up with energyTotal energyDisabled.
    const bool total = row.feature.isEmpty();
    QString captionStyle = total ? QStringLiteral("energyTotal") : QStringLiteral("energyCaption");
    QString valueStyle = total ? QStringLiteral("energyTotal") : QStringLiteral("energyValue");
    if (!row.enabled) {
        captionStyle += QStringLiteral(" energyDisabled");
        valueStyle += QStringLiteral(" energyDisabled");
    }
    const QList<std::pair<QLabel *, QString>> cells = {
        {labels.caption, captionStyle}, {labels.value1, valueStyle}, {labels.value2, valueStyle}};
    for (const auto &[label, style] : cells) {
        // Labels whose style is unchanged are skipped, so stepping the period does not restyle
        // every row.
        if (StyleSheet::styleName(label) != style)
            StyleSheet::setStyleName(label, style);
    }
    labels.caption->setText(row.caption);
    labels.value1->setText(row.left);
    labels.value2->setText(row.right);
    // Qt takes a widget out of its layout before adding it there again, so labels that are already
    // in the grid simply move to gridRow.
    m_grid->addWidget(labels.caption, gridRow, 0);
    m_grid->addWidget(labels.value1, gridRow, 1);
    m_grid->addWidget(labels.value2, gridRow, 2);
    // Labels hidden by an earlier table stay hidden until they are shown explicitly.
    for (QLabel *label : {labels.caption, labels.value1, labels.value2})
        label->show();
}

void EnergyUsageTable::showTable(const EnergyTable::Table &table)
{
    m_periodSelector->setCaption(table.periodCaption);
    m_value1Label->setText(table.leftHeader);
    m_value2Label->setText(table.rightHeader);

    QStringList shown;
    // With three features they take grid rows 2 to 4, the rule row 5 and the total row 6. With
    // none, the hidden rule has row 2 and the total row 3.
    int gridRow = FIRST_FEATURE_ROW;
    for (const EnergyTable::Row &row : table.rows) {
        showRow(rowFor(row.feature), row, gridRow++);
        shown.append(row.feature);
    }
    // Rows the table no longer lists are taken off.
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        if (it.key().isEmpty() || shown.contains(it.key()))
            continue;
        // Taking a label out of the grid does not hide it, so both steps are needed; otherwise it
        // would stay visible at its old place.
        for (QLabel *label : {it->caption, it->value1, it->value2}) {
            m_grid->removeWidget(label);
            label->hide();
        }
    }
    m_shown = shown;
    // Without feature rows the header's rule is the only one.
    m_grid->addWidget(m_totalRule, gridRow, 0, 1, 3);
    m_totalRule->setVisible(!shown.isEmpty());
    m_grid->setRowMinimumHeight(gridRow++, shown.isEmpty() ? 0 : 7);
    showRow(rowFor(QString()), table.total, gridRow);
}
