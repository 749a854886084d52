/*
 * Lists the accessories with their status under a title. The constructor builds an empty list and
 * tells it which renderer to use; init() then fills it with the rows from AccessoryStatusRows,
 * each turned into an item that the renderer unpacks.
 */
#include "AccessoryStatusView.h"

#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/AccessoryStatusRows.h"
#include "views/status/AccessoryStatusListItemRenderer.h"

#include <QLabel>
#include <QVBoxLayout>

AccessoryStatusView::AccessoryStatusView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("AccessoryStatusView"));
    setTitle(QStringLiteral("Accessories Status"));
    setHelpID(QStringLiteral("EQUIPMENTSTATUS-EQS-4-0"));

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("accessoryStatusContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 4, 0, 12);
    layout->setSpacing(12);
    m_titleLabel = new QLabel;
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    m_titleLabel->setText(Texts::content(QStringLiteral("accessoryStatus.title")));
    m_list = new MySolvaneList;
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<AccessoryStatusListItemRenderer>();
    // Choosing a row does nothing.
    m_list->setSelectable(false);
    // Fixed at four rows and 2 pixels, however many accessories there are.
    m_list->setFixedHeight(4 * ItemRenderer::ROW_HEIGHT + 2);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_list);
    // Takes up the height left over, so the title and the list stay at the top.
    layout->addStretch(1);
    setContent({root});
}

void AccessoryStatusView::init()
{
    MySolvaneView::init();
    // The rows are read when init() runs, not on each update, so the list shows the levels of that
    // moment.
    initDataProvider();
}

void AccessoryStatusView::initDataProvider()
{
    QVariantList items;
    // The renderer reads the keys "label", "value" and "enabled" from each item, so toItem() and
    // AccessoryStatusListItemRenderer::setData() have to agree on them. An item without "enabled"
    // shows as enabled.
    for (const AccessoryStatusRows::Row &row : AccessoryStatusRows::current())
        items.append(row.toItem());
    m_list->setItems(items);
}
