#pragma once

#include "views/MySolvaneView.h"
#include "views/settings/SettingsPage.h"

class MySolvaneList;

// The dealer's contact as the system document gives it: a heading row, then the dealer's name,
// phone and web address, as plain text. The rows lead nowhere, so none can be chosen.
class ServiceInformationView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int LIST_WIDTH = 520;

    explicit ServiceInformationView(QWidget *parent = nullptr);

    MySolvaneList *list() const { return m_list; }

protected:
    void init() override;

private:
    SettingsPage m_page;
    MySolvaneList *m_list;
};
