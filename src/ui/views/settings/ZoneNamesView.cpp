/*
 * Shows the zones as a grid of buttons and starts a rename for the one tapped. update() refills
 * the grid and rebuilds the map from button to zone id, and zoneClickHandler() looks the tapped
 * button up in that map. A button without an entry stands for no zone, so tapping it leads
 * nowhere.
 */
#include "ZoneNamesView.h"

#include "ViewNavigator.h"
#include "components/SkinnableButton.h"
#include "components/ToggleButtonGrid.h"
#include "skins/Skin.h"
#include "text/Texts.h"
#include "viewModels/ZoneNames.h"
#include "views/settings/ZoneNameRequestData.h"
#include "views/settings/ZoneNamesMenuView.h"

namespace {
constexpr int GRID_WIDTH = 600;
constexpr int GRID_HEIGHT = 210;
} // namespace

ZoneNamesView::ZoneNamesView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("ZoneNamesView"));
    setTitle(QStringLiteral("Zone Names - Select Zone"));
    setHelpID(QStringLiteral("ZONE_NAMES-ZNS-0-0"));

    m_page.setTitle(Texts::content(QStringLiteral("zoneNames.title")));
    m_page.setPrompt(Texts::content(QStringLiteral("zoneNames.prompt")));
    m_buttonGrid = new ToggleButtonGrid;
    m_buttonGrid->setObjectName(QStringLiteral("buttonGrid"));
    m_buttonGrid->setFixedSize(GRID_WIDTH, GRID_HEIGHT);
    m_page.addWidget(m_buttonGrid);
    setContent({m_page.root()});

    connect(m_buttonGrid, &ToggleButtonGrid::change, this, &ZoneNamesView::zoneClickHandler);
}

void ZoneNamesView::update()
{
    initZoneButtons();
}

void ZoneNamesView::initZoneButtons()
{
    m_buttonGrid->setZones(ZoneNames::gridZones());
    // A system has eight zones at most: the ninth button stands for none.
    m_buttonGrid->button9()->setText(QString());
    m_buttonGrid->button9()->setEnabled(false);
    // The buttons are reused from one update to the next, so an old entry would let a button that
    // lost its zone still open it.
    m_zoneDictionary.clear();
    for (int n = 1; n <= ToggleButtonGrid::ZONE_BUTTON_COUNT; ++n) {
        const QString id = m_buttonGrid->zoneIdAt(n);
        // An empty id marks a position without a zone; leaving it out is what makes
        // zoneClickHandler() ignore that button.
        if (!id.isEmpty())
            m_zoneDictionary.insert(m_buttonGrid->button(n), id);
    }
}

void ZoneNamesView::zoneClickHandler(int n)
{
    SkinnableButton *button = m_buttonGrid->button(n);
    // A tap chooses; the button keeps no state of its own.
    button->setChecked(false);
    // Looked up after the button is unchecked, so a tap that is ignored leaves no button looking
    // chosen either.
    const auto zone = m_zoneDictionary.constFind(button);
    if (zone == m_zoneDictionary.constEnd() || !isActiveScreen() || !navigator())
        return;
    // Each tap makes a new request with the zone's id and the label shown, so a name picked on an
    // earlier way through does not carry over.
    navigator()->pushView(ViewNavigator::factory<ZoneNamesMenuView>(),
                          std::make_shared<ZoneNameRequestData>(
                              ZoneNameRequest{*zone, button->text(), QString(), std::nullopt}));
}
