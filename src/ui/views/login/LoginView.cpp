/*
 * Names the non-scrolling sign-in form and quietly makes it usable again when the first load
 * fails.
 */
#include "LoginView.h"

LoginView::LoginView(QWidget *parent) : LoginViewBase(false, parent)
{
    setObjectName(QStringLiteral("LoginView"));
    setTitle(QStringLiteral("Login"));
}

void LoginView::modelFailed(const MySolvaneEvent &event)
{
    Q_UNUSED(event);
    setCurrentState(STATE_DEFAULT);
}
