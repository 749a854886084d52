/*
 * Stores copies of a screen's title and parameters for later reading.
 */
#include "AnalyticsViewData.h"

AnalyticsViewData::AnalyticsViewData(const QString &title, const QVariantMap &parameters)
    : m_title(title), m_parameters(parameters)
{
}
