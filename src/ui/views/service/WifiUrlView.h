#pragma once

#include "viewModels/ServiceAddresses.h"
#include "views/MySolvaneModalView.h"
#include "views/settings/SettingsPage.h"

class QLineEdit;
class QPushButton;

// The editor of one service address: the field shows the stored address (or the production
// preset), the two preset buttons fill it, and Save stores an entry the address takes and closes;
// an entry it does not take is stored not at all, says so and keeps the screen open. Cancel and
// the device's back key close without storing. The configuration is not touched, so no restore
// point is taken or put back.
class WifiUrlView : public MySolvaneModalView {
    Q_OBJECT
public:
    static constexpr int FIELD_WIDTH = 600;
    static constexpr int FIELD_HEIGHT = 44;
    static constexpr int MAX_LENGTH = 2048;

    QLineEdit *urlInput() const { return m_urlInput; }
    QPushButton *prodButton() const { return m_prod; }
    QPushButton *stagingButton() const { return m_staging; }
    ServiceAddresses::Address address() const { return m_address; }

protected:
    WifiUrlView(ServiceAddresses::Address address, const QString &titleKey, QWidget *parent);

    void update() override;
    void initRestorePoint() override {}
    void backClickHandler() override;
    bool backKeyPressedHandler() override { return false; }
    void doneClickHandler() override;

private:
    ServiceAddresses::Address m_address;
    SettingsPage m_page;
    QLineEdit *m_urlInput;
    QPushButton *m_prod;
    QPushButton *m_staging;
};
