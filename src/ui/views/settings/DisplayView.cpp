/*
 * Lays out a four-row menu of display settings. The constructor builds the page with an empty list
 * and binds MenuRows to it, and init() supplies the rows. Three rows name their screen in advance,
 * while the backlight row runs a handler that picks one of two.
 */
#include "DisplayView.h"

#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "text/Texts.h"
#include "viewModels/DisplaySettings.h"
#include "views/menu/MenuRows.h"
#include "views/settings/BacklightLegacyView.h"
#include "views/settings/BacklightView.h"
#include "views/settings/ScreenSaverView.h"
#include "views/settings/SoundSettingsView.h"
#include "views/settings/TemperatureUnitsView.h"

DisplayView::DisplayView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("DisplayView"));
    setTitle(QStringLiteral("Display"));
    setHelpID(QStringLiteral("MENU-MUS-25-0"));

    m_page.setTitle(Texts::content(QStringLiteral("displayTitle")));
    m_list = new MySolvaneList;
    m_list->setObjectName(QStringLiteral("list"));
    // The 4 matches the rows set in init(); the size is fixed, so adding or removing a row there
    // means changing it here.
    m_list->setFixedSize(LIST_WIDTH, 4 * ItemRenderer::ROW_HEIGHT + 2);
    m_rows = new MenuRows(this, m_list);
    m_page.addWidget(m_list);
    setContent({m_page.root()});
}

void DisplayView::init()
{
    MySolvaneView::init();
    // The row opens the screen the wall control's firmware calls for when it is tapped.
    m_rows->setRows({
        MenuRow(QStringLiteral("displayItem1")).opens(ViewNavigator::factory<TemperatureUnitsView>()),
        MenuRow(QStringLiteral("displayItem2")).does([this] {
            // opens() would settle the screen while the rows are being built, so this row uses
            // does() and pushes the chosen screen itself.
            navigator()->pushView(DisplaySettings::usesLegacyBacklight()
                                      ? ViewNavigator::factory<BacklightLegacyView>()
                                      : ViewNavigator::factory<BacklightView>());
        }),
        MenuRow(QStringLiteral("displayItem3")).opens(ViewNavigator::factory<SoundSettingsView>()),
        MenuRow(QStringLiteral("displayItem4")).opens(ViewNavigator::factory<ScreenSaverView>()),
    });
}
