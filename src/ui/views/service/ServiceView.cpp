/*
 * Lays out a two-row menu in which each row pushes its own screen. The constructor builds the page
 * with an empty list and binds MenuRows to it; init() then supplies the rows, each with a ROW
 * constant as its value and a factory for the screen it opens.
 */
#include "ServiceView.h"

#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "text/Texts.h"
#include "views/menu/MenuRows.h"
#include "views/service/ModelSerialView.h"
#include "views/service/ServiceInformationView.h"

ServiceView::ServiceView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("ServiceView"));
    setTitle(QStringLiteral("Service"));
    setHelpID(QStringLiteral("MENU-MUS-15-0"));

    m_page.setTitle(Texts::content(QStringLiteral("menu.item.service")));
    m_list = new MySolvaneList;
    m_list->setObjectName(QStringLiteral("list"));
    // The height is fixed for the two rows set in init(), so another row there needs the factor
    // raised.
    m_list->setFixedSize(LIST_WIDTH, 2 * ItemRenderer::ROW_HEIGHT + 2);
    m_rows = new MenuRows(this, m_list);
    m_page.addWidget(m_list);
    setContent({m_page.root()});
}

void ServiceView::init()
{
    MySolvaneView::init();
    m_rows->setRows({
        MenuRow(QStringLiteral("userService.menu.item.info"))
            .value(ROW_INFO)
            .opens(ViewNavigator::factory<ServiceInformationView>()),
        MenuRow(QStringLiteral("userService.menu.item.modelSerial"))
            .value(ROW_MODEL_SERIAL)
            .opens(ViewNavigator::factory<ModelSerialView>()),
    });
}
