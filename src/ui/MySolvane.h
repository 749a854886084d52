#pragma once

#include "ViewStack.h"
#include "events/MySolvaneEventDispatcher.h"

#include <QString>
#include <QWidget>

class MySolvaneViewNavigatorApplicationSkin;
class ViewNavigator;

// The application: one stack of screens under the application look. It prepares the model before
// anything is shown, opens the first screen, starts usage analytics on its navigator, keeps the
// model's layout flags in step with the window size, checks the session when the application comes
// back to the foreground and posts pending configuration changes when it goes to the background.
//
// The screens it opens come from the table of screens (MySolvaneScreens): FIRST_SCREEN is the
// navigator's first screen at start (no data); LOGIN_VIEW is left alone on the stack after a failed
// session check (no data).
//
// What it asks of the screens: after a successful session check, a screen on top that is an
// IRefreshableView (the home screen) has its refreshData() called. deactivated() is announced before
// pending changes are posted, so a screen can hand its unsaved edits to the model first.
class MySolvane : public QWidget {
    Q_OBJECT
public:
    inline static const QString TITLE = QStringLiteral("MySolvane");
    static constexpr int AUTHORING_DENSITY = 120;

    // The application made last, while it lives.
    static MySolvane *instance();
    // After a sign-out or a failed session check (the token secret is already gone): the sign-in
    // screen is left alone on the stack, sliding right, then the model ends the session
    // (Model::endSession: nothing of it is sent any more, its waiting operations end unsent and
    // the change flags are cleared).
    static void returnToSignIn(ViewNavigator *navigator, const ScreenFactory &signIn, ViewData data);

    explicit MySolvane(QWidget *parent = nullptr);
    ~MySolvane() override;

    ViewNavigator *navigator() const;
    MySolvaneViewNavigatorApplicationSkin *skin() const { return m_skin; }
    // Layouts are drawn for this density (dots per inch); Qt scales them to the device.
    int authoringDensity() const { return m_authoringDensity; }
    // Whether the application is in the foreground (activated and not deactivated since).
    bool isActivated() const { return m_activated; }
    // Whether a session check is waiting for its answer.
    bool isSessionCheckPending() const { return m_checkPending; }

signals:
    void activated();
    // Announced when the application goes to the background, before pending changes are posted.
    void deactivated();

protected:
    // The phone application: its own density and a style-sheet resource added after the global one.
    MySolvane(int authoringDensity, const QString &extraStyleSheet, QWidget *parent);

    virtual void preinitializeHandler();
    virtual void creationCompleteHandler();
    // The model first, then the global style sheet in the brand's colour, then the first screen.
    virtual void init();
    virtual void refreshSession();
    void updateIsTablet();
    void updateDisplaysContentBorder();
    void updateSafeArea();
    virtual void activateHandler();
    virtual void deactivateHandler();
    virtual void addedToStageHandler();
    virtual void resizeHandler();
    virtual void refreshConnectHandler(const MySolvaneEvent &event);
    virtual void refreshErrorHandler(const MySolvaneEvent &event);
    virtual void refreshData();

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void construct();
    void applicationStateHandler(Qt::ApplicationState state);
    void activate();
    void deactivate();
    void stopRefreshListening();
    // The whole style sheet, once: after the first paint, or before a second screen is made.
    void applyWholeStyleSheet();

    MySolvaneViewNavigatorApplicationSkin *m_skin = nullptr;
    int m_authoringDensity = AUTHORING_DENSITY;
    QString m_extraStyleSheet;
    bool m_addedToStage = false;
    bool m_activated = false;
    bool m_checkPending = false;
    bool m_wholeStyleSheet = false;
    bool m_firstViewMade = false;
    QList<MySolvaneEventDispatcher::ListenerId> m_refreshListeners;
};
