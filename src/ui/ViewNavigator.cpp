#include "ViewNavigator.h"

#include "NavigatorScreen.h"
#include "data/Model.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QVariantAnimation>

namespace {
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
    change([this, factory = std::move(factory), data = std::move(viewData)] {
        if (!m_stack.isEmpty())
            return;
        m_stack.push(factory, data);
        showTop(Transition::None);
    });
}

void ViewNavigator::pushView(ScreenFactory factory, ViewData viewData, Transition transition)
{
    change([this, factory = std::move(factory), data = std::move(viewData), transition] {
        m_stack.push(factory, data);
        showTop(transition == Transition::Default ? Transition::SlideLeft : transition);
    });
}

void ViewNavigator::popView(Transition transition)
{
    change([this, transition] {
        if (m_stack.isEmpty())
            return;
        m_stack.pop(activeReturnObject());
        showTop(transition == Transition::Default ? Transition::SlideRight : transition);
    });
}

void ViewNavigator::popToFirstView(Transition transition)
{
    change([this, transition] {
        if (m_stack.length() < 2)
            return;
        m_stack.popToFirst(activeReturnObject());
        showTop(transition == Transition::Default ? Transition::SlideRight : transition);
    });
}

void ViewNavigator::replaceView(ScreenFactory factory, ViewData viewData, Transition transition)
{
    change([this, factory = std::move(factory), data = std::move(viewData), transition] {
        m_stack.replace(factory, data);
        showTop(transition == Transition::Default ? Transition::SlideLeft : transition);
    });
}

std::optional<ViewData> ViewNavigator::poppedViewReturnedObject() const
{
    const auto top = m_stack.top();
    return top ? top->returnedObject : std::nullopt;
}

std::optional<ViewData> ViewNavigator::activeReturnObject() const
{
    // A pop always leaves a record, even when the screen returns nothing.
    return m_active ? m_active->createReturnObject() : ViewData();
}

bool ViewNavigator::isTransitionRunning() const
{
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

void ViewNavigator::change(std::function<void()> step)
{
    m_pending.append(std::move(step));
    if (m_changing)
        return;
    m_changing = true;
    while (!m_pending.isEmpty()) {
        const auto next = m_pending.takeFirst();
        next();
    }
    m_changing = false;
}

void ViewNavigator::showTop(Transition transition)
{
    finishTransition();
    NavigatorScreen *outgoing = m_active;
    NavigatorScreen *incoming = nullptr;
    const auto top = m_stack.top();
    if (top && top->factory)
        incoming = top->factory();
    if (incoming) {
        incoming->setParent(m_holder);
        incoming->attach(this, top);
        incoming->setGeometry(m_holder->rect());
    }
    m_active = incoming;
    if (incoming) {
        incoming->runCreationComplete();
        incoming->show();
        incoming->raise();
    }
    if (outgoing) {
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
    completeChange();
}

void ViewNavigator::completeChange()
{
    if (m_outgoing) {
        // Later, not now: the change may have been asked for from inside the outgoing screen.
        m_outgoing->hide();
        m_outgoing->deleteLater();
        m_outgoing.clear();
    }
    if (m_active)
        m_active->setGeometry(m_holder->rect());
    emit viewChangeComplete();
}

bool ViewNavigator::handleBackKey()
{
    if (!m_active)
        return false;
    if (m_active->backKeyPressed())
        return true;
    if (m_stack.length() < 2)
        return false;
    popView();
    return true;
}

void ViewNavigator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_holder->setGeometry(rect());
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
