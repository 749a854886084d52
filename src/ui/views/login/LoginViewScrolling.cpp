/*
 * Sets up the scrolling sign-in form and, when the first load fails, reports the cause and makes
 * the form usable again.
 */
#include "LoginViewScrolling.h"

#include "net/MySolvaneSession.h"
#include "text/Texts.h"

LoginViewScrolling::LoginViewScrolling(QWidget *parent) : LoginViewBase(true, parent)
{
    setObjectName(QStringLiteral("LoginViewScrolling"));
    setTitle(QStringLiteral("Login Scrolling"));
}

void LoginViewScrolling::modelFailed(const MySolvaneEvent &event)
{
    // Signed in but not loaded: a later re-activation must not refresh this session.
    MySolvaneSession::instance()->setOauthTokenSecret(QString());
    // This site code has no {0}, so the value 0 passed with it is not shown.
    if (event.type == MySolvaneEvent::LOCATION_ERROR)
        showAlert(Texts::content(QStringLiteral("error8")));
    else
        showAlert(siteCodeMessage(QStringLiteral(" (Code: 8x0)"), 0));
    setCurrentState(STATE_DEFAULT);
}
