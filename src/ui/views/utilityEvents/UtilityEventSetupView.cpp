#include "UtilityEventSetupView.h"

#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/UtilityEventSetup.h"
#include "views/menu/MenuRows.h"
#include "views/utilityEvents/UtilityEventSetupDemandOffsetView.h"
#include "views/utilityEvents/UtilityEventSetupDemandResponseView.h"
#include "views/utilityEvents/UtilityEventSetupDemandSetpointsView.h"
#include "views/utilityEvents/UtilityEventSetupPriceLimitOffsetView.h"
#include "views/utilityEvents/UtilityEventSetupPriceResponseView.h"
#include "views/utilityEvents/UtilityEventSetupPriceSetpointsView.h"
#include "views/utilityEvents/UtilityEventSetupResponseLimitsView.h"
#include "views/utilityEvents/UtilityEventSetupRestoreDefaultsView.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int LIST_WIDTH = 560;
constexpr int LIST_FRAME = 2;
} // namespace

UtilityEventSetupView::UtilityEventSetupView(QWidget *parent)
    : MySolvaneView(parent), m_titleLabel(new QLabel), m_separator(new QFrame), m_list(new MySolvaneList)
{
    setObjectName(QStringLiteral("UtilityEventSetupView"));
    setTitle(QStringLiteral("Utility Event Setup"));
    setHelpID(QStringLiteral("SCHEDULING-SCS-21-0"));

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("utilityEventSetupContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(24, 8, 24, 24);
    layout->setSpacing(14);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setText(Texts::content(QStringLiteral("utilityEventSetupTitle")));
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    m_separator->setObjectName(QStringLiteral("separator"));
    m_separator->setFixedSize(LIST_WIDTH, 1);
    StyleSheet::setStyleName(m_separator, QStringLiteral("menuSeparator"));
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setFixedWidth(LIST_WIDTH);
    m_rows = new MenuRows(this, m_list);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_separator, 0, Qt::AlignHCenter);
    layout->addWidget(m_list, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    setContent({root});
}

void UtilityEventSetupView::init()
{
    MySolvaneView::init();
    initDataProviders();
}

void UtilityEventSetupView::initDataProviders()
{
    m_rows->setRows({
        MenuRow(QStringLiteral("utilityEventSetupItem1"))
            .value(ROW_PRICE_RESPONSE)
            .opens(ViewNavigator::factory<UtilityEventSetupPriceResponseView>()),
        MenuRow(QStringLiteral("utilityEventSetupItem2")).value(ROW_PRICE_SETTINGS).does([this] {
            openPriceSettings();
        }),
        MenuRow(QStringLiteral("utilityEventSetupItem3"))
            .value(ROW_DEMAND_RESPONSE)
            .opens(ViewNavigator::factory<UtilityEventSetupDemandResponseView>()),
        MenuRow(QStringLiteral("utilityEventSetupItem4")).value(ROW_DEMAND_SETTINGS).does([this] {
            openDemandSettings();
        }),
        MenuRow(QStringLiteral("utilityEventSetupItem5"))
            .value(ROW_RESPONSE_LIMITS)
            .opens(ViewNavigator::factory<UtilityEventSetupResponseLimitsView>()),
        MenuRow(QStringLiteral("utilityEventSetupItem6"))
            .value(ROW_RESTORE_DEFAULTS)
            .opens(ViewNavigator::factory<UtilityEventSetupRestoreDefaultsView>()),
    });
    // The box holds its rows and no empty space below them.
    m_list->setFixedHeight(int(m_rows->shownRows().size()) * ItemRenderer::ROW_HEIGHT + LIST_FRAME);
}

void UtilityEventSetupView::openPriceSettings()
{
    if (!navigator())
        return;
    // The response as stored at the moment of the tap.
    const auto system = Model::systemData();
    if (UtilityEventSetup::opensSetPoints(system ? system->utilityEventPriceResp() : QString()))
        navigator()->pushView(ViewNavigator::factory<UtilityEventSetupPriceSetpointsView>());
    else
        navigator()->pushView(ViewNavigator::factory<UtilityEventSetupPriceLimitOffsetView>());
}

void UtilityEventSetupView::openDemandSettings()
{
    if (!navigator())
        return;
    const auto system = Model::systemData();
    if (UtilityEventSetup::opensSetPoints(system ? system->utilityEventDemandResp() : QString()))
        navigator()->pushView(ViewNavigator::factory<UtilityEventSetupDemandSetpointsView>());
    else
        navigator()->pushView(ViewNavigator::factory<UtilityEventSetupDemandOffsetView>());
}
