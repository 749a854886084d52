#pragma once

#include "IViewData.h"

#include <QString>

// What the humidity menu of one activity is pushed with: the activity ("home", "away" or
// "vacation"), and from the vacation flow avoidPopToFirst, so that its done button closes only the
// menu and its edit screens become steps of the vacation edit. The opener gets this very object
// back when the menu closes.
class HumidityMenuData final : public IViewData {
public:
    explicit HumidityMenuData(QString activity, bool avoidPopToFirst = false)
        : m_activity(std::move(activity)), m_avoidPopToFirst(avoidPopToFirst)
    {
    }

    const QString &activity() const { return m_activity; }
    bool avoidPopToFirst() const override { return m_avoidPopToFirst; }

private:
    QString m_activity;
    bool m_avoidPopToFirst;
};
