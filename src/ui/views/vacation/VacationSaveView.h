#pragma once

#include "views/MySolvaneModalView.h"

class QLabel;
class VacationSummaryDisplay;
class VacationSummaryPage;

// The review of the planned vacation, last screen of the planning. Save switches the vacation on
// and posts the configuration with everything planned; whatever the outcome it closes the four
// planning screens, back to the vacation menu (the error pop-up stays over it). It keeps no
// restore point and never restores: Back and the device back key only close it.
class VacationSaveView final : public MySolvaneModalView {
    Q_OBJECT
public:
    // The screens that close after Save: this one, the end, the set points and the start.
    static constexpr int PLANNING_SCREENS = 4;

    explicit VacationSaveView(QWidget *parent = nullptr);

    QLabel *titleLabel() const;
    VacationSummaryDisplay *display() const;

protected:
    void init() override;
    void update() override;
    void initRestorePoint() override {}
    void backClickHandler() override;
    bool backKeyPressedHandler() override { return false; }
    void doneClickHandler() override;
    void syncDidComplete(const MySolvaneEvent &event) override;
    void syncDidError(const MySolvaneEvent &event) override;

private:
    void closePlanning();

    VacationSummaryPage *m_page;
};
