/*
 * Lays out one row per comfort activity under a zone bar and fills the rows from the shared model.
 * The constructor makes the widgets once; update() then writes the caption, the values and the
 * visible columns for the zone the model holds. The view keeps no zone of its own: the arrows move
 * the model's zone and call update(), and a tap leaves the activity in the model for ActivityView
 * to pick up.
 */
#include "ActivitiesView.h"

#include "ViewNavigator.h"
#include "components/ActivityRow.h"
#include "components/ArtButton.h"
#include "components/SelectorRow.h"
#include "data/Model.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/ActivitiesOverview.h"
#include "views/comfort/ActivityView.h"
#include "views/comfort/CopyZoneActivitiesView.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ActivitiesView::ActivitiesView(QWidget *parent)
    : MySolvaneView(parent), m_titleLabel(new QLabel), m_zoneBar(new SelectorRow)
{
    setObjectName(QStringLiteral("ActivitiesView"));
    setTitle(ActivitiesOverview::ANALYTICS_TITLE);

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("activitiesContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(10);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setText(ActivitiesOverview::title());
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));
    layout->addWidget(m_titleLabel);

    m_zoneBar->setObjectName(QStringLiteral("zoneBar"));
    m_zoneBar->previousButton()->setObjectName(QStringLiteral("previousZoneButton"));
    m_zoneBar->nextButton()->setObjectName(QStringLiteral("nextZoneButton"));
    m_zoneBar->middleButton()->setObjectName(QStringLiteral("copyButton"));
    m_zoneBar->setMiddleText(Texts::content(QStringLiteral("copy")));
    layout->addWidget(m_zoneBar);
    connect(m_zoneBar, &SelectorRow::previous, this, &ActivitiesView::previousZoneClickHandler);
    connect(m_zoneBar, &SelectorRow::next, this, &ActivitiesView::nextZoneClickHandler);
    connect(m_zoneBar, &SelectorRow::middle, this, &ActivitiesView::copyZoneClickHandler);

    for (const QString &activity : ActivitiesOverview::ACTIVITIES) {
        auto *row = new ActivityRow(activity);
        connect(row, &ActivityRow::activate, this, &ActivitiesView::activityClickHandler);
        m_rows.append(row);
        layout->addWidget(row);
    }
    layout->addStretch(1);
    setContent({root});
}

// Searches the rows by activity name and gives null for a name that no row carries, so a caller
// has to check the result.
ActivityRow *ActivitiesView::row(const QString &activity) const
{
    for (ActivityRow *row : m_rows) {
        if (row->activity() == activity)
            return row;
    }
    return nullptr;
}

void ActivitiesView::update()
{
    // Every text names the zone Model::zoneIndex(); without a record every value is "--".
    const int zone = Model::zoneIndex();
    const auto system = Model::systemData();
    // One result serves all the rows, so the heat, cool and fan columns show or hide together down
    // the list.
    const ActivitiesOverview::Columns columns = ActivitiesOverview::columns(system.get());
    m_zoneBar->setVisible(columns.zoneBar);
    m_zoneBar->setCaption(ActivitiesOverview::zoneCaption(zone));
    for (ActivityRow *row : std::as_const(m_rows)) {
        const ActivitiesOverview::Row values = ActivitiesOverview::row(zone, row->activity());
        row->setValues(values.heat, values.cool, values.fan);
        row->setColumns(columns.heat, columns.cool, columns.fan);
    }
}

void ActivitiesView::activityClickHandler(const QString &activity)
{
    // Checked before the model is touched, so an ignored tap leaves the selected activity as it
    // was.
    if (!isActiveScreen() || !navigator())
        return;
    // The editor gets no arguments: its init() reads the activity and the zone from the model, so
    // the choice has to be there before the push.
    Model::setZoneActivity(activity);
    navigator()->pushView(ViewNavigator::factory<ActivityView>());
}

void ActivitiesView::previousZoneClickHandler()
{
    // Called for its effect on the model; the result is dropped and update() reads the zone back
    // through Model::zoneIndex().
    Model::getPreviousZone();
    update();
}

void ActivitiesView::nextZoneClickHandler()
{
    Model::getNextZone();
    update();
}

void ActivitiesView::copyZoneClickHandler()
{
    if (!isActiveScreen() || !navigator())
        return;
    // The zone shown here becomes the source of the copy, since that screen's init() also reads
    // Model::zoneIndex().
    navigator()->pushView(ViewNavigator::factory<CopyZoneActivitiesView>());
}
