#pragma once

#include "views/MySolvaneView.h"
#include "views/settings/SettingsPage.h"

class SkinnableButton;

// The confirmation of a new zone name. Yes writes it into the configuration and posts it, then
// goes back to the zone grid whatever the outcome (after the error pop-up on a failure, the name
// staying pending); No goes back to the screen that chose the name.
class ZoneNamesSaveView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit ZoneNamesSaveView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_page.titleLabel(); }
    SkinnableButton *yesButton() const { return m_yesButton; }
    SkinnableButton *noButton() const { return m_noButton; }

protected:
    void init() override;
    void update() override;
    void syncDidComplete(const MySolvaneEvent &event) override;
    void syncDidError(const MySolvaneEvent &event) override;

private:
    void yesClickHandler();
    void noClickHandler();
    void returnToZoneGrid();

    SettingsPage m_page;
    SkinnableButton *m_yesButton;
    SkinnableButton *m_noButton;
};
