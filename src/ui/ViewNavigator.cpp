/*
 * Shows the top entry of a view stack as a live screen. Each stack operation changes the stack at
 * once and calls changed(), which queues a single settle(); that builds the new top screen through
 * its factory, then slides or swaps it in. completeChange() ends both ways by discarding the
 * outgoing screen and announcing the end. Work is deferred because the request often comes from
 * inside the screen about to go.
 */
#include "ViewNavigator.h"

#include "NavigatorScreen.h"
#include "data/Model.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QVariantAnimation>

namespace {
// Shared by all navigators of the process.
bool s_transitionsEnabled = true;
} // namespace

ViewNavigator::ViewNavigator(QWidget *parent) : QWidget(parent)
{
    // The screens live in a holder of their own, so pop-ups opened over the navigator stay above them.
    m_holder = new QWidget(this);
    m_holder->setObjectName(QStringLiteral("screenHolder"));
    m_holder->setGeometry(rect());
    setFocusPolicy(Qt::StrongFocus);
}

ViewNavigator::~ViewNavigator()
{
    if (m_animation)
        m_animation->stop();
}

void ViewNavigator::setTransitionsEnabled(bool enabled)
{
    s_transitionsEnabled = enabled;
}

bool ViewNavigator::transitionsEnabled()
{
    return s_transitionsEnabled;
}

void ViewNavigator::setFirstView(ScreenFactory factory, ViewData viewData)
{
    if (!m_stack.isEmpty())
        return;
    m_stack.push(std::move(factory), std::move(viewData));
    changed(Transition::None);
}

void ViewNavigator::pushView(ScreenFactory factory, ViewData viewData, Transition transition)
{
    m_stack.push(std::move(factory), std::move(viewData));
    changed(transition == Transition::Default ? Transition::SlideLeft : transition);
}

void ViewNavigator::popView(Transition transition)
{
    if (m_stack.isEmpty())
        return;
    // The return object is asked for before the pop, while the entry is still on top and its
    // screen can answer.
    m_stack.pop(returnOf(m_stack.top()));
    changed(transition == Transition::Default ? Transition::SlideRight : transition);
}

void ViewNavigator::popTo(int length, Transition transition)
{
    if (m_stack.length() <= std::max(length, 1))
        return;
    m_stack.popTo(length, [this](const ViewStack::Entry &entry) { return returnOf(entry); });
    changed(transition == Transition::Default ? Transition::SlideRight : transition);
}

void ViewNavigator::popToFirstView(Transition transition)
{
    popTo(1, transition);
}

void ViewNavigator::replaceView(ScreenFactory factory, ViewData viewData, Transition transition)
{
    m_stack.replace(std::move(factory), std::move(viewData));
    changed(transition == Transition::Default ? Transition::SlideLeft : transition);
}

void ViewNavigator::leaveAlone(ScreenFactory factory, ViewData viewData, Transition transition)
{
    m_stack.resetTo(std::move(factory), std::move(viewData));
    changed(transition == Transition::Default ? Transition::SlideRight : transition);
}

std::optional<ViewData> ViewNavigator::poppedViewReturnedObject() const
{
    const auto top = m_stack.top();
    return top ? top->returnedObject : std::nullopt;
}

std::optional<ViewData> ViewNavigator::returnOf(const ViewStack::Entry &entry) const
{
    // The live screen says what it returns (it may return none); an entry never built this time
    // hands back its data.
    if (entry && entry == m_activeEntry && m_active)
        return m_active->createReturnObject();
    return ViewStack::defaultReturn(entry);
}

bool ViewNavigator::isTransitionRunning() const
{
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

void ViewNavigator::changed(Transition transition)
{
    // Several changes made in one handler merge into one rebuild, and the last transition wins: a
    // popView() followed by a pushView() builds just the pushed screen and slides left. While
    // settle() is building, the flag alone is enough, as its loop picks it up.
    m_pending = true;
    m_transition = transition;
    if (m_settleQueued || m_settling)
        return;
    m_settleQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before settling, so a change asked for by a listener at the end of settle()
            // can queue a new call.
            m_settleQueued = false;
            settle();
        },
        Qt::QueuedConnection);
}

