/*
 * Supplies the stepper base with the levels, the stored value and the write for one activity. The
 * id arrives in initData(), and the title, storedValue(), writeValue() and the analytics all
 * depend on it, so it has to be in place before they are used.
 */
#include "BacklightIntensityView.h"

#include "views/settings/BacklightActivityData.h"

BacklightIntensityView::BacklightIntensityView(QWidget *parent) : BacklightStepperView(parent)
{
    setObjectName(QStringLiteral("BacklightIntensityView"));
    setTitle(QStringLiteral("Activity Backlight Intensity"));
    setHelpID(QStringLiteral("MENU-MUS-29-0"));
}

AnalyticsViewData BacklightIntensityView::getAnalyticsData() const
{
    return AnalyticsViewData(
        title(), {{QStringLiteral("activity"), BacklightLevels::analyticsActivity(m_activityId)}});
}

void BacklightIntensityView::initData()
{
    BacklightStepperView::initData();
    // Without data of this type the id stays as it was, and the title is set from that.
    if (const auto given = dataAs<BacklightActivityData>())
        m_activityId = given->activity();
    page().setTitle(BacklightLevels::intensityTitle(m_activityId));
}

QList<BacklightLevels::Item> BacklightIntensityView::items() const
{
    return BacklightLevels::activityItems();
}

QString BacklightIntensityView::storedValue() const
{
    return BacklightLevels::storedActivityValue(m_activityId);
}

void BacklightIntensityView::writeValue(const QString &value)
{
    BacklightLevels::writeActivity(m_activityId, value);
}
