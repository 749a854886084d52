/*
 * Writes the wizard record into the configuration, reads the resulting day back from Model and
 * shows it in period editors, then posts it on done. The order matters: restore point first, then
 * the write and the selection, then the display. If the system record has to be waited for, the
 * write moves from init to systemRecordDidArrive. After the post, success pushes the next question
 * and failure pops to the schedule menu.
 */
#include "ScheduleWizardSaveView.h"

#include "components/ArtButton.h"
#include "components/PeriodEditor.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/StyleSheet.h"
#include "viewModels/ScheduleDayRules.h"
#include "viewModels/ScheduleWizard.h"
#include "viewModels/ScheduleWizardData.h"
#include "views/schedule/ScheduleWizardMoreDaysView.h"
#include "views/schedule/ScheduleWizardPage.h"
#include "views/schedule/ScheduleWizardSteps.h"

#include <QLabel>
#include <QVBoxLayout>

ScheduleWizardSaveView::ScheduleWizardSaveView(QWidget *parent)
    : MySolvaneModalView(parent), m_page(new ScheduleWizardPage), m_dayLabel(new QLabel)
{
    setTitle(QStringLiteral("Schedule Wizard - Preview New Schedule"));
    setHelpID(QStringLiteral("GUIDEDSCHEDULING-GSS-10-0"));

    m_dayLabel->setObjectName(QStringLiteral("dayLabel"));
    m_dayLabel->setTextFormat(Qt::PlainText);
    m_dayLabel->setAlignment(Qt::AlignCenter);
    StyleSheet::setStyleName(m_dayLabel, QStringLiteral("scheduleWizardPrompt"));

    auto *periods = new QWidget;
    periods->setObjectName(QStringLiteral("periods"));
    periods->setMinimumWidth(860);
    auto *column = new QVBoxLayout(periods);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_dayLabel);
    // Object names count from 1 and the list from 0: editor1 is at index 0, editor5 at index 4.
    for (int n = 1; n <= ScheduleWizard::PERIOD_COUNT; ++n) {
        auto *editor = new PeriodEditor;
        editor->setObjectName(QStringLiteral("editor%1").arg(n));
        // It only shows the result here.
        editor->setTouchEnabled(false);
        // Nothing can be deleted here: the control would only mislead.
        QSizePolicy keepPlace = editor->deleteButton()->sizePolicy();
        // A hidden widget normally gives up its space, which would shift the editor's other
        // controls. QSizePolicy is a value, so the changed copy has to be set back on the button.
        keepPlace.setRetainSizeWhenHidden(true);
        editor->deleteButton()->setSizePolicy(keepPlace);
        editor->deleteButton()->hide();
        column->addWidget(editor);
        m_editors.append(editor);
    }
    m_page->addBody(periods);
    setContent({m_page});
}

// Periods count from 1: 5 gives index 4, while 0 and 6 give null instead of reading outside the
// list.
PeriodEditor *ScheduleWizardSaveView::editor(int period) const
{
    return period >= 1 && period <= m_editors.size() ? m_editors.at(period - 1) : nullptr;
}

void ScheduleWizardSaveView::init()
{
    // The base takes the restore point on a fresh entry, before anything is written.
    MySolvaneModalView::init();
    m_page->setTitle(ScheduleWizard::previewTitle());
    // A true result postpones the write to systemRecordDidArrive.
    if (!waitForSystemRecord())
        updateModel();
}

void ScheduleWizardSaveView::systemRecordDidArrive()
{
    // The write comes first, because the editors show what Model holds and not what the wizard
    // record asks for.
    updateModel();
    updateEditors();
}

// Called from init or from systemRecordDidArrive, not from update, so a mere refresh of the screen
// does not write the periods again.
void ScheduleWizardSaveView::updateModel()
{
    const ScheduleWizardData *record = ScheduleWizardSteps::record(this);
    if (!record)
        return;
    ScheduleWizard::write(*record);
    // This settles the zone and day that updateEditors reads from Model. Without it the preview
    // could show a day that the wizard did not touch.
    ScheduleWizard::selectFirst(*record);
}

void ScheduleWizardSaveView::update()
{
    updateEditors();
}

// Shows the selected zone and day from Model without using the wizard record, so the preview is
// the stored result after ScheduleDayRules has read it.
void ScheduleWizardSaveView::updateEditors()
{
    const auto system = Model::systemData();
    const int zone = Model::zoneIndex();
    const int dayIndex = Model::scheduleDayIndex();
    m_dayLabel->setText(ScheduleWizard::previewCaption(zone, dayIndex));
    const ScheduleDayRules::Day day = ScheduleDayRules::read(zone, Model::getDay(dayIndex));
    for (int n = 0; n < ScheduleWizard::PERIOD_COUNT; ++n) {
        const ScheduleDayRules::Period &period = day[n];
        PeriodEditor *editor = m_editors.at(n);
        editor->setTime(period.time);
        // A period that is not present falls back to the home activity, so the editor still gets a
        // defined one.
        editor->setActivity(period.present ? period.activity : MySolvaneSystemData::ACTIVITY_HOME);
        // The normal look needs all three: a system record, a period that is present and one that
        // is in use. For example, a present period that is not in use still shows as off.
        editor->setCurrentState(system && period.present && period.inUse ? PeriodEditor::STATE_DEFAULT
                                                                         : PeriodEditor::STATE_OFF);
        editor->updateTemps();
    }
}

void ScheduleWizardSaveView::doneClickHandler()
{
    // Always posted, whether or not the writes changed anything.
    setViewHasChanges(false);
    syncData();
}

void ScheduleWizardSaveView::syncDidComplete(const MySolvaneEvent &event)
{
    Q_UNUSED(event);
    // What the service now holds is what a later Cancel here goes back to.
    createRestorePoint();
    // The next question receives the same record, since its answers pop to the stack indexes kept
    // there.
    ScheduleWizardSteps::push<ScheduleWizardMoreDaysView>(this);
}

void ScheduleWizardSaveView::syncDidError(const MySolvaneEvent &event)
{
    // The standard pop-up, but not the edit base's close: the wizard ends at the schedule menu.
    // The periods stay pending for a later synchronisation.
    showErrorPopup(event, QStringLiteral(" (Code: 9x{0})"));
    // The pop comes after the pop-up call, as it takes this screen off the stack. Without a record
    // the screen stays where it is.
    if (const ScheduleWizardData *record = ScheduleWizardSteps::record(this))
        popToViewIndex(record->schedulesViewIndex);
}
