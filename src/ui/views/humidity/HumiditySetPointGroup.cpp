/*
 * Stacks a heading, a row with the graph and the steppers, and a value line in one framed box.
 * Parts settles in the constructor which optional pieces are made; the pointer of a piece left out
 * stays null for the life of the box. The steppers come from the caller and become children of the
 * box through its layout.
 */
#include "HumiditySetPointGroup.h"

#include "components/SetPointEditor.h"
#include "components/SetPointGraph.h"
#include "skins/StyleSheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QLabel *makeLabel(const QString &name, const QString &text, const QString &style)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    StyleSheet::setStyleName(label, style);
    return label;
}
} // namespace

// The list needs at least one stepper, because editor() returns its first entry without a check.
HumiditySetPointGroup::HumiditySetPointGroup(const QList<SetPointEditor *> &editors, const Parts &parts,
                                             QWidget *parent)
    : QFrame(parent), m_editors(editors)
{
    setObjectName(QStringLiteral("setpointGroup"));
    StyleSheet::setStyleName(this, QStringLiteral("humidityPanel"));
    // Maximum makes the size hint the upper limit, so the box hugs its contents instead of growing
    // with the column around it.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 16, 24, 16);
    column->setSpacing(10);
    if (!parts.title.isEmpty()) {
        m_titleLabel = makeLabel(QStringLiteral("setpointTitleLabel"), parts.title,
                                 QStringLiteral("humidityPanelTitle"));
        column->addWidget(m_titleLabel);
    }

    auto *row = new QHBoxLayout;
    row->setSpacing(28);
    row->addStretch(1);
    if (parts.graph) {
        m_graph = new SetPointGraph;
        m_graph->setObjectName(QStringLiteral("setpointGraph"));
        m_graph->setMoreText(parts.moreText);
        m_graph->setLessText(parts.lessText);
        m_graph->setFixedWidth(120);
        row->addWidget(m_graph, 0, Qt::AlignVCenter);
    }
    // All steppers share the row. A hidden one takes no room in the layout, so showing one at a
    // time keeps the box narrow.
    for (SetPointEditor *editor : m_editors)
        row->addWidget(editor, 0, Qt::AlignVCenter);
    row->addStretch(1);
    column->addLayout(row);

    if (!parts.valueTitle.isEmpty()) {
        auto *valueRow = new QHBoxLayout;
        valueRow->setSpacing(10);
        m_valueTitleLabel = makeLabel(QStringLiteral("humidityTitleLabel"), parts.valueTitle,
                                      QStringLiteral("humidityPanelTitle"));
        // Starts empty; the screen writes the value through valueLabel().
        m_valueLabel =
            makeLabel(QStringLiteral("humidityLabel"), QString(), QStringLiteral("whiteLabel largeLabel"));
        // makeLabel() turns wrapping on; the caption has to stay on one line beside its value.
        m_valueTitleLabel->setWordWrap(false);
        valueRow->addStretch(1);
        valueRow->addWidget(m_valueTitleLabel);
        valueRow->addWidget(m_valueLabel);
        valueRow->addStretch(1);
        column->addLayout(valueRow);
    }
}
