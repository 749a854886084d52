#pragma once

#include "net/MySolvaneDealerLocator.h"
#include "views/MySolvaneView.h"
#include "views/settings/SettingsPage.h"

#include <QPointer>

class QLineEdit;
class SettingsChoice;

// The dealer search: a US ZIP code or a Canadian postal code, as typed, and a radius. The search
// runs through the dealer locator; the screen is busy until its first outcome. Dealers found go to
// the results screen; a code of neither form, no dealers and a failed or unreadable answer each
// show their pop-up and keep the input.
class ServiceDealerSearchView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int FIELD_WIDTH = 300;
    static constexpr int FIELD_HEIGHT = 44;
    static constexpr int MAX_LENGTH = 10;

    explicit ServiceDealerSearchView(QWidget *parent = nullptr);
    ~ServiceDealerSearchView() override;

    QLineEdit *postalCode() const { return m_postalCode; }
    SettingsChoice *radioButtonGroup() const { return m_radioButtonGroup; }
    bool isSearching() const { return m_locator != nullptr; }

protected:
    void init() override;
    void doneClickHandler() override;
    void clickHandler(QWidget *target) override;
    bool backKeyPressedHandler() override { return isSearching(); }

private:
    void search();
    void searchDidComplete();
    void searchDidFail();
    void endSearch();
    void showAlert(const QString &message);

    SettingsPage m_page;
    QLineEdit *m_postalCode;
    SettingsChoice *m_radioButtonGroup;
    QPointer<MySolvaneDealerLocator> m_locator;
};
