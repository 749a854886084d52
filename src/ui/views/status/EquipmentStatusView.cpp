/*
 * Builds a screen of three framed sections and fills it from
 * EquipmentStatusMapping::currentContent(). The constructor lays out the widgets once and creates
 * the timer without starting it; init() sets the fixed texts, trims the frames, starts the timer
 * and sends the first requests. From then on each active tick asks the model for fresh status and
 * redraws with update(), which reads what the model holds at that moment. Requests and drawing
 * meet only in the model, so no answer is handed to the screen directly.
 */
#include "EquipmentStatusView.h"

#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/SkinnableContainer.h"
#include "components/TwoColumnListItemRenderer.h"
#include "data/Model.h"
#include "skins/BorderContainerUniqueSides.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/EquipmentStatusMapping.h"
#include "views/status/StatusRefreshTimer.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The equipment table has three rows; both tables are as tall, so their bottom lines meet.
constexpr int TABLE_ROWS = 3;
// Three rows of ItemRenderer::ROW_HEIGHT plus 2 pixels. The loading notice gets this same height,
// so swapping it with the equipment table leaves the layout around it in place.
constexpr int TABLE_HEIGHT = TABLE_ROWS * ItemRenderer::ROW_HEIGHT + 2;

QLabel *makeLabel(const QString &name, const QString &style)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    // Plain text keeps markup characters in a status message from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(label, style);
    return label;
}

QLabel *heading(const QString &name, const QString &text)
{
    QLabel *label = makeLabel(name, QStringLiteral("statusHeading"));
    label->setText(text);
    return label;
}

// A table whose rows refuse selection: tapping a row does nothing.
MySolvaneList *makeTable(const QString &name)
{
    auto *list = new MySolvaneList;
    list->setObjectName(name);
    list->setItemRenderer<TwoColumnListItemRenderer>();
    list->setSelectable(false);
    list->setBorderVisible(false);
    list->setFixedHeight(TABLE_HEIGHT);
    return list;
}

SkinnableContainer *makeFrame(const QString &name)
{
    // initContainers() casts the skin back to this type, so a frame made with another skin class
    // would break it.
    auto *frame = new SkinnableContainer(new BorderContainerUniqueSides);
    frame->setObjectName(name);
    return frame;
}

// Turns the mapping's typed rows into the QVariant items that the tables take, in the same order;
// no rows give an empty list.
QVariantList items(const QList<EquipmentStatusMapping::Row> &rows)
{
    QVariantList list;
    for (const EquipmentStatusMapping::Row &row : rows)
        list.append(row.toItem());
    return list;
}
} // namespace

