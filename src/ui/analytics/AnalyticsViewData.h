#pragma once

#include <QString>
#include <QVariantMap>

// How a screen describes itself to usage analytics: a fixed English title and a few parameters
// (zoneIndex, activity, scheduleDayIndex, type). Immutable.
class AnalyticsViewData {
public:
    explicit AnalyticsViewData(const QString &title = QString(), const QVariantMap &parameters = {});

    QString title() const { return m_title; }
    QVariantMap parameters() const { return m_parameters; }

private:
    QString m_title;
    QVariantMap m_parameters;
};
