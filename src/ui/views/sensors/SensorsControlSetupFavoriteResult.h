#pragma once

#include "IViewData.h"

#include <QString>

// What the favourite list hands back to the temperature-control setup: whether a sensor was chosen
// (Select) and its favourite key ("L", "S", "R" or the wireless id; "" when none was chosen).
class SensorsControlSetupFavoriteResult final : public IViewData {
public:
    SensorsControlSetupFavoriteResult(bool chosen, QString sensorId)
        : m_chosen(chosen), m_sensorId(std::move(sensorId))
    {
    }

    bool viewHasChanges() const override { return m_chosen; }
    const QString &sensorId() const { return m_sensorId; }

private:
    bool m_chosen;
    QString m_sensorId;
};
