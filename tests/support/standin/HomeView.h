#pragma once

#include "IRefreshableView.h"
#include "NavigatorScreen.h"
#include "analytics/IAnalyticsView.h"

namespace standin {
// Stands in for the home screen: the application refreshes it as an IRefreshableView, analytics knows
// it by its data. Counts the application's calls of refreshData().
class HomeView : public NavigatorScreen, public IAnalyticsView, public IRefreshableView {
    Q_OBJECT
public:
    HomeView();
    AnalyticsViewData getAnalyticsData() const override;
    void refreshData() override;
    static int refreshCount;
};
} // namespace standin
