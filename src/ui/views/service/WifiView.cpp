#include "WifiView.h"

#include "MySolvane.h"
#include "MySolvaneScreens.h"
#include "ViewNavigator.h"
#include "analytics/AnalyticsTracker.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "data/Model.h"
#include "net/MySolvaneSession.h"
#include "text/Texts.h"
#include "viewModels/ServiceAddresses.h"
#include "views/login/LoginViewData.h"
#include "views/menu/MenuRows.h"
#include "views/service/WifiApiUrlView.h"
#include "views/service/WifiConsumerUrlView.h"
#include "views/service/WifiDealerLocatorUrlView.h"

#include <QPushButton>

WifiView::WifiView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("WifiView"));
    setTitle(QStringLiteral("Wifi Menu"));

    m_page.setTitle(Texts::content(QStringLiteral("wifi.title")));
    m_page.setPrompt(Texts::content(QStringLiteral("wifi.note")));
    m_list = new MySolvaneList;
    m_list->setObjectName(QStringLiteral("list"));
    m_rows = new MenuRows(this, m_list);
    m_page.addWidget(m_list);
    setContent({m_page.root()});
}

void WifiView::init()
{
    MySolvaneView::init();
    doneButton()->setText(ServiceAddresses::doneLabel());
    const auto editorOf = [](int value) -> ScreenFactory {
        switch (static_cast<ServiceAddresses::Address>(value)) {
        case ServiceAddresses::Address::Api:
            return ViewNavigator::factory<WifiApiUrlView>();
        case ServiceAddresses::Address::Consumer:
            return ViewNavigator::factory<WifiConsumerUrlView>();
        case ServiceAddresses::Address::DealerLocator:
            return ViewNavigator::factory<WifiDealerLocatorUrlView>();
        }
        return nullptr;
    };
    const QList<MenuRow> all = {
        MenuRow(QStringLiteral("wifi.menu1")).value(int(ServiceAddresses::Address::Api)),
        MenuRow(QStringLiteral("wifi.menu2")).value(int(ServiceAddresses::Address::Consumer)),
        MenuRow(QStringLiteral("wifi.menu3")).value(int(ServiceAddresses::Address::DealerLocator)),
    };
    // The rows the build offers, in their order.
    QList<MenuRow> rows;
    for (const Model::LabelValue &offered : ServiceAddresses::addressRows()) {
        for (MenuRow row : all) {
            if (row.rowValue() == offered.value)
                rows.append(row.opens(editorOf(row.rowValue().toInt())));
        }
    }
    m_list->setFixedSize(LIST_WIDTH, int(rows.size()) * ItemRenderer::ROW_HEIGHT + 2);
    m_rows->setRows(rows);
}

void WifiView::doneClickHandler()
{
    ViewNavigator *nav = navigator();
    if (!nav || !isActiveScreen())
        return;
    MySolvaneSession *session = MySolvaneSession::instance();
    // The sign-out goes to the address the user signed in at, before the new ones apply; after
    // it the session holds no token, so nothing else of it is sent.
    if (!Model::demoMode())
        session->logout();
    Model::initMySolvaneSession();
    // In demo mode nobody signed in, so the check goes to the new address and its answer is left
    // alone.
    if (Model::demoMode())
        session->refreshSession();
    AnalyticsTracker::init(nav);
    // The remembered sign-in stays; the sign-in screen fills it in and waits for the user.
    MySolvane::returnToSignIn(nav, MySolvaneScreens::factory(MySolvaneScreens::FIRST_SCREEN),
                              std::make_shared<LoginViewData>(true));
}
