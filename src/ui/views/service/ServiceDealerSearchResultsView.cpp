/*
 * Lists the dealers held in the screen's DealerSearchData. init() turns their names into rows and
 * sizes the list to fit; a tap on a row reaches rowChosen(), which writes the dealer back into
 * that same data object.
 */
#include "ServiceDealerSearchResultsView.h"

#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "text/Texts.h"
#include "views/service/DealerSearchData.h"

#include <QPushButton>

ServiceDealerSearchResultsView::ServiceDealerSearchResultsView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("ServiceDealerSearchResultsView"));
    setTitle(QStringLiteral("Dealer Search Results"));
    setHelpID(QStringLiteral("DEALER_SEARCH2"));

    m_page.setTitle(Texts::content(QStringLiteral("dealerExport.results.title")));
    m_list = new MySolvaneList;
    m_list->setObjectName(QStringLiteral("list"));
    m_page.addWidget(m_list);
    setContent({m_page.root()});

    connect(m_list, &MySolvaneList::change, this, &ServiceDealerSearchResultsView::rowChosen);
}

void ServiceDealerSearchResultsView::init()
{
    MySolvaneView::init();
    doneButton()->hide();
    QVariantList items;
    if (const auto search = dataAs<DealerSearchData>()) {
        for (const QString &name : search->xml.dealerNames())
            items.append(name);
    }
    // The height follows the number of dealers within limits: none still gives one row, four give
    // four, and nine give six. The 2 pixels come on top.
    const int shown = std::clamp(int(items.size()), 1, VISIBLE_ROWS);
    m_list->setFixedSize(LIST_WIDTH, shown * ItemRenderer::ROW_HEIGHT + 2);
    m_list->setItems(items);
}

void ServiceDealerSearchResultsView::rowChosen(int index)
{
    const auto search = dataAs<DealerSearchData>();
    // The row number is used directly as an index into dealers(), which holds only while
    // dealerNames() lists them in the same order. A negative or too large index changes nothing.
    if (!search || index < 0 || index >= search->xml.dealers().size())
        return;
    search->dealer = search->xml.dealers().at(index);
}
