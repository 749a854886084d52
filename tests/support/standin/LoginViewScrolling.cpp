#include "standin/LoginViewScrolling.h"

#include <QLabel>
#include <QVBoxLayout>

namespace standin {
LoginViewScrolling::LoginViewScrolling()
{
    setTitle(QStringLiteral("LoginViewScrolling"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Sign in"), this), 0, Qt::AlignCenter);
}

AnalyticsViewData LoginViewScrolling::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Login Scrolling"));
}
} // namespace standin
