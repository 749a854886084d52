#pragma once

#include "IViewData.h"

#include <QString>

// What the humidification and dehumidification screens are pushed with: the activity whose
// profile they edit. From the vacation flow's menu it also carries avoidPopToFirst: the screen is
// then a step of the vacation edit (it keeps its own copy of the configuration for Cancel, and its
// done button keeps the changes without posting).
class HumidityActivityData final : public IViewData {
public:
    explicit HumidityActivityData(QString activity, bool avoidPopToFirst = false)
        : m_activity(std::move(activity)), m_avoidPopToFirst(avoidPopToFirst)
    {
    }

    const QString &activity() const { return m_activity; }
    bool avoidPopToFirst() const override { return m_avoidPopToFirst; }

private:
    QString m_activity;
    bool m_avoidPopToFirst;
};
