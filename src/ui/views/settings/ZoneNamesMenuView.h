#pragma once

#include "views/MySolvaneView.h"
#include "views/settings/SettingsPage.h"

class MenuRows;
class MySolvaneList;

// How to rename the zone: pick a common name or type one. Both ways work on the request the zone
// grid made, so a name chosen on one shows on the other.
class ZoneNamesMenuView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int LIST_WIDTH = 480;

    explicit ZoneNamesMenuView(QWidget *parent = nullptr);

    MySolvaneList *list() const { return m_list; }
    MenuRows *rows() const { return m_rows; }
    QLabel *titleLabel() const { return m_page.titleLabel(); }

protected:
    void init() override;

private:
    void openCommonNames();

    SettingsPage m_page;
    MySolvaneList *m_list;
    MenuRows *m_rows;
};
