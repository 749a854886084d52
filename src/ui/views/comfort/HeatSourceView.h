#pragma once

#include "views/MySolvaneModalView.h"

class QLabel;
class RadioButton;
class RadioButtonGroup;

// Which equipment heats the house: the whole system, the indoor unit alone or the heat pump
// alone. The indoor unit's caption and the help page follow the profile's indoor heat source. A
// choice is written into the configuration at once; Save posts it, Cancel and the device back key
// put the configuration back as it was at entry.
class HeatSourceView final : public MySolvaneModalView {
    Q_OBJECT
public:
    explicit HeatSourceView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    RadioButtonGroup *radioButtonGroup() const { return m_radioButtonGroup; }
    RadioButton *iduButton() const { return m_iduButton; }

protected:
    void init() override;
    void update() override;

private:
    void onRadioChange();
    void updateModel();

    QLabel *m_titleLabel;
    RadioButtonGroup *m_radioButtonGroup;
    RadioButton *m_iduButton = nullptr;
};
