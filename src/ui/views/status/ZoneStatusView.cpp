/*
 * Draws the zone rows in a list under column headings, or a message in their place when there are
 * no zones. The constructor builds both parts and an idle timer, and init() starts the timer. Each
 * active tick calls update() before it sends requests, so it draws what earlier answers left in
 * the model and not what it is about to ask for.
 */
#include "ZoneStatusView.h"

#include "components/MySolvaneList.h"
#include "data/Model.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/ZoneStatusRows.h"
#include "views/status/StatusRefreshTimer.h"
#include "views/status/ZoneStatusHeadings.h"
#include "views/status/ZoneStatusViewInnerClass0.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

ZoneStatusView::ZoneStatusView(QWidget *parent) : MySolvaneView(parent)
{
    setObjectName(QStringLiteral("ZoneStatusView"));
    setTitle(QStringLiteral("Zone Status"));
    setHelpID(QStringLiteral("EQUIPMENTSTATUS-EQS-7-0"));

    m_titleLabel = new QLabel(Texts::content(QStringLiteral("zoneStatus.title")));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));

    m_dataDisplay = new QWidget;
    m_dataDisplay->setObjectName(QStringLiteral("dataDisplay"));
    m_headings = new ZoneStatusHeadings;
    m_headings->setObjectName(QStringLiteral("headings"));
    m_zoneList = new MySolvaneList;
    m_zoneList->setObjectName(QStringLiteral("zoneList"));
    m_zoneList->setItemRenderer<ZoneStatusViewInnerClass0>();
    m_zoneList->setSelectable(false);
    // Neither widget has a parent yet, so the headings use their own width for now. Once the
    // layouts put both in one window, resize and move events align them with the rows.
    m_headings->alignWith(m_zoneList->scroller()->widget());
    auto *dataLayout = new QVBoxLayout(m_dataDisplay);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    dataLayout->setSpacing(4);
    dataLayout->addWidget(m_headings);
    dataLayout->addWidget(m_zoneList, 1);
    // Takes the room left over once the list has reached its maximum height, so the rows stay
    // right under the headings.
    dataLayout->addStretch(0);

    m_errMessage = new QLabel;
    m_errMessage->setObjectName(QStringLiteral("errMessage"));
    m_errMessage->setTextFormat(Qt::PlainText);
    m_errMessage->setAlignment(Qt::AlignCenter);
    m_errMessage->setWordWrap(true);
    StyleSheet::setStyleName(m_errMessage, QStringLiteral("zoneStatusMessage"));
    m_errMessage->hide();

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("zoneStatusContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 4, 0, 12);
    layout->setSpacing(10);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_dataDisplay, 1);
    layout->addWidget(m_errMessage, 1);
    setContent({root});

    m_timer =
        new StatusRefreshTimer(this, REFRESH_INTERVAL_NAME, REFRESH_INTERVAL, [this] { timerHandler(); });
}

void ZoneStatusView::init()
{
    MySolvaneView::init();
    // No reload at entry: the first tick asks for one.
    m_timer->start();
}

void ZoneStatusView::timerHandler()
{
    update();
    Model::requestSystemStatus();
    // Posts pending edits, else reloads the system; the screen does not wait for either.
    Model::syncData();
}

// There are three outcomes: no value keeps the screen as it is, an empty list swaps the table for
// the message, and rows fill the table and bring it back.
void ZoneStatusView::update()
{
    const std::optional<QList<ZoneStatusRows::Row>> rows = ZoneStatusRows::current();
    if (!rows)
        return;
    if (rows->isEmpty()) {
        m_dataDisplay->hide();
        m_errMessage->setText(Texts::content(QStringLiteral("zoneStatus.err.noZones")));
        m_errMessage->show();
        return;
    }
    QVariantList items;
    for (const ZoneStatusRows::Row &row : *rows)
        items.append(QVariant::fromValue(row));
    // The height limit below is set again with each new list because the number of zones may
    // change: three zones give 3 * 52 + 2 = 158 pixels.
    m_zoneList->setItems(items);
    // As tall as its rows; eight zones still fit a phone's screen, and more would scroll.
    m_zoneList->setMaximumHeight(int(items.size()) * ZoneStatusViewInnerClass0::ROW_HEIGHT + 2);
    m_errMessage->hide();
    m_dataDisplay->show();
}
