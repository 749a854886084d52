/*
 * Shows the service contact as a read-only list: the constructor builds the page, and init()
 * copies the lines from ServiceInformation::contactRows() into the list.
 */
#include "ServiceInformationView.h"

#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "text/Texts.h"
#include "viewModels/ServiceInformation.h"

ServiceInformationView::ServiceInformationView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("ServiceInformationView"));
    setTitle(QStringLiteral("Service Contact Information"));
    setHelpID(QStringLiteral("SERVICEINFO-SIS-11-0"));

    m_page.setTitle(Texts::content(QStringLiteral("userService.menu.item.info")));
    m_list = new MySolvaneList;
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setSelectable(false);
    // The height is fixed at four rows plus 2 pixels and doesn't follow the number of lines that
    // contactRows() returns.
    m_list->setFixedSize(LIST_WIDTH, 4 * ItemRenderer::ROW_HEIGHT + 2);
    m_page.addWidget(m_list);
    setContent({m_page.root()});
}

void ServiceInformationView::init()
{
    MySolvaneView::init();
    QVariantList items;
    for (const QString &row : ServiceInformation::contactRows())
        items.append(row);
    m_list->setItems(items);
}
