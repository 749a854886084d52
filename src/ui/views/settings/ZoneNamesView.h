#pragma once

#include "views/MySolvaneView.h"
#include "views/settings/SettingsPage.h"

#include <QHash>

class SkinnableButton;
class ToggleButtonGrid;

// The zones to rename: one grid button per enabled zone, in the order of the configuration, with
// the zone's name; the rest are disabled. Built from the configuration whenever it shows, so a
// name saved meanwhile shows at once.
class ZoneNamesView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit ZoneNamesView(QWidget *parent = nullptr);

    ToggleButtonGrid *buttonGrid() const { return m_buttonGrid; }
    // The zone id of each button labelled with a zone.
    const QHash<SkinnableButton *, QString> &zoneDictionary() const { return m_zoneDictionary; }

protected:
    void update() override;

private:
    void initZoneButtons();
    void zoneClickHandler(int button);

    SettingsPage m_page;
    ToggleButtonGrid *m_buttonGrid;
    QHash<SkinnableButton *, QString> m_zoneDictionary;
};
