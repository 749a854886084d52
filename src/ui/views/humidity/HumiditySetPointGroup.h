#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class QLabel;
class SetPointEditor;
class SetPointGraph;

// The bordered box of a humidity screen's stepper (`setpointGroup`): the stepper (or the steppers
// of which the screen shows one at a time), optionally with
// the level graph beside it (`setpointGraph`, captions at its two ends), a heading above them
// (`setpointTitleLabel`) and a caption and value below them (`humidityTitleLabel`,
// `humidityLabel`, the window-protection estimate).
// It is a plain box to the screen: a tap on it counts as one on the screen's background.
class HumiditySetPointGroup final : public QFrame {
public:
    struct Parts {
        QString title;
        bool graph = false;
        QString moreText;
        QString lessText;
        QString valueTitle;
    };

    HumiditySetPointGroup(const QList<SetPointEditor *> &editors, const Parts &parts,
                          QWidget *parent = nullptr);

    // The first stepper.
    SetPointEditor *editor() const { return m_editors.first(); }
    // Null when the box has no such part.
    SetPointGraph *graph() const { return m_graph; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *valueTitleLabel() const { return m_valueTitleLabel; }
    QLabel *valueLabel() const { return m_valueLabel; }

private:
    QList<SetPointEditor *> m_editors;
    SetPointGraph *m_graph = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_valueTitleLabel = nullptr;
    QLabel *m_valueLabel = nullptr;
};
