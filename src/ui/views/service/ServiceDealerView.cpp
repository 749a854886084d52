/*
 * Shows a one-row installer menu and maps menu values to the screens they open. The constructor
 * ties a MenuRows to the list, and init() gives it the row for the service addresses, with its
 * target taken from routeFor().
 */
#include "ServiceDealerView.h"

#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "text/Texts.h"
#include "viewModels/ServiceAddresses.h"
#include "views/menu/MenuRows.h"
#include "views/service/ServiceDealerCustomView.h"
#include "views/service/ServiceDealerSearchView.h"
#include "views/service/WifiView.h"

ServiceDealerView::ServiceDealerView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("ServiceDealerView"));
    setTitle(QStringLiteral("Installation & Service"));
    setHelpID(QStringLiteral("MENU-MUS-1-0"));

    m_page.setTitle(Texts::content(QStringLiteral("dealerService.title")));
    m_list = new MySolvaneList;
    m_list->setObjectName(QStringLiteral("list"));
    // One row high plus 2 pixels, matching the single row that init() sets; more rows would need a
    // taller list.
    m_list->setFixedSize(LIST_WIDTH, ItemRenderer::ROW_HEIGHT + 2);
    m_rows = new MenuRows(this, m_list);
    m_page.addWidget(m_list);
    setContent({m_page.root()});
}

// Being static, it can be asked without a menu screen. The dealer information has two possible
// targets, picked by dealerInformationIsSearch() at each call; an unlisted value gives an empty
// factory, which a caller has to check for.
ScreenFactory ServiceDealerView::routeFor(int value)
{
    switch (value) {
    case ServiceAddresses::INSTALLER_DEALER_INFORMATION:
        return ServiceAddresses::dealerInformationIsSearch()
                   ? ViewNavigator::factory<ServiceDealerSearchView>()
                   : ViewNavigator::factory<ServiceDealerCustomView>();
    case ServiceAddresses::INSTALLER_ADDRESSES:
        return ViewNavigator::factory<WifiView>();
    default:
        return nullptr;
    }
}

void ServiceDealerView::init()
{
    MySolvaneView::init();
    m_rows->setRows({
        MenuRow(QStringLiteral("dealerService.menu.item.wifi"))
            .value(ServiceAddresses::INSTALLER_ADDRESSES)
            .opens(routeFor(ServiceAddresses::INSTALLER_ADDRESSES)),
    });
}
