#pragma once

#include "viewModels/BacklightLevels.h"
#include "views/MySolvaneModalView.h"
#include "views/settings/SettingsPage.h"

class SetPointEditor;

// The common part of the two brightness screens: a stepper over the levels with its arrows shown
// and wrapping, that writes each step at once. A stored level that is not on the list shows the
// list's first item and is written only when the user steps.
class BacklightStepperView : public MySolvaneModalView {
    Q_OBJECT
public:
    SetPointEditor *editor1() const { return m_editor1; }
    QLabel *titleLabel() const;

protected:
    explicit BacklightStepperView(QWidget *parent = nullptr);

    // The screen's levels, the value stored now (null without a configuration) and the write of
    // a step.
    virtual QList<BacklightLevels::Item> items() const = 0;
    virtual QString storedValue() const = 0;
    virtual void writeValue(const QString &value) = 0;

    SettingsPage &page() { return m_page; }

    void init() override;
    void update() override;

private:
    void editorChangeHandler();

    SettingsPage m_page;
    SetPointEditor *m_editor1;
};
