#pragma once

#include "views/MySolvaneView.h"
#include "views/settings/SettingsPage.h"

class MenuRows;
class MySolvaneList;

// The service menu: the dealer's contact information and the equipment's model and serial
// numbers, each opening its read-only screen.
class ServiceView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int LIST_WIDTH = 480;
    static constexpr int ROW_INFO = 0;
    static constexpr int ROW_MODEL_SERIAL = 1;

    explicit ServiceView(QWidget *parent = nullptr);

    MySolvaneList *list() const { return m_list; }
    MenuRows *rows() const { return m_rows; }

protected:
    void init() override;

private:
    SettingsPage m_page;
    MySolvaneList *m_list;
    MenuRows *m_rows;
};
