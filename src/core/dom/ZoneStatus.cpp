/*
 * Compares and copies the zone values shown on screen, leaving the pending flag out of both. After
 * copyDataFrom() the two records satisfy sameData().
 */
#include "dom/ZoneStatus.h"

#include <utility>

namespace {
bool sameNumber(double a, double b)
{
    // NaN is unequal to itself, so without the second test two unknown set points would look like
    // a change.
    return a == b || (std::isnan(a) && std::isnan(b));
}
// Absent and empty differ: an unknown fan is not the automatic one.
bool sameText(const QString &a, const QString &b)
{
    // QString's == treats null and empty as equal; comparing isNull() as well tells them apart.
    return a.isNull() == b.isNull() && a == b;
}
} // namespace

ZoneStatus::ZoneStatus(bool pending, QString activity, bool held, QString heldActivity, QString heldUntil,
                       double heatSetPoint, double coolSetPoint, QString fanMode)
    : hasPendingChanges(pending), currentActivity(std::move(activity)), hold(held),
      holdActivity(std::move(heldActivity)), holdTime(std::move(heldUntil)), htsp(heatSetPoint),
      clsp(coolSetPoint), fan(std::move(fanMode))
{
}

bool ZoneStatus::sameData(const ZoneStatus &other) const
{
    // The hold activity and hold time use plain ==, so for these two a null text equals an empty
    // one.
    return sameText(currentActivity, other.currentActivity) && hold == other.hold &&
           holdActivity == other.holdActivity && holdTime == other.holdTime && sameNumber(htsp, other.htsp) &&
           sameNumber(clsp, other.clsp) && sameText(fan, other.fan);
}

void ZoneStatus::copyDataFrom(const ZoneStatus &other)
{
    // Keep this list in step with sameData(): a field compared there but not copied here would
    // leave the records different after a copy.
    currentActivity = other.currentActivity;
    hold = other.hold;
    holdActivity = other.holdActivity;
    holdTime = other.holdTime;
    htsp = other.htsp;
    clsp = other.clsp;
    fan = other.fan;
}
