/*
 * Carries one activity id, fixed at construction, from a tap in BacklightView to
 * BacklightIntensityView::initData().
 */
#pragma once

#include "IViewData.h"

#include <QString>

// The activity whose brightness BacklightIntensityView sets.
class BacklightActivityData final : public IViewData {
public:
    explicit BacklightActivityData(QString activity) : m_activity(std::move(activity)) {}
    QString activity() const { return m_activity; }

private:
    QString m_activity;
};
