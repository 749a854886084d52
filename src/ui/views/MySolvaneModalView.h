#pragma once

#include "views/MySolvaneView.h"

#include <memory>

class ViewNavigator;
struct ViewStackEntry;

// The base of the edit screens. Entered fresh it takes the model's restore point of the
// configuration; back (Cancel) and the device back key put it back and close the screen; done
// (Save) posts when the screen holds edits (viewHasChanges, kept in the navigator's stack entry so
// it survives a trip to a child screen) and closes the screen on the model's answer to that post.
//
// Hooks: createRestorePoint()/applyRestorePoint()/syncData() swap the record that is kept and
// posted (a sensor edit base keeps the sensor configuration instead); a screen pushed from an edit
// screen as a further step of the same edit overrides initRestorePoint() with an empty one.
class MySolvaneModalView : public MySolvaneView {
    Q_OBJECT
public:
    explicit MySolvaneModalView(QWidget *parent = nullptr);

    // Whether an edit screen on the navigator's stack (shown or covered) holds its restore point:
    // pending changes must then wait for its Save or Cancel.
    static bool isEditOpen(const ViewNavigator *navigator);

protected:
    // The base init, the labels "cancel" and "save", then initRestorePoint().
    void init() override;
    // A restore point when entered fresh; a child's returned true "viewHasChanges" marks edits.
    virtual void initRestorePoint();
    virtual void createRestorePoint();
    virtual void applyRestorePoint();
    // Marks the model changed, then the base synchronisation.
    virtual void syncData();

    // Without a configuration record (the system reloads) there is nothing to edit yet: the screen
    // shows "loading" until the record is back, then takes its restore point and runs
    // systemRecordDidArrive(). Background taps keep the busy state; Cancel and the device back key
    // still close the screen. Returns true when it waits; false (nothing done) when the record is
    // there.
    bool waitForSystemRecord();
    bool isWaitingForSystemRecord() const { return m_waitingForRecord; }
    // The record is back: the screen makes its entry and fills itself now.
    virtual void systemRecordDidArrive() {}

    // Closes the screen as it stands: the edits stay in the model, no restore point goes back.
    void closeKeepingEdits();

    // The device back key: the restore point goes back, then the navigator pops the screen.
    bool backKeyPressedHandler() override;
    void backClickHandler() override;
    void doneClickHandler() override;
    void syncDidComplete(const MySolvaneEvent &event) override;
    void syncDidError(const MySolvaneEvent &event) override;
    void clickHandler(QWidget *target) override;
    void applyState(const QString &state) override;

private:
    // Counts this screen's stack entry as holding a restore point.
    void markRestorePointHeld();
    void systemRecordChanged(const QString &name);

    bool m_waitingForRecord = false;
};
