/*
 * Nests box layouts to place a humidity screen's widgets: the title over a row, and in the row two
 * sides of fixed width. Stretches at the ends of the row centre the sides horizontally, and
 * stretches above and below their contents centre those vertically. The layouts make the widgets
 * children of the returned root, so they live and die with it.
 */
#include "HumidityScreenLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

QWidget *HumidityScreenLayout::build(QLabel *title, const QList<QWidget *> &choices,
                                     const QList<QWidget *> &panels)
{
    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("humidityContent"));
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(12, 4, 12, 12);
    column->setSpacing(12);
    column->addWidget(title);

    auto *row = new QHBoxLayout;
    row->setSpacing(32);
    row->addStretch(1);
    // Without choices the left side is not made at all: an empty one would still take its 380
    // pixels and the gap of 32, pushing the panel off centre.
    if (!choices.isEmpty()) {
        auto *left = new QWidget;
        left->setFixedWidth(CHOICE_WIDTH);
        auto *leftColumn = new QVBoxLayout(left);
        leftColumn->setContentsMargins(0, 0, 0, 0);
        leftColumn->setSpacing(24);
        leftColumn->addStretch(1);
        for (QWidget *choice : choices)
            leftColumn->addWidget(choice);
        leftColumn->addStretch(1);
        row->addWidget(left);
    }
    auto *right = new QWidget;
    // Fixed, so the choices keep their place whichever panel shows.
    right->setFixedWidth(PANEL_WIDTH);
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(12);
    rightColumn->addStretch(1);
    // A wrapped text needs its height for the column's width: no alignment for it.
    for (QWidget *panel : panels)
        rightColumn->addWidget(panel, 0, panel->hasHeightForWidth() ? Qt::Alignment() : Qt::AlignHCenter);
    rightColumn->addStretch(1);
    row->addWidget(right);
    row->addStretch(1);
    // The stretch factor gives the row the height the title leaves.
    column->addLayout(row, 1);
    return root;
}