EquipmentStatusView::EquipmentStatusView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("EquipmentStatusView"));
    setTitle(QStringLiteral("Equipment Operating Status"));
    setHelpID(QStringLiteral("EQUIPMENTSTATUS-EQS-8-0"));

    m_titleLabel = makeLabel(QStringLiteral("titleLabel"), QStringLiteral("whiteLabel largeLabel"));

    m_currentModeContainer = makeFrame(QStringLiteral("currentModeContainer"));
    m_currentMode = makeLabel(QStringLiteral("currentMode"), QStringLiteral("equipmentStatusFunction"));
    // The wall control's own message, shown as it came.
    m_operatingStatus =
        makeLabel(QStringLiteral("operatingStatus"), QStringLiteral("equipmentStatusMessage"));
    m_operatingStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *modeLine = new QWidget;
    modeLine->setObjectName(QStringLiteral("modeLine"));
    auto *modeLayout = new QHBoxLayout(modeLine);
    modeLayout->setContentsMargins(4, 6, 4, 10);
    modeLayout->setSpacing(16);
    modeLayout->addWidget(m_currentMode, 1);
    modeLayout->addWidget(m_operatingStatus, 1);
    m_currentModeContainer->addElement(modeLine);

    m_equipmentListContainer = makeFrame(QStringLiteral("equipmentListContainer"));
    m_equipmentList = makeTable(QStringLiteral("equipmentList"));
    m_loadingNotice = makeLabel(QStringLiteral("loadingNotice"), QStringLiteral("equipmentStatusNotice"));
    m_loadingNotice->setAlignment(Qt::AlignCenter);
    m_loadingNotice->setWordWrap(true);
    m_loadingNotice->setFixedHeight(TABLE_HEIGHT);
    auto *equipment = new QWidget;
    equipment->setObjectName(QStringLiteral("equipmentGroup"));
    auto *equipmentLayout = new QVBoxLayout(equipment);
    equipmentLayout->setContentsMargins(0, 10, 12, 12);
    equipmentLayout->setSpacing(6);
    equipmentLayout->addWidget(heading(QStringLiteral("equipmentHeading"),
                                       Texts::content(QStringLiteral("equipmentStatus.header.equipment"))));
    equipmentLayout->addWidget(m_equipmentList);
    equipmentLayout->addWidget(m_loadingNotice);
    m_equipmentListContainer->addElement(equipment);

    m_accessoriesListContainer = makeFrame(QStringLiteral("accessoriesListContainer"));
    m_accessoriesList = makeTable(QStringLiteral("accessoriesList"));
    auto *accessories = new QWidget;
    accessories->setObjectName(QStringLiteral("accessoriesGroup"));
    auto *accessoriesLayout = new QVBoxLayout(accessories);
    accessoriesLayout->setContentsMargins(12, 10, 0, 12);
    accessoriesLayout->setSpacing(6);
    accessoriesLayout->addWidget(
        heading(QStringLiteral("accessoriesHeading"),
                Texts::content(QStringLiteral("equipmentStatus.header.accessories"))));
    accessoriesLayout->addWidget(m_accessoriesList);
    m_accessoriesListContainer->addElement(accessories);

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("equipmentStatusContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 4, 0, 12);
    layout->setSpacing(8);
    auto *tables = new QHBoxLayout;
    tables->setSpacing(0);
    tables->addWidget(m_equipmentListContainer, 1);
    tables->addWidget(m_accessoriesListContainer, 1);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_currentModeContainer);
    layout->addLayout(tables);
    layout->addStretch(1);
    setContent({root});

    // The timer is a child of this view and is destroyed with it, so its callback cannot run on a
    // deleted view. It stays idle until init() starts it.
    m_timer =
        new StatusRefreshTimer(this, REFRESH_INTERVAL_NAME, REFRESH_INTERVAL, [this] { timerHandler(); });
}

void EquipmentStatusView::init()
{
    MySolvaneView::init();
    initContainers();
    m_titleLabel->setText(Texts::content(QStringLiteral("equipmentStatus.title")));
    m_loadingNotice->setText(Texts::content(QStringLiteral("equipmentStatus.loading")));
    // The first tick comes one full interval later, so the requests below are sent by hand to
    // cover the time until then.
    m_timer->start();
    requestReloads();
}

void EquipmentStatusView::initContainers()
{
    // The cast is unchecked: it holds because the constructor makes each of these containers with
    // makeFrame().
    const auto frame = [](SkinnableContainer *container) {
        return static_cast<BorderContainerUniqueSides *>(container->skin());
    };
    // Of the four sides, only the bottom line is left untouched on these two frames.
    for (SkinnableContainer *container : {m_currentModeContainer, m_accessoriesListContainer}) {
        frame(container)->leftLine()->hide();
        frame(container)->topLine()->hide();
        frame(container)->rightLine()->hide();
    }
    // Here the right line stays as well, and it separates the equipment table from the accessory
    // table beside it.
    frame(m_equipmentListContainer)->leftLine()->hide();
    frame(m_equipmentListContainer)->topLine()->hide();
}

void EquipmentStatusView::requestReloads()
{
    // In the background: what they bring shows at the next tick.
    Model::requestIduStatus();
    Model::requestOduStatus();
    Model::requestSystemStatus();
}

// Because the requests do not wait, update() draws what arrived since the tick before. With the
// default of 10000 ms, an answer that takes two seconds shows about eight seconds after it came.
void EquipmentStatusView::timerHandler()
{
    requestReloads();
    update();
}

// Overwrites the status texts and both tables from one snapshot, so the parts of the screen agree
// with each other; without a snapshot it changes nothing.
void EquipmentStatusView::update()
{
    // While the system reloads there is no record: the screen keeps what it shows.
    const std::optional<EquipmentStatusMapping::Content> shown = EquipmentStatusMapping::currentContent();
    if (!shown)
        return;
    m_currentMode->setText(shown->function);
    m_operatingStatus->setText(shown->operatingStatus);
    m_equipmentList->setItems(items(shown->equipment));
    // The table and the notice take turns in the same place: one is shown exactly when the other
    // is hidden. The rows are set even when the table is about to be hidden.
    m_equipmentList->setVisible(!shown->showsLoadingNotice);
    m_loadingNotice->setVisible(shown->showsLoadingNotice);
    m_accessoriesList->setItems(items(shown->accessories));
}
