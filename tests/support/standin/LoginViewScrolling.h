#pragma once

#include "NavigatorScreen.h"
#include "analytics/IAnalyticsView.h"

namespace standin {
// Stands in for a sign-in screen: a plain screen of the navigator that reports "Login Scrolling".
class LoginViewScrolling : public NavigatorScreen, public IAnalyticsView {
    Q_OBJECT
public:
    LoginViewScrolling();
    AnalyticsViewData getAnalyticsData() const override;
};
} // namespace standin
