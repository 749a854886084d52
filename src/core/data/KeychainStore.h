#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

namespace QKeychain {
class Job;
}

// The platform's encrypted store, reached through the keychain service. The first read fetches
// the known keys into memory (and tells whether the store answers at all); whether it takes
// writes (a sentinel write and read) is learnt only before the first write, so start-up waits for
// reads alone. Afterwards reads answer from memory and writes go to the keychain in order, one
// job at a time, without waiting for them.
class KeychainStore final : public QObject {
    Q_OBJECT
public:
    inline static const QString SERVICE = QStringLiteral("mySolvane");

    explicit KeychainStore(QObject *parent = nullptr);
    ~KeychainStore() override;

    // The keys this store knows of, in the order they are first read, and for clear(). Reads
    // nothing yet.
    void open(const QStringList &keys);

    // The text stored under the key (null when there is none), or nothing when the store does not
    // answer. The first read, and that of a key not known, blocks in a local event loop.
    std::optional<QString> read(const QString &key);
    // Whether the store works for reads and writes; learnt once, blocking in a local event loop.
    bool isAvailable();

    // For an available store only.
    void setValue(const QString &key, const QString &value);
    // Deletes every key this store knows of.
    void clear();

    bool hasPendingWrites() const { return m_running || !m_queue.empty(); }
    // Runs a local event loop until the queued writes are done or the time is up; for the
    // end of the process, where nothing else runs any more.
    void waitForWrites(int timeoutMs);

signals:
    void writesDone();

private:
    struct Write {
        QString key;
        QByteArray data;
        bool remove;
    };
    void enqueue(Write write);
    void startNext();

    enum class State { Unknown, Readable, Available, Unavailable };
    // Reads the key from the keychain into memory; the store's state after it.
    State fetch(const QString &key);
    QString value(const QString &key) const;
    State m_state = State::Unknown;
    QStringList m_keys;
    // Keys read from the keychain and found absent.
    QSet<QString> m_absent;
    QHash<QString, QString> m_cache;
    std::deque<Write> m_queue;
    bool m_running = false;
};
