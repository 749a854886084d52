#pragma once

#include "viewModels/HumidityCodeList.h"
#include "views/MySolvaneModalView.h"

#include <QList>
#include <QVariant>
#include <memory>
#include <utility>

class MySolvaneSystemData;
class QLabel;
class RadioButtonGroup;
class SetPointEditor;

// The base of the humidity edit screens: the edit base's Save and Cancel, the parts they share
// (title, choice bars, plain up/down steppers, the warning shown in place of a stepper), and the
// vacation step.
//
// Pushed with data whose avoidPopToFirst() is true (from the vacation flow's humidity menu), the
// screen is a step of the vacation edit: it keeps its own copy of the configuration taken at entry
// and leaves the model's restore point, which the vacation screens hold, alone; Cancel and the
// device back key install a fresh copy of its copy, so only its own changes go; its done button,
// "OK", keeps the changes and closes without posting or marking the model changed. The vacation's
// own Save posts them.
class HumidityEditView : public MySolvaneModalView {
    Q_OBJECT
public:
    explicit HumidityEditView(QWidget *parent = nullptr);

    // A step of the vacation edit.
    bool isVacationStep() const;

protected:
    void init() override;
    void createRestorePoint() override;
    void applyRestorePoint() override;
    void doneClickHandler() override;

    // The screen's title label (`titleLabel`).
    static QLabel *makeTitle();
    // A caption over a bar of radio buttons, one per (text, value).
    static RadioButtonGroup *makeChoice(const QString &name, const QString &caption,
                                        const QList<std::pair<QString, QString>> &buttons);
    // A stepper that works as a plain up/down stepper: arrows shown, value button disabled,
    // wrapping at both ends.
    static SetPointEditor *makeStepper(const QString &name, const QString &caption);
    // The items of a code list, the code as value; the selection goes to the first.
    static void setItems(SetPointEditor *editor, const HumidityCodeList::Items &items);
    // A wrapped explanation in place of a hidden stepper.
    static QLabel *makeWarning(const QString &name, const QString &text);

private:
    // The vacation step's copy of the configuration at entry.
    std::shared_ptr<MySolvaneSystemData> m_entryCopy;
};
