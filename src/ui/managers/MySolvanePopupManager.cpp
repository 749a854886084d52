/*
 * Keeps one pop-up centred over an owner widget. openPopup() drops the pop-up held so far, listens
 * for the close and destruction of the new one, watches the owner and, for a modal pop-up, puts a
 * layer between the two. One event filter serves the owner (resizing, new children), the layer
 * (pointer input) and, while input is taken, the whole application (keys). closeHandler() ends the
 * watching but keeps the pop-up, which removeHeld() disposes of at the next opening.
 */
#include "MySolvanePopupManager.h"

#include "components/PopUpContainer.h"
#include "skins/StyleSheet.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

MySolvanePopupManager *MySolvanePopupManager::self()
{
    // The application owns and deletes the manager. The QPointer then turns null, so a later call
    // makes a new one instead of using a dangling pointer.
    static QPointer<MySolvanePopupManager> manager;
    if (!manager) {
        manager = new MySolvanePopupManager;
        manager->setParent(QCoreApplication::instance());
    }
    return manager;
}

void MySolvanePopupManager::openPopup(PopUpContainer *popup, QWidget *owner, bool modal,
                                      const std::function<void()> &fill)
{
    if (!popup || !owner)
        return;
    MySolvanePopupManager *m = self();
    // Has to run before the members are filled, since it clears the same ones.
    m->removeHeld();
    m->m_open = true;
    m->m_popup = popup;
    connect(popup, &PopUpContainer::closed, m, &MySolvanePopupManager::closeHandler);
    // A pop-up that goes with its owner counts as closed. It is only a QObject by now, so it is
    // let go before the handler looks at it (openPopup left no other pop-up connected here).
    connect(popup, &QObject::destroyed, m, [m] {
        m->m_popup.clear();
        m->closeHandler();
    });
    m->m_owner = owner;
    owner->installEventFilter(m);

    QWidget *host = owner;
    if (modal) {
        auto *layer = new QWidget(owner);
        layer->setObjectName(QStringLiteral("popupLayer"));
        layer->setAttribute(Qt::WA_StyledBackground);
        StyleSheet::setStyleName(layer, QStringLiteral("popupLayer"));
        layer->setProperty("stopsTap", true);
        layer->setGeometry(owner->rect());
        layer->installEventFilter(m);
        layer->show();
        layer->raise();
        m->m_layer = layer;
        host = layer;
    }
    // Qt hides a widget when its parent changes, so open() has to follow.
    popup->setParent(host);
    popup->open();
    if (fill)
        fill();
    // Also true when the fill step deleted the pop-up, as m_popup is null by then; popup must not
    // be used after that.
    if (m->m_popup != popup)
        return; // the fill step opened another pop-up
    popup->adjustSize();
    if (popup->hasHeightForWidth()) // wrapped text: the height its fixed width needs
        popup->resize(popup->width(), popup->heightForWidth(popup->width()));
    // Centring uses the pop-up's current size, so it comes after the sizing above.
    m->resizeHandler();
    if (modal) {
        m->takeInput(true);
        popup->setFocus(Qt::PopupFocusReason);
    }
}

void MySolvanePopupManager::closePopup()
{
    MySolvanePopupManager *m = self();
    if (m->m_open && m->m_popup)
        m->m_popup->closePopUp();
}

bool MySolvanePopupManager::isPopupOpen()
{
    return self()->m_open;
}

PopUpContainer *MySolvanePopupManager::popup()
{
    return self()->m_popup;
}

QWidget *MySolvanePopupManager::owner()
{
    return self()->m_owner;
}

void MySolvanePopupManager::removeHeld()
{
    takeInput(false);
    stopListening();
    // The destroyed signal comes later, when the next pop-up is already held. Still connected, it
    // would clear m_popup and mark the new pop-up as closed. Deferred deletion also allows a
    // pop-up to be replaced from within its own signal.
    if (m_popup) {
        // Removed, not closed: it announces nothing.
        disconnect(m_popup, nullptr, this, nullptr);
        m_popup->hide();
        m_popup->deleteLater();
    }
    if (m_layer) {
        m_layer->hide();
        m_layer->deleteLater();
    }
    m_popup.clear();
    m_layer.clear();
    m_owner.clear();
}

