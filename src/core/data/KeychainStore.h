#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>

namespace QKeychain {
class Job;
}

// The platform's encrypted store, reached through the keychain service. open() learns once
// whether the store works (a sentinel write and read) and reads the known keys into memory;
// afterwards reads answer from memory and writes go to the keychain in order, one job at a
// time, without waiting for them.
class KeychainStore final : public QObject {
    Q_OBJECT
public:
    inline static const QString SERVICE = QStringLiteral("mySolvane");

    explicit KeychainStore(QObject *parent = nullptr);
    ~KeychainStore() override;

    // Blocks in a local event loop: call it at start-up only, before any screen exists.
    // Returns whether the store works; without it the store holds nothing.
    bool open(const QStringList &keys);
    bool isAvailable() const { return m_available; }

    // The text stored under the key, null when there is none.
    QString value(const QString &key) const;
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

    bool m_available = false;
    QStringList m_keys;
    QHash<QString, QString> m_cache;
    std::deque<Write> m_queue;
    bool m_running = false;
};
