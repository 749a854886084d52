/*
 * Shows a typed contact as a read-only list. The constructor builds the page and its list, and
 * init() fills the list with the rows that CustomServiceInformation::previewRows() makes from the
 * screen's CustomContactData.
 */
#include "ServiceDealerCustomPreviewView.h"

#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "text/Texts.h"
#include "viewModels/CustomServiceInformation.h"
#include "views/service/CustomContactData.h"

#include <QPushButton>

ServiceDealerCustomPreviewView::ServiceDealerCustomPreviewView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("ServiceDealerCustomPreviewView"));
    setTitle(QStringLiteral("Preview Custom Service Information"));

    m_page.setTitle(CustomServiceInformation::previewTitle());
    m_list = new MySolvaneList;
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setSelectable(false);
    // Room for four rows, the heading and three contact lines, plus 2 pixels.
    m_list->setFixedSize(LIST_WIDTH, 4 * ItemRenderer::ROW_HEIGHT + 2);
    m_page.addWidget(m_list);
    setContent({m_page.root()});
}

void ServiceDealerCustomPreviewView::init()
{
    MySolvaneView::init();
    doneButton()->setText(CustomServiceInformation::previewButtonLabel());
    // Without data an empty Contact is previewed, so the list still goes through previewRows() and
    // isn't left unfilled.
    const auto given = dataAs<CustomContactData>();
    QVariantList items;
    for (const QString &row :
         CustomServiceInformation::previewRows(given ? given->contact : CustomServiceInformation::Contact{}))
        items.append(row);
    m_list->setItems(items);
}
