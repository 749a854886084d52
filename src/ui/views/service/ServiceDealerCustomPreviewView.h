#pragma once

#include "views/MySolvaneView.h"
#include "views/settings/SettingsPage.h"

class MySolvaneList;

// The typed contact as it would be shown: a heading row, then the name, phone and web address,
// each also when empty. Its button does nothing in this build.
class ServiceDealerCustomPreviewView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int LIST_WIDTH = 520;

    explicit ServiceDealerCustomPreviewView(QWidget *parent = nullptr);

    MySolvaneList *list() const { return m_list; }

protected:
    void init() override;
    void doneClickHandler() override {}

private:
    SettingsPage m_page;
    MySolvaneList *m_list;
};
