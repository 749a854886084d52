#pragma once

#include "NavigatorScreen.h"
#include "analytics/IAnalyticsView.h"
#include "events/MySolvaneEvent.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class VectorImage;

// What the two sign-in screens share: the form, remembered credentials and automatic sign-in, the
// session sign-in, the initial load and the failure messages. The screens differ in their site
// codes, in what a failed first load shows, in whether the form scrolls, and in their titles.
class LoginViewBase : public NavigatorScreen, public IAnalyticsView {
    Q_OBJECT
public:
    inline static const QString STATE_DEFAULT = QStringLiteral("default");
    inline static const QString STATE_LOADING = QStringLiteral("loading");

    QLineEdit *usernameInput() const { return m_usernameInput; }
    QLineEdit *passwordInput() const { return m_passwordInput; }
    QCheckBox *rememberCheckBox() const { return m_rememberCheckBox; }
    QPushButton *loginButton() const { return m_loginButton; }
    QPushButton *forgotButton() const { return m_forgotButton; }
    QPushButton *demoButton() const { return m_demoButton; }
    VectorImage *logo() const { return m_logo; }

    // Analytics: the screen's title ("Login Scrolling" or "Login"), no parameters.
    AnalyticsViewData getAnalyticsData() const override { return AnalyticsViewData(title()); }

    // Signs in with the typed credentials (nothing when either field is empty).
    void login();

protected:
    explicit LoginViewBase(bool scrolling, QWidget *parent = nullptr);

    // " (Code: ..x{0})" for a session error with an HTTP status of 400 or more, and for one
    // with any other status but 200.
    virtual QString httpErrorSiteCode() const = 0;
    virtual QString otherErrorSiteCode() const = 0;
    // The initial load after sign-in failed ("error" or "locationError" on the model).
    virtual void modelFailed(const MySolvaneEvent &event) = 0;

    void showAlert(const QString &message);
    // The text of "error2" followed by the site code, {0} filled with the value.
    static QString siteCodeMessage(const QString &siteCode, int value);

    void creationComplete() override;
    void applyState(const QString &state) override;
    void tapHandler(QWidget *target) override;
    // Over the form's card, where the controls that wait are.
    QWidget *busyIndicatorHost() override;

private:
    QWidget *buildForm();
    void rememberClicked(bool checked);
    void demoClicked();
    void forgotClicked();
    void sessionHandler(const MySolvaneEvent &event);
    void sessionFailed(const MySolvaneEvent &event);
    void modelHandler(const MySolvaneEvent &event);

    QFrame *m_card = nullptr;
    VectorImage *m_logo = nullptr;
    QLineEdit *m_usernameInput = nullptr;
    QLineEdit *m_passwordInput = nullptr;
    QCheckBox *m_rememberCheckBox = nullptr;
    QPushButton *m_loginButton = nullptr;
    QPushButton *m_forgotButton = nullptr;
    QPushButton *m_demoButton = nullptr;
};
