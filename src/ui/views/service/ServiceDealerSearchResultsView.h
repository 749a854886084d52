#pragma once

#include "views/MySolvaneView.h"
#include "views/settings/SettingsPage.h"

class MySolvaneList;

// The dealers a search found, one row each in the answer's order. Choosing a row remembers that
// dealer in the search's data; nothing else follows.
class ServiceDealerSearchResultsView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int LIST_WIDTH = 560;
    static constexpr int VISIBLE_ROWS = 6;

    explicit ServiceDealerSearchResultsView(QWidget *parent = nullptr);

    MySolvaneList *list() const { return m_list; }

protected:
    void init() override;

private:
    void rowChosen(int index);

    SettingsPage m_page;
    MySolvaneList *m_list;
};
