#include "VacationReturnView.h"

#include "ViewNavigator.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "views/vacation/VacationSaveView.h"

VacationReturnView::VacationReturnView(QWidget *parent) : VacationLeaveView(parent)
{
    setObjectName(QStringLiteral("VacationReturnView"));
    setTitle(QStringLiteral("Vacation - Return Time"));
    setHelpID(QStringLiteral("SCHEDULING-SCS-7-2"));
}

QString VacationReturnView::titleKey() const
{
    return QStringLiteral("vacationReturn");
}

QString VacationReturnView::storedText() const
{
    const auto system = Model::systemData();
    return system ? system->vacend() : QString();
}

void VacationReturnView::writeStoredText(const QString &text)
{
    if (const auto system = Model::systemData())
        system->setVacend(text);
}

QDateTime VacationReturnView::getMinimumDate() const
{
    const auto system = Model::systemData();
    return VacationDates::returnMinimum(system ? system->vacstart() : QString());
}

VacationLeaveView::Opening VacationReturnView::openingDate(const QDateTime &minimum) const
{
    // Never an end before its minimum, so a start moved later never leaves the end before it. The
    // minute shows as it is: the minimum follows a start that may lie off the quarter hours.
    const std::optional<QDateTime> stored = VacationDates::parse(storedText());
    return {stored && *stored >= minimum ? *stored : minimum, true, false};
}

void VacationReturnView::backClickHandler()
{
    updateModel();
    // Closes without restoring: the leave screen's restore point stays in force.
    closeKeepingEdits();
}

void VacationReturnView::doneClickHandler()
{
    updateModel();
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<VacationSaveView>());
}
