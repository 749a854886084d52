#pragma once

#include "ViewStack.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class NavigatorScreen;
class QVariantAnimation;

// The stack of screens. Only the top screen is alive; a covered screen is discarded and rebuilt from
// its entry (factory, data object, pending-change flag) when it comes back on top, and then reads what
// the screen just above it returned.
//
// Changes (push, pop, popTo, popToFirst, replace, leaveAlone, in any mix) change the stack at once
// and in order: length(), stack() and NavigatorScreen::isActiveScreen() follow at once, and the
// screen that was on top is no longer active (it takes no more taps). The screen that ends on top is
// built, started, shown and reported (viewChangeComplete()) once, when control returns to the event
// loop or at settle(); screens passed over on the way are never built. When screens above it were
// removed it reads what the screen just above it returned: that screen's createReturnObject() if it
// was the live screen, else ViewStack::defaultReturn() (its data or a new empty object). The change
// slides over TRANSITION_TIME with the transition of the last change asked for.
class ViewNavigator final : public QWidget {
    Q_OBJECT
public:
    enum class Transition { Default, SlideLeft, SlideRight, None };

    explicit ViewNavigator(QWidget *parent = nullptr);
    ~ViewNavigator() override;

    template <typename T> static ScreenFactory factory()
    {
        return [] { return new T; };
    }

    // Class-wide switch for the slides; tests turn them off so changes complete at once.
    static void setTransitionsEnabled(bool enabled);
    static bool transitionsEnabled();

    // The first screen, shown without a slide; does nothing when the stack is not empty.
    void setFirstView(ScreenFactory factory, ViewData viewData = nullptr);
    // Default slides: push and replace to the left (the new screen comes from the right), pops and
    // leaveAlone to the right.
    void pushView(ScreenFactory factory, ViewData viewData = nullptr,
                  Transition transition = Transition::Default);
    void popView(Transition transition = Transition::Default);
    // Pops while more than `length` screens remain (at least one stays).
    void popTo(int length, Transition transition = Transition::Default);
    void popToFirstView(Transition transition = Transition::Default);
    void replaceView(ScreenFactory factory, ViewData viewData = nullptr,
                     Transition transition = Transition::Default);
    // Leaves this screen alone on the stack (sign-out, a failed session check).
    void leaveAlone(ScreenFactory factory, ViewData viewData = nullptr,
                    Transition transition = Transition::Default);

    // Builds and shows the screen on top now, when a change waits for it; otherwise nothing.
    void settle();
    // Whether the stack changed since the screen on top was built.
    bool isChangePending() const { return m_pending; }

    // The screen on top once it is built; null while a change waits to be built, and when the stack
    // is empty.
    NavigatorScreen *activeView() const { return m_pending ? nullptr : m_active.data(); }
    int length() const { return m_stack.length(); }
    const ViewStack &stack() const { return m_stack; }
    // What the screen popped off last above the top entry returned; nullopt after a push or replace.
    std::optional<ViewData> poppedViewReturnedObject() const;

    // The area the screens are shown in; pop-ups of the screens open over it, so they outlive a change.
    QWidget *screenArea() { return this; }
    bool isTransitionRunning() const;

    // The device back key: offered to the screen on top first; unless it dealt with it, that screen
    // is popped (a single screen is left alone). Returns whether the key was used.
    bool handleBackKey();

signals:
    void viewChangeComplete();
    // Just before a screen is made from its factory.
    void viewAboutToBeMade();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // The stack changed: the top is built when control returns to the event loop.
    void changed(Transition transition);
    std::optional<ViewData> returnOf(const ViewStack::Entry &entry) const;
    void finishTransition();
    void completeChange();

    ViewStack m_stack;
    QWidget *m_holder = nullptr;
    // The screen built last, and the entry it was built for.
    QPointer<NavigatorScreen> m_active;
    ViewStack::Entry m_activeEntry;
    QPointer<NavigatorScreen> m_outgoing;
    QVariantAnimation *m_animation = nullptr;
    int m_direction = 0;
    bool m_pending = false;
    bool m_settleQueued = false;
    bool m_settling = false;
    Transition m_transition = Transition::None;
};
