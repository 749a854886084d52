#pragma once

#include "IViewData.h"

#include <QString>

// What the fresh-air screen is pushed with: the variant (true while heating, false while cooling)
// and the activity whose profile it edits; from the vacation flow's menu also avoidPopToFirst, as
// for the humidification screens (HumidityActivityData).
class FreshAirData final : public IViewData {
public:
    FreshAirData(bool isHumidification, QString activity, bool avoidPopToFirst = false)
        : m_isHumidification(isHumidification), m_activity(std::move(activity)),
          m_avoidPopToFirst(avoidPopToFirst)
    {
    }

    bool isHumidification() const { return m_isHumidification; }
    const QString &activity() const { return m_activity; }
    bool avoidPopToFirst() const override { return m_avoidPopToFirst; }

private:
    bool m_isHumidification;
    QString m_activity;
    bool m_avoidPopToFirst;
};
