/*
 * Offers the sensors of the selected zone as a list and hands the picked one to the screen below.
 * init() builds the rows, a pick brings up the done button, and doneClickHandler() fills m_chosen
 * and m_sensorId before it pops the view. createReturnObject() packs what these two hold, which is
 * false and an empty key until Select has run with a row picked.
 */
#include "SensorsControlSetupFavoriteView.h"

#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/MySolvaneSensorListItemRenderer.h"
#include "data/Model.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/SensorsControlSetup.h"
#include "views/sensors/SensorsControlSetupFavoriteResult.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int VISIBLE_ROWS = 6;
} // namespace

SensorsControlSetupFavoriteView::SensorsControlSetupFavoriteView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("SensorsControlSetupFavoriteView"));
    setTitle(QStringLiteral("Temperature Control Favorite Setup"));

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("sensorsFavoriteContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 4, 0, 12);
    layout->setSpacing(12);
    m_titleLabel = new QLabel;
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    m_list = new MySolvaneList;
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setItemRenderer<MySolvaneSensorListItemRenderer>();
    m_emptyLabel = new QLabel;
    m_emptyLabel->setObjectName(QStringLiteral("emptyLabel"));
    m_emptyLabel->setTextFormat(Qt::PlainText);
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    StyleSheet::setStyleName(m_emptyLabel, QStringLiteral("sensorsNotice"));
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_list);
    layout->addWidget(m_emptyLabel);
    layout->addStretch(1);
    setContent({root});

    connect(m_list, &MySolvaneList::change, this, [this] { doneButton()->show(); });
}

AnalyticsViewData SensorsControlSetupFavoriteView::getAnalyticsData() const
{
    return AnalyticsViewData(SensorsControlSetup::favoriteAnalyticsTitle(Model::systemData().get()));
}

void SensorsControlSetupFavoriteView::init()
{
    MySolvaneView::init();
    backButton()->setText(Texts::content(QStringLiteral("cancel")));
    doneButton()->setText(Texts::content(QStringLiteral("select")));
    // Nothing is picked yet; the list's change signal, connected in the constructor, brings the
    // button back.
    doneButton()->hide();
    m_titleLabel->setText(Texts::content(QStringLiteral("sensors.controlSetupFavorite.title")));

    QVariantList items;
    for (const SensorsControlSetup::FavoriteItem &item :
         SensorsControlSetup::favoriteItems(Model::zoneIndex()))
        items.append(item.toItem());
    m_list->setItems(items);
    // The height follows the row count between 1 and 6, plus 2 pixels: 4 items give 4 * ROW_HEIGHT
    // + 2, and 10 items give 6 * ROW_HEIGHT + 2. The cast is needed because std::clamp takes its
    // three arguments in one type.
    m_list->setFixedHeight(std::clamp(int(items.size()), 1, VISIBLE_ROWS) * ItemRenderer::ROW_HEIGHT + 2);
    m_list->setVisible(!items.isEmpty());
    m_emptyLabel->setText(Texts::content(QStringLiteral("sensors.controlSetupFavorite.empty")));
    // The opposite test to the list's on the same items, so the notice takes the list's place.
    m_emptyLabel->setVisible(items.isEmpty());
}

void SensorsControlSetupFavoriteView::doneClickHandler()
{
    // Without a selected row nothing is stored and the screen stays open.
    const QVariant item = m_list->selectedItem();
    if (!item.isValid())
        return;
    // Both fields are set before popView(), because the return object is made from them. A row is
    // a map, and the sensor's key is its "value" entry.
    m_chosen = true;
    setViewHasChanges(true);
    m_sensorId = item.toMap().value(QStringLiteral("value")).toString();
    if (navigator())
        navigator()->popView();
}

ViewData SensorsControlSetupFavoriteView::createReturnObject()
{
    // m_chosen travels as the result's viewHasChanges(), which the setup screen tests before it
    // applies the key.
    return std::make_shared<SensorsControlSetupFavoriteResult>(m_chosen, m_sensorId);
}
