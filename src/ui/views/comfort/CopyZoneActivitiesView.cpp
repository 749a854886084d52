/*
 * Copies one zone's activities onto the zones picked in a toggle grid and sends the result. init()
 * fixes the source zone and fills the grid, and the done button, relabelled as copy, writes the
 * copies and starts the sync. The screen then waits: syncDidComplete() or syncDidError() closes it
 * through the base backClickHandler().
 */
#include "CopyZoneActivitiesView.h"

#include "components/ToggleButtonGrid.h"
#include "data/Model.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/ZoneActivityCopy.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CopyZoneActivitiesView::CopyZoneActivitiesView(QWidget *parent)
    : MySolvaneView(parent), m_titleLabel(new QLabel), m_buttonGrid(new ToggleButtonGrid)
{
    setObjectName(QStringLiteral("CopyZoneActivitiesView"));
    setTitle(ZoneActivityCopy::ANALYTICS_TITLE);
    setHelpID(ZoneActivityCopy::HELP_ID);

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("copyZoneContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(24, 0, 24, 24);
    layout->setSpacing(16);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel mediumLabel"));
    m_buttonGrid->setObjectName(QStringLiteral("buttonGrid"));
    m_buttonGrid->setMinimumSize(560, 240);
    m_buttonGrid->setMaximumSize(720, 300);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_buttonGrid, 1, Qt::AlignHCenter);
    layout->addStretch(0);
    setContent({root});
}

AnalyticsViewData CopyZoneActivitiesView::getAnalyticsData() const
{
    return AnalyticsViewData(ZoneActivityCopy::ANALYTICS_TITLE,
                             {{ZoneActivityCopy::ANALYTICS_ZONE, QString::number(m_zone)}});
}

void CopyZoneActivitiesView::init()
{
    // Kept in a member so that the title, the analytics and the copy name the same source zone.
    m_zone = Model::zoneIndex();
    MySolvaneView::init();
    doneButton()->setText(Texts::content(QStringLiteral("copy")));
    m_titleLabel->setText(ZoneActivityCopy::title(m_zone));
    initZoneButtons();
}

void CopyZoneActivitiesView::initZoneButtons()
{
    // No toggle starts on; the source zone has one like every other enabled zone.
    m_buttonGrid->setZones(ZoneActivityCopy::zones(Model::systemData().get()));
    m_buttonGrid->setAllZonesSwitch(true);
}

void CopyZoneActivitiesView::doneClickHandler()
{
    // The call does the copying itself; its result only tells whether there is something to send.
    if (!ZoneActivityCopy::copy(m_zone, m_buttonGrid->selectedZoneIds())) {
        // Nothing chosen: nothing written, nothing sent.
        MySolvaneView::backClickHandler();
        return;
    }
    // The configuration has already changed at this point, so it is marked as changed before the
    // sync starts.
    Model::systemHasChanges = true;
    syncSystemData();
}

void CopyZoneActivitiesView::syncDidComplete(const MySolvaneEvent &event)
{
    // The base handler runs while the screen is still open; closing comes last, and nothing may
    // follow it that needs the view. The error path keeps the same order.
    MySolvaneView::syncDidComplete(event);
    MySolvaneView::backClickHandler();
}

void CopyZoneActivitiesView::syncDidError(const MySolvaneEvent &event)
{
    MySolvaneView::syncDidError(event);
    MySolvaneView::backClickHandler();
}
