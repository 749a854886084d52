#pragma once

#include "ViewStack.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class NavigatorScreen;
class QVariantAnimation;

// The stack of screens. Only the top screen is alive; a covered screen is discarded and rebuilt from
// its entry (factory, data object, pending-change flag) when it comes back on top, and then reads what
// the popped screen returned. Every change slides over TRANSITION_TIME and ends with
// viewChangeComplete(). Changes asked for while one is being made run after it, in order.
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
    // Default slides: push and replace to the left (the new screen comes from the right), pops to
    // the right.
    void pushView(ScreenFactory factory, ViewData viewData = nullptr,
                  Transition transition = Transition::Default);
    void popView(Transition transition = Transition::Default);
    void popToFirstView(Transition transition = Transition::Default);
    void replaceView(ScreenFactory factory, ViewData viewData = nullptr,
                     Transition transition = Transition::Default);

    // The screen on top (null when the stack is empty).
    NavigatorScreen *activeView() const { return m_active; }
    int length() const { return m_stack.length(); }
    const ViewStack &stack() const { return m_stack; }
    // What the last popped screen returned; nullopt after a push or replace.
    std::optional<ViewData> poppedViewReturnedObject() const;

    // The area the screens are shown in; pop-ups of the screens open over it, so they outlive a change.
    QWidget *screenArea() { return this; }
    bool isTransitionRunning() const;

    // The device back key: offered to the active screen first; unless it dealt with it, the top
    // screen is popped (a single screen is left alone). Returns whether the key was used.
    bool handleBackKey();

signals:
    void viewChangeComplete();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void change(std::function<void()> step);
    void showTop(Transition transition);
    void finishTransition();
    void completeChange();
    std::optional<ViewData> activeReturnObject() const;

    ViewStack m_stack;
    QWidget *m_holder = nullptr;
    QPointer<NavigatorScreen> m_active;
    QPointer<NavigatorScreen> m_outgoing;
    QVariantAnimation *m_animation = nullptr;
    int m_direction = 0;
    bool m_changing = false;
    QList<std::function<void()>> m_pending;
};
