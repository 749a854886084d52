#pragma once

#include "LoginViewBase.h"

// The application's first screen, and where sign-out and new service addresses lead: the sign-in
// form in a scrolling container.
class LoginViewScrolling final : public LoginViewBase {
    Q_OBJECT
public:
    explicit LoginViewScrolling(QWidget *parent = nullptr);

protected:
    QString httpErrorSiteCode() const override { return QStringLiteral(" (Code: 6x{0})"); }
    QString otherErrorSiteCode() const override { return QStringLiteral(" (Code: 7x{0})"); }
    void modelFailed(const MySolvaneEvent &event) override;
};
