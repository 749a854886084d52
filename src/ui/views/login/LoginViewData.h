#pragma once

#include "IViewData.h"

// What a sign-in screen is pushed with by the screens that sign the user out (the main menu, the
// service-address settings): whether it keeps from signing in by itself.
class LoginViewData final : public IViewData {
public:
    explicit LoginViewData(bool preventAutoLogon) : m_preventAutoLogon(preventAutoLogon) {}
    bool preventAutoLogon() const override { return m_preventAutoLogon; }

private:
    bool m_preventAutoLogon;
};
