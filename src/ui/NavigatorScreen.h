#pragma once

#include "ViewStack.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class BusyIndicatorContainer;
class ViewNavigator;

// The part of a screen that the view navigator knows: its data and returned objects, its view state,
// its busy overlay, taps on it, the device back key and its analytics title. Every screen derives
// from it. A screen lives only while it is on top: the navigator builds it through its factory,
// gives it its data, then calls creationComplete(); covered, it is discarded and later rebuilt.
class NavigatorScreen : public QWidget {
    Q_OBJECT
public:
    explicit NavigatorScreen(QWidget *parent = nullptr);
    ~NavigatorScreen() override;

    // The navigator holding this screen; null for a screen shown on its own.
    ViewNavigator *navigator() const;
    // The data object the screen was pushed with (the same object on every rebuild).
    ViewData data() const { return m_data; }
    // The data object as its own class; null when there is none or it is of another class.
    template <typename T> std::shared_ptr<T> dataAs() const { return std::dynamic_pointer_cast<T>(m_data); }
    // Whether this is the screen on top of its navigator and takes input (a screen on its own is).
    // False at once when a change of the stack is asked for, before the next screen is built.
    bool isActiveScreen() const;

    // The object handed to the screen below when this one is popped. By default the data object.
    virtual ViewData createReturnObject();

    // The view state ("default" at first). A change is applied through applyState() only.
    QString currentState() const { return m_currentState; }
    void setCurrentState(const QString &state);

    // Pending edits of the screen, kept by the navigator across the rebuild after a child screen.
    bool viewHasChanges() const;
    void setViewHasChanges(bool value);

    // The busy overlay, centred over busyIndicatorHost(); built when first shown.
    void setBusyIndicatorShown(bool shown);
    bool isBusyIndicatorShown() const;
    BusyIndicatorContainer *busyIndicator() const { return m_busyIndicator; }

    // The title analytics reports for the screen; not shown.
    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    virtual QString analyticsTitle() const { return m_title; }

    // Where pop-ups of this screen open: the navigator's screen area, so they outlive the screen.
    QWidget *popupOwner();

    // The device back key while this screen is on top. Return true when the screen has dealt with it
    // (the navigator then does nothing); false lets the navigator pop the screen.
    virtual bool backKeyPressed() { return false; }

    // Called by the tap mechanism: a press and release on this screen or one of its descendants that no
    // control stopped. Runs tapHandler(), then announces tap().
    void deliverTap(QWidget *target);

signals:
    void currentStateChanged(const QString &state);
    void tap(QWidget *target);

protected:
    // The object the screen popped off above this one returned: nullopt when nothing was popped on the
    // way to this instance (it was pushed), a null ViewData when that screen returned none.
    std::optional<ViewData> returnedObject() const { return m_returnedObject; }
    // The returned object as its own class; null when there is none or it is of another class.
    template <typename T> std::shared_ptr<T> returnedAs() const
    {
        return std::dynamic_pointer_cast<T>(m_returnedObject.value_or(nullptr));
    }
    // The stack entry the screen was built for; null for a screen shown on its own.
    ViewStack::Entry stackEntry() const { return m_entry.lock(); }

    // The screen has its navigator, data and returned object: fill it (runs once per instance).
    virtual void creationComplete() {}
    // The one place where a state takes effect.
    virtual void applyState(const QString &state) { Q_UNUSED(state); }
    // A tap on the screen (target is the widget pressed: the screen itself or a descendant).
    virtual void tapHandler(QWidget *target) { Q_UNUSED(target); }
    // The widget the busy overlay is centred over: the whole screen unless the screen's busy part
    // is one panel of it. Asked once, when the overlay is first shown.
    virtual QWidget *busyIndicatorHost() { return this; }

private:
    friend class ViewNavigator;
    void attach(ViewNavigator *navigator, const ViewStack::Entry &entry);
    void runCreationComplete();

    QPointer<ViewNavigator> m_navigator;
    std::weak_ptr<ViewStackEntry> m_entry;
    ViewData m_data;
    std::optional<ViewData> m_returnedObject;
    QString m_currentState = QStringLiteral("default");
    QString m_title = QStringLiteral("NavigatorScreen");
    bool m_localChanges = false;
    bool m_created = false;
    BusyIndicatorContainer *m_busyIndicator = nullptr;
};
