#pragma once

#include <QList>
#include <QString>

class ScheduleWizardSaveView;
class ScheduleWizardTimeView;
class ViewNavigator;

// Walks the schedule wizard through its widgets, as a user would.
namespace ScheduleWizardDriver {

struct Answers {
    // Zone toggles 1 to 8 to switch on (the zone choice shows only on a zoned system).
    QList<int> zoneToggles = {1};
    // Day toggles, 0 = Sunday.
    QList<int> days = {1};
    QString wake = QStringLiteral("06:00");
    bool isHome = false;
    QString leave = QStringLiteral("08:00");
    QString ret = QStringLiteral("17:00");
    // Empty: no sleep period.
    QString sleep = QStringLiteral("23:00");
};

// Taps the step's arrows until it shows the time ("HH:MM"); false when its list lacks it.
bool chooseTime(ScheduleWizardTimeView *step, const QString &time);
// From the wizard screen on top (the introduction, the zone or the day choice, or any later step)
// on to the preview, answering as given; null when the preview does not show.
ScheduleWizardSaveView *toPreview(ViewNavigator *navigator, const Answers &answers);

} // namespace ScheduleWizardDriver
