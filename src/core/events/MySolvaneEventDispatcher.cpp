/*
 * Keeps a list of listeners and calls those whose type matches a dispatched event. dispatchEvent()
 * works on a snapshot that shares the callbacks with the list, so listeners may add, remove or
 * even delete the dispatcher while it runs. listenOnce() builds on the same list with state shared
 * between its listeners.
 */
#include "events/MySolvaneEventDispatcher.h"

#include <QMetaMethod>
#include <algorithm>

MySolvaneEventDispatcher::MySolvaneEventDispatcher(QObject *parent) : QObject(parent) {}

MySolvaneEventDispatcher::~MySolvaneEventDispatcher() = default;

MySolvaneEventDispatcher::ListenerId
MySolvaneEventDispatcher::addEventListener(const QString &type, QObject *context, Listener listener)
{
    // Ids start at 1 and count upwards, so a removed listener's id is not handed out again.
    const ListenerId id = m_nextId++;
    // Whether a context was given is stored separately, because a QPointer that was null from the
    // start looks the same as one whose object has died.
    m_listeners.push_back(Entry{id, type, context != nullptr, QPointer<QObject>(context),
                                std::make_shared<Listener>(std::move(listener))});
    return id;
}

void MySolvaneEventDispatcher::removeEventListener(ListenerId id)
{
    // An unknown or already removed id matches nothing and is ignored.
    std::erase_if(m_listeners, [id](const Entry &e) { return e.id == id; });
}

void MySolvaneEventDispatcher::removeEventListeners(QObject *context)
{
    // Passing null removes listeners whose context has died, but not those added without a
    // context.
    std::erase_if(m_listeners, [context](const Entry &e) { return e.hasContext && e.context == context; });
}

bool MySolvaneEventDispatcher::hasEventListener(const QString &type) const
{
    // Listeners with a dead context do not count here, though listenerCount() includes them until
    // they are dropped.
    return std::any_of(m_listeners.begin(), m_listeners.end(), [&type](const Entry &e) {
        return e.type == type && (!e.hasContext || !e.context.isNull());
    });
}

int MySolvaneEventDispatcher::listenerCount() const
{
    return int(m_listeners.size());
}

void MySolvaneEventDispatcher::dispatchEvent(const MySolvaneEvent &event)
{
    MySolvaneEvent copy = event;
    copy.source = this;
    // Snapshot: a listener removed during this dispatch is still called; one added is not.
    struct Pending {
        ListenerId id;
        bool hasContext;
        QPointer<QObject> context;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Pending> snapshot;
    for (const Entry &e : m_listeners) {
        if (e.type == copy.type)
            snapshot.push_back(Pending{e.id, e.hasContext, e.context, e.listener});
    }
    // A listener may delete this dispatcher; the guard is tested before each turn, so no member is
    // touched afterwards.
    QPointer<MySolvaneEventDispatcher> self(this);
    for (const Pending &p : snapshot) {
        if (self.isNull())
            return;
        if (p.hasContext && p.context.isNull()) {
            removeEventListener(p.id);
            continue;
        }
        (*p.listener)(copy);
    }
}

void MySolvaneEventDispatcher::listenOnce(OperationId operation, const QStringList &types, QObject *context,
                                          Listener handler)
{
    // The ids are shared because each callback is created before its own id and the later ones are
    // known; a copy would miss them.
    auto ids = std::make_shared<std::vector<ListenerId>>();
    auto done = std::make_shared<bool>(false);
    auto shared = std::make_shared<Listener>(std::move(handler));
    QPointer<MySolvaneEventDispatcher> self(this);
    for (const QString &type : types) {
        ids->push_back(addEventListener(type, context, [=](const MySolvaneEvent &e) {
            // The flag is needed as well as the removal, since a snapshot still calls removed
            // listeners: if a type is listed twice, the second callback stops here. When waiting
            // for operation 7, an event of operation 8 is passed over and the listeners stay.
            if (*done || (operation != 0 && e.operation != operation))
                return;
            *done = true;
            if (self) {
                // Removing the running callback is possible because the dispatch snapshot still
                // holds it, which keeps its captures alive for the handler call below.
                for (ListenerId id : *ids)
                    self->removeEventListener(id);
            }
            (*shared)(e);
        }));
    }
}

void MySolvaneEventDispatcher::notifyPropertyChange(const QString &name, const QVariant &oldValue,
                                                    const QVariant &newValue)
{
    // With nobody connected, the emission is skipped.
    if (isSignalConnected(QMetaMethod::fromSignal(&MySolvaneEventDispatcher::propertyChange)))
        emit propertyChange(name, oldValue, newValue);
}
