#pragma once

#include "NavigatorScreen.h"
#include "analytics/IAnalyticsView.h"

namespace standin {
// Stands in for a sign-in screen: a plain screen of the navigator that reports "Login".
class LoginView : public NavigatorScreen, public IAnalyticsView {
    Q_OBJECT
public:
    LoginView();
    AnalyticsViewData getAnalyticsData() const override;
};
} // namespace standin
