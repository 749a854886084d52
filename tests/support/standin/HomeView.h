#pragma once

#include "NavigatorScreen.h"
#include "analytics/IAnalyticsView.h"

namespace standin {
// Stands in for the home screen: the application knows it by its class name, analytics by its data.
// Counts the application's calls of refreshData().
class HomeView : public NavigatorScreen, public IAnalyticsView {
    Q_OBJECT
public:
    HomeView();
    AnalyticsViewData getAnalyticsData() const override;
    Q_INVOKABLE void refreshData();
    static int refreshCount;
};
} // namespace standin
