#pragma once

#include "LoginViewBase.h"

// The sign-in screen shown after a failed session check on re-activation: the form without
// scrolling; a failed first load returns to the form without a message.
class LoginView final : public LoginViewBase {
    Q_OBJECT
public:
    explicit LoginView(QWidget *parent = nullptr);

protected:
    QString httpErrorSiteCode() const override { return QStringLiteral(" (Code: 4x{0})"); }
    QString otherErrorSiteCode() const override { return QStringLiteral(" (Code: 5x{0})"); }
    void modelFailed(const MySolvaneEvent &event) override;
};