void MySolvanePopupManager::closeHandler()
{
    m_open = false;
    takeInput(false);
    stopListening();
    if (m_popup)
        disconnect(m_popup, &PopUpContainer::closed, this, &MySolvanePopupManager::closeHandler);
    // The closed pop-up is kept, but its layer no longer blocks the screen.
    if (m_layer)
        m_layer->hide();
}

// m_owner stays set, so owner() still answers after a close.
void MySolvanePopupManager::stopListening()
{
    if (m_owner)
        m_owner->removeEventFilter(this);
}

bool MySolvanePopupManager::isModalOpen() const
{
    // The pop-up and its layer are still held after a close, so m_open is needed too; a missing
    // layer means the pop-up is not modal.
    return m_open && m_popup && m_layer;
}

void MySolvanePopupManager::takeInput(bool take)
{
    // Both closeHandler() and removeHeld() release the input, so repeated calls must do nothing; a
    // second connect would run focusChanged() twice per change.
    if (take == m_takingInput || !qApp)
        return;
    m_takingInput = take;
    if (take) {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget *, QWidget *now) { focusChanged(now); });
    } else {
        qApp->removeEventFilter(this);
        disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    }
}

void MySolvanePopupManager::focusChanged(QWidget *now)
{
    // No focus widget at all, or one in another window, is left alone. Focus within the pop-up is
    // accepted, which also ends the call that setFocus() below sets off.
    if (!isModalOpen() || !now || now == m_popup || m_popup->isAncestorOf(now) || !m_owner ||
        now->window() != m_owner->window())
        return;
    // A control behind the pop-up does not keep the focus.
    m_popup->setFocus(Qt::PopupFocusReason);
}

void MySolvanePopupManager::resizeHandler()
{
    if (!m_owner || !m_popup)
        return;
    if (m_layer)
        m_layer->setGeometry(m_owner->rect());
    const QSize area = m_layer ? m_layer->size() : m_owner->size();
    // The position is relative to the parent, the layer or the owner: an area of 800 x 480 and a
    // pop-up of 300 x 200 give (250, 140).
    m_popup->move((area.width() - m_popup->width()) / 2, (area.height() - m_popup->height()) / 2);
    if (m_layer)
        m_layer->raise();
    else
        m_popup->raise();
}

bool MySolvanePopupManager::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The application filter also sees keys on their way through Qt's window objects. Only widgets
    // are judged, because the receiver decides whether a key is meant for the pop-up.
    if (m_takingInput &&
        (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) &&
        watched->isWidgetType() && isModalOpen()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *receiver = static_cast<QWidget *>(watched);
        if (!m_owner || receiver->window() != m_owner->window())
            return false;
        const bool forPopup = receiver == m_popup || m_popup->isAncestorOf(receiver);
        // The back and menu keys would reach the screens through the pop-up's parents.
        if (key == Qt::Key_Back || key == Qt::Key_Menu || !forPopup) {
            // Returning true stops the delivery; accepting a ShortcutOverride also keeps the key
            // from triggering a shortcut.
            event->accept();
            return true;
        }
        return false;
    }
    // Resizing is handled at once, a new child later: ChildAdded can arrive while the child is
    // still being constructed.
    if (watched == m_owner && event->type() == QEvent::Resize) {
        resizeHandler();
    } else if (watched == m_owner && event->type() == QEvent::ChildAdded) {
        // A screen added to the owner later must not cover the pop-up.
        QMetaObject::invokeMethod(this, &MySolvanePopupManager::resizeHandler, Qt::QueuedConnection);
    } else if (watched == m_layer) {
        // Pointer input that the pop-up ignores climbs to its parent, the layer, and ends here
        // too.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true; // modal: nothing behind the pop-up gets it
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
