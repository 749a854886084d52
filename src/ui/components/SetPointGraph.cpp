/*
 * Draws a level as a column of bars between two captions, with at most one bar lit. The
 * constructor builds the bars once and keeps them in m_pips by level; setLevel then switches their
 * states. It remembers the lit bar, so a change touches just the old and the new one.
 */
#include "SetPointGraph.h"

#include "components/SetPointGraphSegment.h"
#include "components/VectorImage.h"
#include "skins/StyleSheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int SEGMENT_HEIGHT = 12;
constexpr int NARROWEST = 30;
constexpr int WIDTH_STEP = 4;

// Puts a small picture in front of the caller's label. The layout makes the label a child of the
// row, and the row gets its own parent when the column takes it.
QWidget *captionRow(const QString &art, QLabel *label)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto *marker = new VectorImage(art);
    marker->setFixedSize(12, 12);
    layout->addWidget(marker, 0, Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout->addWidget(label, 1, Qt::AlignVCenter);
    return row;
}

} // namespace

SetPointGraph::SetPointGraph(QWidget *parent)
    : QWidget(parent), m_moreLabel(new QLabel), m_lessLabel(new QLabel)
{
    // A display: presses go to whatever lies behind it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    StyleSheet::setStyleName(m_moreLabel, QStringLiteral("setPointGraphLabel"));
    StyleSheet::setStyleName(m_lessLabel, QStringLiteral("setPointGraphLabel"));
    m_moreLabel->setObjectName(QStringLiteral("setpointMoreLabel"));
    m_lessLabel->setObjectName(QStringLiteral("setpointLessLabel"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(captionRow(QStringLiteral("setPointGraph_more"), m_moreLabel));
    column->addSpacing(2);
    for (int level = 1; level <= SEGMENT_COUNT; ++level) {
        auto *pip = new SetPointGraphSegment(this);
        pip->setObjectName(QStringLiteral("pip%1").arg(level));
        // Each level is 4 wider than the one below: 30 for level 1, 34 for level 2, 38 for level
        // 3.
        pip->setFixedSize(NARROWEST + WIDTH_STEP * (level - 1), SEGMENT_HEIGHT);
        m_pips.append(pip);
    }
    // Added from the highest level down, so the widest bar stands on top, while m_pips keeps level
    // 1 at index 0 for segment().
    for (int level = SEGMENT_COUNT; level >= 1; --level)
        column->addWidget(m_pips.at(level - 1), 0, Qt::AlignLeft);
    column->addSpacing(2);
    column->addWidget(captionRow(QStringLiteral("setPointGraph_less"), m_lessLabel));
}

void SetPointGraph::setLevel(int level)
{
    // A level out of range gives no bar: the lit one goes back to default and the stored level
    // becomes 0.
    SetPointGraphSegment *pip = segment(level);
    // Setting the same level again skips the reset, so the lit bar does not pass through its
    // default state.
    if (m_previousPip && m_previousPip != pip)
        m_previousPip->setCurrentState(SetPointGraphSegment::STATE_DEFAULT);
    if (pip)
        pip->setCurrentState(SetPointGraphSegment::STATE_SELECTED);
    m_previousPip = pip;
    m_level = pip ? level : 0;
}

void SetPointGraph::setMoreText(const QString &text)
{
    m_moreLabel->setText(text);
}

void SetPointGraph::setLessText(const QString &text)
{
    m_lessLabel->setText(text);
}

SetPointGraphSegment *SetPointGraph::segment(int level) const
{
    // Levels count from 1 and the list from 0, so level 3 is m_pips.at(2); anything outside gives
    // null instead of reaching past the list.
    if (level < 1 || level > SEGMENT_COUNT)
        return nullptr;
    return m_pips.at(level - 1);
}
