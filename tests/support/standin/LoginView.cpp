/*
 * Shows one centred label under the title "LoginView", while analytics gets the separate name
 * "Login" for the same screen.
 */
#include "standin/LoginView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace standin {
LoginView::LoginView()
{
    setTitle(QStringLiteral("LoginView"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Sign in"), this), 0, Qt::AlignCenter);
}

AnalyticsViewData LoginView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Login"));
}
} // namespace standin
