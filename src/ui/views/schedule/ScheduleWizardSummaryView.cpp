/*
 * Lists the chosen zones and days from the wizard record in two captioned boxes. The constructor
 * builds the empty boxes, init sets the texts and the zones box's visibility, and each update
 * replaces the name labels. Done goes on to the preview, which does the writing.
 */
#include "ScheduleWizardSummaryView.h"

#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/ScheduleWizard.h"
#include "viewModels/ScheduleWizardData.h"
#include "views/schedule/ScheduleWizardPage.h"
#include "views/schedule/ScheduleWizardSaveView.h"
#include "views/schedule/ScheduleWizardSteps.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Four rows of names at most (8 zones, 7 days), so a box never grows past the screen.
constexpr int ROWS = 4;

// Puts the caller's grid under a caption in a framed box. The box's column takes over the grid,
// and the box itself has no parent until the caller adds it to a layout.
QFrame *groupBox(const QString &name, const QString &captionKey, QGridLayout *group)
{
    auto *box = new QFrame;
    box->setObjectName(name);
    box->setMinimumWidth(330);
    StyleSheet::setStyleName(box, QStringLiteral("scheduleWizardGroup"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(20, 14, 20, 16);
    column->setSpacing(10);
    auto *caption = new QLabel(Texts::content(captionKey));
    caption->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(caption, QStringLiteral("scheduleWizardGroupCaption"));
    column->addWidget(caption);
    group->setContentsMargins(0, 0, 0, 0);
    group->setHorizontalSpacing(24);
    group->setVerticalSpacing(6);
    column->addLayout(group);
    // The stretch takes up spare height, so the names stay under the caption when the neighbouring
    // box is taller.
    column->addStretch(1);
    return box;
}

QLabel *nameLabel(const QString &text)
{
    auto *label = new QLabel;
    // The format is set before the text, so a name containing markup characters is shown as typed
    // and not read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    StyleSheet::setStyleName(label, QStringLiteral("whiteLabel mediumLabel"));
    return label;
}

// Replaces the labels of one grid. Deleting a label also removes it from the layout, and clearing
// the list drops the dead pointers, which the next call would otherwise delete again. Lists
// obtained earlier from zoneLabels() or dayLabels() must not be used after this.
void fill(QGridLayout *group, QList<QLabel *> &labels, const QStringList &texts)
{
    for (QLabel *label : std::as_const(labels))
        delete label;
    labels.clear();
    for (int i = 0; i < texts.size(); ++i) {
        QLabel *label = nameLabel(texts.at(i));
        // Names run down a column before starting the next: index 5 lands in row 1, column 1.
        // Seven days therefore fill one column of four and one of three.
        group->addWidget(label, i % ROWS, i / ROWS);
        labels.append(label);
    }
}
} // namespace

ScheduleWizardSummaryView::ScheduleWizardSummaryView(QWidget *parent)
    : MySolvaneView(parent), m_page(new ScheduleWizardPage), m_zonesGroup(new QGridLayout),
      m_daysGroup(new QGridLayout)
{
    setTitle(QStringLiteral("Schedule Wizard - Schedule Successfully Modified"));
    setHelpID(QStringLiteral("GUIDEDSCHEDULING-GSS-9-0"));

    m_zonesGroup->setObjectName(QStringLiteral("zonesGroup"));
    m_daysGroup->setObjectName(QStringLiteral("daysGroup"));
    // The grids already exist from the initialiser list, as groupBox needs them to fill the box.
    m_zonesGroupContainer = groupBox(QStringLiteral("zonesGroupContainer"),
                                     QStringLiteral("scheduleWizard.summaryZones"), m_zonesGroup);
    m_daysGroupContainer = groupBox(QStringLiteral("daysGroupContainer"),
                                    QStringLiteral("scheduleWizard.summaryDays"), m_daysGroup);

    auto *boxes = new QWidget;
    auto *row = new QHBoxLayout(boxes);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(24);
    row->addWidget(m_zonesGroupContainer);
    row->addWidget(m_daysGroupContainer);
    m_page->addBody(boxes);
    setContent({m_page});
}

void ScheduleWizardSummaryView::init()
{
    MySolvaneView::init();
    doneButton()->setText(Texts::content(QStringLiteral("next")));
    m_page->setTitle(Texts::content(QStringLiteral("scheduleWizard.summaryTitle")));
    // Only the box is hidden without zoning; update still fills its grid, and the days box has the
    // row to itself.
    m_zonesGroupContainer->setVisible(ScheduleWizardSteps::zoningEnabled());
}

void ScheduleWizardSummaryView::update()
{
    const ScheduleWizardData *record = ScheduleWizardSteps::record(this);
    // Without a record the empty lists still go through fill, which clears names left from an
    // earlier update.
    fill(m_zonesGroup, m_zoneLabels, record ? ScheduleWizard::summaryZoneNames(*record) : QStringList());
    fill(m_daysGroup, m_dayLabels, record ? ScheduleWizard::summaryDayNames(*record) : QStringList());
}

void ScheduleWizardSummaryView::doneClickHandler()
{
    // The preview takes everything it writes from the record, so it is not opened without one.
    if (ScheduleWizardSteps::record(this))
        ScheduleWizardSteps::push<ScheduleWizardSaveView>(this);
}
