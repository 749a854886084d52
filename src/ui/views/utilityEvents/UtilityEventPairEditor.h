#pragma once

#include "viewModels/UtilityEventPairRule.h"

#include <QWidget>

class SetPointEditor;

// The heat and cool steppers of a utility-event screen over one pair of elements: whole degrees
// from tempMin to tempMax without wrapping, heat in red, cool in blue, the arrows on the one last
// tapped (heat on entry). A step goes through the pair's bound rule and writes what it writes.
class UtilityEventPairEditor final : public QWidget {
    Q_OBJECT
public:
    explicit UtilityEventPairEditor(UtilityEventPairRule::Elements elements, QWidget *parent = nullptr);

    SetPointEditor *heatEditor() const { return m_heatEditor; }
    SetPointEditor *coolEditor() const { return m_coolEditor; }
    const UtilityEventPairRule &rule() const { return m_rule; }

    // The list of the record's units, the captions, and the stored pair as the entry shows it.
    // True when an element is missing or not a number and was written from what is shown.
    bool enter(MySolvaneSystemData *system);

signals:
    // An arrow of either stepper was tapped (also one that could not move).
    void change();

private:
    void editorSelectHandler(SetPointEditor *editor);
    void editorChangeHandler(SetPointEditor *editor);
    UtilityEventPairRule::Pair shown() const;
    void showPair(UtilityEventPairRule::Pair pair);

    UtilityEventPairRule m_rule;
    SetPointEditor *m_heatEditor;
    SetPointEditor *m_coolEditor;
};
