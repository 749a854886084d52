#include "data/KeychainStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {
const QString SENTINEL_KEY = QStringLiteral("mySolvane.probe");
// A locked keyring may ask the user to unlock it: give that time, but never hang start-up.
constexpr int PROBE_TIMEOUT_MS = 30000;
constexpr int READ_TIMEOUT_MS = 5000;

struct Outcome {
    QKeychain::Error error = QKeychain::OtherError;
    QByteArray data;
};

// Runs one job to its end (or the time limit) in a local event loop.
Outcome runJob(QKeychain::Job *job, int timeoutMs)
{
    Outcome outcome;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&outcome, &loop](QKeychain::Job *done) {
        outcome.error = done->error();
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(done))
            outcome.data = read->binaryData();
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->setAutoDelete(true);
    job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return outcome;
}
// A stored empty text is a value, unlike an absent key.
QString nonNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}
} // namespace

KeychainStore::KeychainStore(QObject *parent) : QObject(parent) {}

KeychainStore::~KeychainStore() = default;

void KeychainStore::open(const QStringList &keys)
{
    m_keys = keys;
    m_cache.clear();
    m_absent.clear();
    m_state = State::Unknown;
}

std::optional<QString> KeychainStore::read(const QString &key)
{
    if (m_state == State::Unknown) {
        // The first read fetches every known key, in the order given: the start-up screens then
        // answer from memory and never wait in an event loop of their own, where the window
        // could paint before its first screen is in place.
        for (const QString &known : std::as_const(m_keys)) {
            if (fetch(known) == State::Unavailable)
                break;
        }
    }
    if (m_state == State::Unavailable)
        return std::nullopt;
    const auto it = m_cache.constFind(key);
    if (it != m_cache.constEnd())
        return *it;
    if (m_absent.contains(key))
        return QString();
    fetch(key);
    if (m_state == State::Unavailable)
        return std::nullopt;
    return value(key);
}

QString KeychainStore::value(const QString &key) const
{
    const auto it = m_cache.constFind(key);
    return it == m_cache.constEnd() ? QString() : *it;
}

KeychainStore::State KeychainStore::fetch(const QString &key)
{
    auto *job = new QKeychain::ReadPasswordJob(SERVICE);
    job->setKey(key);
    // The first request may wait for the user to unlock the keyring.
    const Outcome outcome = runJob(job, m_state == State::Unknown ? PROBE_TIMEOUT_MS : READ_TIMEOUT_MS);
    if (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound) {
        if (m_state == State::Unknown)
            m_state = State::Readable;
        if (outcome.error == QKeychain::NoError)
            m_cache.insert(key, nonNull(QString::fromUtf8(outcome.data)));
        else
            m_absent.insert(key);
    } else if (m_state == State::Unknown) {
        m_state = State::Unavailable;
    } else {
        // A store that answered one read fails another only when it breaks: the key reads as absent.
        m_absent.insert(key);
    }
    return m_state;
}

bool KeychainStore::isAvailable()
{
    if (m_state == State::Available || m_state == State::Unavailable)
        return m_state == State::Available;
    const QByteArray token = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    auto *probe = new QKeychain::WritePasswordJob(SERVICE);
    probe->setKey(SENTINEL_KEY);
    probe->setBinaryData(token);
    bool works = runJob(probe, PROBE_TIMEOUT_MS).error == QKeychain::NoError;
    if (works) {
        auto *check = new QKeychain::ReadPasswordJob(SERVICE);
        check->setKey(SENTINEL_KEY);
        const Outcome read = runJob(check, READ_TIMEOUT_MS);
        works = read.error == QKeychain::NoError && read.data == token;
    }
    m_state = works ? State::Available : State::Unavailable;
    if (works)
        enqueue({SENTINEL_KEY, {}, true});
    return works;
}

void KeychainStore::setValue(const QString &key, const QString &value)
{
    if (!isAvailable())
        return;
    m_cache.insert(key, nonNull(value));
    m_absent.remove(key);
    enqueue({key, value.toUtf8(), false});
}

void KeychainStore::clear()
{
    if (!isAvailable())
        return;
    QStringList keys = m_keys;
    for (auto it = m_cache.constBegin(); it != m_cache.constEnd(); ++it) {
        if (!keys.contains(it.key()))
            keys << it.key();
    }
    m_cache.clear();
    // Every key now reads as absent, without asking the keychain.
    for (const QString &key : std::as_const(keys))
        m_absent.insert(key);
    for (const QString &key : keys)
        enqueue({key, {}, true});
}

void KeychainStore::waitForWrites(int timeoutMs)
{
    if (!hasPendingWrites())
        return;
    QEventLoop loop;
    connect(this, &KeychainStore::writesDone, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void KeychainStore::enqueue(Write write)
{
    m_queue.push_back(std::move(write));
    if (!m_running)
        startNext();
}

void KeychainStore::startNext()
{
    if (m_queue.empty()) {
        m_running = false;
        emit writesDone();
        return;
    }
    const Write write = std::move(m_queue.front());
    m_queue.pop_front();
    m_running = true;
    QKeychain::Job *job = nullptr;
    if (write.remove) {
        auto *remove = new QKeychain::DeletePasswordJob(SERVICE);
        remove->setKey(write.key);
        job = remove;
    } else {
        auto *store = new QKeychain::WritePasswordJob(SERVICE);
        store->setKey(write.key);
        store->setBinaryData(write.data);
        job = store;
    }
    job->setAutoDelete(true);
    // A failed write leaves the value in memory for this run; there is nobody to tell.
    connect(job, &QKeychain::Job::finished, this, [this](QKeychain::Job *) { startNext(); });
    job->start();
}
