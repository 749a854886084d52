#pragma once

#include "analytics/AnalyticsViewData.h"

// A screen that reports itself to usage analytics. The screen base, the home screen and the two
// sign-in screens implement it; any other screen sends no hit.
class IAnalyticsView {
public:
    virtual ~IAnalyticsView() = default;
    virtual AnalyticsViewData getAnalyticsData() const = 0;
};
