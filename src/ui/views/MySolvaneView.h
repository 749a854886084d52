#pragma once

#include "NavigatorScreen.h"
#include "analytics/IAnalyticsView.h"
#include "events/MySolvaneEvent.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class ArtButton;
class InfoContainer;
class QFrame;
class QPushButton;

// The base of the feature screens: a frame with a top bar (back, help and done buttons) over a
// content container, the states "default", "info" (the paged help) and "loading" (busy overlay,
// controls disabled), synchronisation with the model and its standard error pop-up, the object
// handed to the screen below, and the screen's analytics record.
//
// A screen, in its constructor: setContent({...}) with its elements (they go into contentContainer
// in order, and only then does the done button get its action), setHelpID("key") for its help text
// (Texts::help: bundle "customHelp", else "help"), setTitle("...") for its analytics title (default
// "MySolvaneView"; or override getAnalyticsData() to add parameters), addStates({...}) for states of
// its own after the base's three. It then extends init() (reads data, sets flags; call the base
// first; a helpID set after the base init must show infoButton itself) and update() (fills itself
// from the model), and applyState() (call the base) for its own states. What it was pushed with
// is a data class of its own (IViewData.h), read with dataAs<ItsData>(); what a popped child
// returned, with returnedAs<ItsData>().
//
// Waiting for the model: waitFor(operation, onComplete, onError) shows "loading" until that
// operation (and no other) ends, keeps the busy state through background taps, holds the device
// back key, and then runs the handler of the outcome. The configuration's save is one case of it:
// syncSystemData() waits for Model::syncData() and runs syncDidComplete()/syncDidError() (the
// standard " (Code: 9x{0})" pop-up), which a screen overrides. Another wait picks its own reaction,
// e.g. the entry load of a sensor screen:
//   waitFor(Model::loadSensors(),
//           [this](const MySolvaneEvent &) { initRestorePoint(); loadDataDidComplete(); },
//           [this](const MySolvaneEvent &event) {
//               showErrorPopup(event); // "error2" without a site code
//               navigator()->popView();
//           });
class MySolvaneView : public NavigatorScreen, public IAnalyticsView {
    Q_OBJECT
public:
    inline static const QString STATE_DEFAULT = QStringLiteral("default");
    inline static const QString STATE_INFO = QStringLiteral("info");
    inline static const QString STATE_LOADING = QStringLiteral("loading");

    explicit MySolvaneView(QWidget *parent = nullptr);
    ~MySolvaneView() override;

    QPushButton *backButton() const { return m_backButton; }
    QPushButton *doneButton() const { return m_doneButton; }
    ArtButton *infoButton() const { return m_infoButton; }
    QWidget *contentContainer() const { return m_contentContainer; }
    // Built the first time the screen enters "info"; null before.
    InfoContainer *infoPopup() const { return m_infoPopup; }

    // The screen's own elements, in order: owned by contentContainer at once, so a screen discarded
    // before it is created frees them too; they join its layout when the screen is created.
    void setContent(const QList<QWidget *> &elements);

    QString helpID() const { return m_helpID; }
    void setHelpID(const QString &id) { m_helpID = id; }

    // The states in their order: the base's three, then those the screen added.
    QStringList states() const { return m_states; }
    void addStates(const QStringList &states);

    // Pops screens while the stack holds more than n.
    void popToViewIndex(int n);

    // The data object when there is one, else a new empty object.
    ViewData createReturnObject() override;

    // The screen's title and no parameters.
    AnalyticsViewData getAnalyticsData() const override;

    // Whether the screen waits for an operation (waitFor); it then stays "loading".
    bool isWaiting() const { return m_waitOperation != 0; }

    // The device back key: nothing while the screen waits, else backKeyPressedHandler().
    bool backKeyPressed() final;

protected:
    // Puts the content elements into contentContainer and gives the done button its action.
    virtual void createChildren();
    void setDefaultState();
    // Sets the state s, or "default" when the screen is in s already.
    void toggleCurrentState(const QString &state);
    // A tap inside the screen that no control stopped; one on the background sets "default".
    virtual void clickHandler(QWidget *target);
    // Pops this screen.
    virtual void backClickHandler();
    // Pops to the first screen of the stack; only this screen when its data avoids that
    // (IViewData::avoidPopToFirst).
    virtual void doneClickHandler();
    // initData(); then hides infoButton when there is no help key.
    virtual void init();
    // Takes a data object whose viewHasChanges() is true as pending edits.
    virtual void initData();
    // Fills the screen from the model.
    virtual void update() {}
    // The object the screen popped off above this one returned; null when there is none.
    ViewData getReturnedObject() const;

    // What the outcome of an operation runs; it gets the event that ended the operation.
    using OutcomeHandler = std::function<void(const MySolvaneEvent &event)>;
    // Waits for the model operation: state "loading" (busy overlay, content and top-bar buttons
    // disabled) until the operation ends, through background taps; the device back key does
    // nothing meanwhile. Only that operation's outcome on Model::instance() ends the wait: the
    // state goes back to "default", then onComplete runs for "complete", onError for any other
    // outcome (an empty handler runs nothing). An operation that has ended already is handled
    // before waitFor returns. One wait at a time: while the screen waits, waitFor does nothing and
    // returns false. A screen that the stack has replaced meanwhile runs nothing.
    bool waitFor(OperationId operation, OutcomeHandler onComplete, OutcomeHandler onError);
    // Forgets the wait: its outcome then runs nothing; the state stays as it is.
    void stopWaiting();
    // The standard error pop-up over the screen area, modal, button "ok": the text of "error2"
    // followed by the site code with {0} as the HTTP status of the event's call (status 0 for an
    // operation that sent nothing); without a site code "error2" alone.
    void showErrorPopup(const MySolvaneEvent &event, const QString &siteCode = QString());

    // The configuration's save: waits for Model::syncData(handOver) (with handOver the screen's edits
    // join Model::systemHasChanges(); it posts when anything is pending, else reloads), then the
    // handlers below. Nothing but the hand-over while the screen waits already.
    void syncSystemData(bool handOver = false);
    virtual void syncSystemDataCompleteHandler(const MySolvaneEvent &event);
    virtual void syncSystemDataErrorHandler(const MySolvaneEvent &event);
    virtual void syncDidComplete(const MySolvaneEvent &event) { Q_UNUSED(event); }
    // The standard error pop-up with the site code " (Code: 9x{0})".
    virtual void syncDidError(const MySolvaneEvent &event);
    // Forgets the save's wait (stopWaiting()).
    void removeSyncDataHandlers();

    // The device back key while the screen does not wait: true when the screen dealt with it
    // (nothing more happens), false to let the navigator pop the screen.
    virtual bool backKeyPressedHandler() { return false; }

    void creationComplete() override;
    void applyState(const QString &state) override;
    void tapHandler(QWidget *target) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool isBackground(const QWidget *target) const;
    void showHelp();
    void layoutFrame();

    QFrame *m_frame = nullptr;
    QWidget *m_topBar = nullptr;
    QPushButton *m_backButton = nullptr;
    QPushButton *m_doneButton = nullptr;
    ArtButton *m_infoButton = nullptr;
    QWidget *m_contentContainer = nullptr;
    InfoContainer *m_infoPopup = nullptr;
    QList<QWidget *> m_content;
    bool m_contentSet = false;
    QString m_helpID;
    QStringList m_states;
    OperationId m_waitOperation = 0;
};
