/*
 * Offers two rows that lead to the common names or to the custom name. Both hand on the very
 * request object this screen received, which is how a name chosen on one way reaches the other.
 * The rows are set in init() and not in the constructor, because they need that request.
 */
#include "ZoneNamesMenuView.h"

#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "viewModels/ZoneNames.h"
#include "views/menu/MenuRows.h"
#include "views/settings/ZoneNameRequestData.h"
#include "views/settings/ZoneNamesCommonView.h"
#include "views/settings/ZoneNamesCustomView.h"

ZoneNamesMenuView::ZoneNamesMenuView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("ZoneNamesMenuView"));
    setTitle(QStringLiteral("Zone Names - Edit Names"));
    setHelpID(QStringLiteral("ZONE_NAMES-ZNS-1-0"));

    m_list = new MySolvaneList;
    m_list->setObjectName(QStringLiteral("list"));
    // Sized for the two rows set in init(); a further row needs a larger factor here.
    m_list->setFixedSize(LIST_WIDTH, 2 * ItemRenderer::ROW_HEIGHT + 2);
    m_rows = new MenuRows(this, m_list);
    m_page.addWidget(m_list);
    setContent({m_page.root()});
}

void ZoneNamesMenuView::init()
{
    MySolvaneView::init();
    const auto request = dataAs<ZoneNameRequestData>();
    if (request)
        m_page.setTitle(ZoneNames::editTitle(request->request));
    m_rows->setRows({
        MenuRow(QStringLiteral("zoneNames.common")).does([this] { openCommonNames(); }),
        MenuRow(QStringLiteral("zoneNames.custom"))
            .opens(ViewNavigator::factory<ZoneNamesCustomView>(), request),
    });
    // The rows go by the names of the two ways.
    const QStringList names = {QStringLiteral("zoneButton1"), QStringLiteral("zoneButton2")};
    // The names follow the order of the rows above, so reordering those rows would swap the names.
    for (int i = 0; i < names.size(); ++i) {
        if (ItemRenderer *row = m_list->rendererAt(i))
            row->setObjectName(names.at(i));
    }
}

void ZoneNamesMenuView::openCommonNames()
{
    const auto request = dataAs<ZoneNameRequestData>();
    if (!request)
        return;
    // ZoneNamesCommonView::init() picks its page from the request, so the page is set before the
    // push to start at the first one.
    request->request.page = 0;
    navigator()->pushView(ViewNavigator::factory<ZoneNamesCommonView>(), request);
}
