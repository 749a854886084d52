#pragma once

#include "events/MySolvaneEvent.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

// An event source. Dispatch is synchronous, in order of adding, over a snapshot of the
// listeners: adding or removing during a dispatch does not change that dispatch. A listener
// whose context object has died by its turn is skipped and dropped.
// Bindable properties of the owner notify through the propertyChange signal.
class MySolvaneEventDispatcher : public QObject {
    Q_OBJECT
public:
    using ListenerId = quint64;
    using Listener = std::function<void(const MySolvaneEvent &)>;

    explicit MySolvaneEventDispatcher(QObject *parent = nullptr);
    ~MySolvaneEventDispatcher() override;

    // context may be null: the listener then lives until removed.
    ListenerId addEventListener(const QString &type, QObject *context, Listener listener);
    void removeEventListener(ListenerId id);
    void removeEventListeners(QObject *context);
    bool hasEventListener(const QString &type) const;
    int listenerCount() const;

    // Delivers a copy of the event whose source is this dispatcher.
    void dispatchEvent(const MySolvaneEvent &event);

    // Listens for the first event of any of the types whose operation is `operation`
    // (any operation when it is 0), then removes every listener it added and calls the handler.
    void listenOnce(OperationId operation, const QStringList &types, QObject *context, Listener handler);

    // Emits propertyChange when anyone listens; callers check old != new first.
    void notifyPropertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

signals:
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

private:
    struct Entry {
        ListenerId id;
        QString type;
        bool hasContext;
        QPointer<QObject> context;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> m_listeners;
    ListenerId m_nextId = 1;
};
