#pragma once

// What the screen bases read from the object a screen was pushed with (its data) and from the object
// the screen above it handed back when it was popped. Screens that pass something to each other
// share a small data class of their own that implements this interface; every flag is false unless
// the class says otherwise. The same object comes back to a rebuilt screen, so a record that several
// screens share (the schedule wizard's) stays shared when each passes the very object on.
//
//   // The humidity menu, pushed from the vacation flow:
//   class HumidityMenuData final : public IViewData {
//   public:
//       HumidityMenuData(QString activity, bool avoidPopToFirst);
//       QString activity() const;
//       bool avoidPopToFirst() const override;
//   };
//   navigator()->pushView(screen, std::make_shared<HumidityMenuData>("vacation", true));
//   // ... and in the pushed screen:
//   if (const auto given = dataAs<HumidityMenuData>()) use(given->activity());
class IViewData {
public:
    virtual ~IViewData() = default;

    // The screen holds edits that its Save must post: read from the data of a screen as it is
    // built, and by the edit base from the object a popped child returned.
    virtual bool viewHasChanges() const { return false; }
    // The done button closes only this screen instead of going back to the first one.
    virtual bool avoidPopToFirst() const { return false; }
    // The sign-in screen does not sign in by itself with remembered credentials.
    virtual bool preventAutoLogon() const { return false; }
};

// The empty object: what a screen without data hands back.
class EmptyViewData final : public IViewData {};
