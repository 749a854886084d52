#pragma once

#include "views/MySolvaneView.h"
#include "views/settings/SettingsPage.h"

#include <QList>

class SkinnableButton;

// Nine of the eighteen common names, on page 0 or 1 of the request. A tap takes the name and asks
// for confirmation; on the first page the done button, "More", opens the second page.
class ZoneNamesCommonView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int GRID_WIDTH = 600;
    static constexpr int GRID_HEIGHT = 210;

    explicit ZoneNamesCommonView(QWidget *parent = nullptr);

    int page() const { return m_pageIndex; }
    QWidget *zoneButtonGroup() const { return m_zoneButtonGroup; }
    // Button n of 1 to 9.
    SkinnableButton *zoneButton(int n) const;

protected:
    void init() override;
    void doneClickHandler() override;

private:
    void zoneClickHandler(SkinnableButton *button);

    SettingsPage m_page;
    QWidget *m_zoneButtonGroup;
    QList<SkinnableButton *> m_buttons;
    int m_pageIndex = 0;
};
