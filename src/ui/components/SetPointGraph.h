#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class SetPointGraphSegment;
class VectorImage;

// A level 1 to 9 shown as a column of nine segments between a "more" caption at the top and a
// "less" caption at the bottom. Segment 1 sits at the bottom and each segment up is a little
// wider, so the column reads as a ramp. Exactly one segment is selected while the level is 1 to 9,
// none otherwise. It shows a level and takes no input: taps pass through to the screen.
class SetPointGraph final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int level READ level WRITE setLevel)
public:
    static constexpr int SEGMENT_COUNT = 9;

    explicit SetPointGraph(QWidget *parent = nullptr);

    // 0 while no segment is selected.
    int level() const { return m_level; }
    // The segment of a level 1 to 9 alone goes to "selected", the one selected before back to
    // "default"; any other level leaves none selected.
    void setLevel(int level);

    void setMoreText(const QString &text);
    void setLessText(const QString &text);

    // pip1 to pip9, bottom to top.
    const QList<SetPointGraphSegment *> &pips() const { return m_pips; }
    // The segment of a level 1 to 9; null for any other.
    SetPointGraphSegment *segment(int level) const;
    QLabel *setpointMoreLabel() const { return m_moreLabel; }
    QLabel *setpointLessLabel() const { return m_lessLabel; }

private:
    QList<SetPointGraphSegment *> m_pips;
    SetPointGraphSegment *m_previousPip = nullptr;
    int m_level = 0;
    QLabel *m_moreLabel;
    QLabel *m_lessLabel;
};
