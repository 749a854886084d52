#pragma once

#include "viewModels/UtilityEventSetup.h"
#include "views/MySolvaneModalView.h"

class EnergyChoice;
class RadioButton;
class RadioButtonGroup;

// How the system answers one kind of utility event: by an offset or with fixed set points. An
// empty stored answer shows, and is written, as "offset" without counting as an edit; an answer
// that is neither shows no choice and stays until the user picks one. A pick is written at once.
class UtilityEventSetupResponseView : public MySolvaneModalView {
    Q_OBJECT
public:
    EnergyChoice *choice() const { return m_choice; }
    RadioButtonGroup *radioButtonGroup() const;
    RadioButton *offsetButton() const;
    RadioButton *absoluteButton() const;

protected:
    struct ScreenTexts {
        QString titleKey;
        QString helpId;
        QString analyticsTitle;
    };
    UtilityEventSetupResponseView(UtilityEventSetup::Response response, const ScreenTexts &texts,
                                  QWidget *parent);

    void init() override;
    void update() override;
    void systemRecordDidArrive() override;

private:
    void onRadioChange();

    UtilityEventSetup::Response m_response;
    EnergyChoice *m_choice;
    QString m_entrySelection;
};