void ViewNavigator::settle()
{
    // The queued call may find its work already done, since handleBackKey() settles directly.
    if (!m_pending || m_settling)
        return;
    m_settling = true;
    // Ends a running slide first, so there is just one outgoing screen at a time. Its
    // viewChangeComplete() is emitted with m_settling set, so a change made by a listener joins
    // the loop below.
    finishTransition();
    NavigatorScreen *outgoing = m_active;
    QPointer<NavigatorScreen> incoming;
    // A screen that asks for a change while it is created gives way at once to the screen that change
    // puts on top.
    while (m_pending) {
        // Cleared before the screen is built, so that a change asked for during creation sets it
        // again and brings another round.
        m_pending = false;
        if (incoming) {
            incoming->hide();
            incoming->deleteLater();
        }
        const ViewStack::Entry top = m_stack.top();
        if (top && top->factory)
            emit viewAboutToBeMade();
        incoming = top && top->factory ? top->factory() : nullptr;
        // Set before creationComplete(), so a screen that pops itself there is the one returnOf()
        // asks for the return object.
        m_active = incoming;
        m_activeEntry = top;
        // With an empty stack or an entry without a factory no screen is active, and the outgoing
        // one is still removed below.
        if (!incoming)
            continue;
        incoming->hide();
        incoming->setParent(m_holder);
        // Data and size must be in place before creationComplete(), which fills the screen from
        // them.
        incoming->attach(this, top);
        incoming->setGeometry(m_holder->rect());
        incoming->runCreationComplete();
    }
    // Read after the loop, so it is the transition of the last change. From here on, a change
    // caused by showing or focusing the screen queues its own settle().
    const Transition transition = m_transition;
    m_settling = false;

    if (incoming) {
        incoming->show();
        incoming->raise();
    }
    if (outgoing) {
        // The outgoing screen stays visible during a slide but must not take any more clicks.
        outgoing->setAttribute(Qt::WA_TransparentForMouseEvents);
        outgoing->clearFocus();
    }
    if (incoming && incoming->isVisible() && isVisible())
        incoming->setFocus();

    const bool slide = s_transitionsEnabled && outgoing && incoming && isVisible() &&
                       (transition == Transition::SlideLeft || transition == Transition::SlideRight);
    m_outgoing = outgoing;
    if (!slide) {
        completeChange();
        return;
    }
    // With a width of 400, SlideLeft moves the incoming screen from 400 to 0 and the outgoing one
    // from 0 to -400; at t = 0.25 they stand at 300 and -100. SlideRight mirrors this.
    m_direction = transition == Transition::SlideLeft ? 1 : -1;
    if (!m_animation) {
        m_animation = new QVariantAnimation(this);
        m_animation->setStartValue(0.0);
        m_animation->setEndValue(1.0);
        m_animation->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            const int w = m_holder->width();
            const qreal t = value.toReal();
            if (m_active)
                m_active->move(qRound(m_direction * w * (1 - t)), 0);
            if (m_outgoing)
                m_outgoing->move(qRound(-m_direction * w * t), 0);
        });
        connect(m_animation, &QVariantAnimation::finished, this, [this] { completeChange(); });
    }
    m_animation->setDuration(Model::TRANSITION_TIME);
    m_active->move(m_direction * m_holder->width(), 0);
    m_animation->start();
}

void ViewNavigator::finishTransition()
{
    if (!isTransitionRunning())
        return;
    // Jump to the end: the running change completes before the next one starts.
    m_animation->stop();
    // QVariantAnimation does not emit finished() when stopped before its end, so the change is
    // completed by hand.
    completeChange();
}

void ViewNavigator::completeChange()
{
    if (m_outgoing) {
        // Later, not now: the change may have been asked for from inside the outgoing screen.
        m_outgoing->hide();
        m_outgoing->deleteLater();
        // The widget lives on until the event loop deletes it; clearing the pointer now keeps
        // later resizes and changes from touching it.
        m_outgoing.clear();
    }
    // Also brings a screen whose slide was cut short to its final place.
    if (m_active)
        m_active->setGeometry(m_holder->rect());
    emit viewChangeComplete();
}

bool ViewNavigator::handleBackKey()
{
    // Applies a change still waiting in the queue, so the key goes to the screen that is now on
    // top, not to one already popped.
    settle();
    if (!m_active)
        return false;
    if (m_active->backKeyPressed())
        return true;
    // The last screen is never popped by the key; false leaves the release event unaccepted, so it
    // passes on to the parent.
    if (m_stack.length() < 2)
        return false;
    popView();
    return true;
}

void ViewNavigator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_holder->setGeometry(rect());
    // During a slide just the size follows; the position belongs to the animation, which reads the
    // holder's width afresh at each step.
    if (!isTransitionRunning() && m_active)
        m_active->setGeometry(m_holder->rect());
    else if (m_active)
        m_active->resize(m_holder->size());
    if (m_outgoing)
        m_outgoing->resize(m_holder->size());
}

void ViewNavigator::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Back) {
        // The press is swallowed here and the key acts on release, so a parent does not handle the
        // press on its own.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ViewNavigator::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Back) {
        event->setAccepted(handleBackKey());
        return;
    }
    QWidget::keyReleaseEvent(event);
}
