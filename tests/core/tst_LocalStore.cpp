/*
 * Checks that the model's local items survive a restart and land in the right store: the keychain
 * when the session has one, otherwise a plain settings file that must not receive the password.
 * Items are saved and read through Model, while keychainValue() and plainStoreFile() look into the
 * stores themselves, past the copy the model keeps in memory. Model::resetForTests() stands for a
 * restart, as the next read has to come from the store.
 */
#include "ModelReset.h"
#include "data/KeychainStore.h"
#include "data/Model.h"
#include "data/PlainStore.h"

#include <QEventLoop>
#include <QFile>
#include <QSettings>
#include <QtTest>
#include <qt6keychain/keychain.h>

// Runs twice: once with a keyring in the session, once without (MYSOLVANE_NO_KEYRING=1).
class tst_LocalStore : public QObject {
    Q_OBJECT

    static bool withoutKeyring()
    {
        // Only the exact text "1" counts; an unset variable means a keyring is expected, and
        // findsTheStoreTheSessionOffers() fails if there is none.
        return qEnvironmentVariable("MYSOLVANE_NO_KEYRING") == QLatin1String("1");
    }

    // What the keychain itself holds under the key (null when absent), read past the model.
    static QString keychainValue(const QString &key)
    {
        // The job works asynchronously and deletes itself once finished, so the handler copies the
        // value out and a local event loop waits for it. An error leaves the value null.
        auto *job = new QKeychain::ReadPasswordJob(KeychainStore::SERVICE);
        job->setKey(key);
        QString value;
        QEventLoop loop;
        connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *) {
            if (job->error() == QKeychain::NoError)
                value = QString::fromUtf8(job->binaryData());
            loop.quit();
        });
        job->start();
        loop.exec();
        return value;
    }

    static QByteArray plainStoreFile()
    {
        // The settings object only supplies the path. Reading the raw bytes shows what is really
        // on disk; a file that can't be opened gives an empty array.
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, PlainStore::NAME);
        QFile file(settings.fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        TestSupport::resetModel();
        // The stores outlive the process, so items left by an earlier test or run are removed
        // first.
        Model::clearLocalItems();
    }
    void cleanup() { TestSupport::resetModel(); }

    void findsTheStoreTheSessionOffers() { QCOMPARE(Model::hasEncryptedStore(), !withoutKeyring()); }

    void keychainRoundTrip()
    {
        // QSKIP leaves the test here, so it takes both runs to cover all the tests.
        if (withoutKeyring())
            QSKIP("no keyring in this run");
        Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, true);
        Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, QStringLiteral("pa+ss wörd"));
        for (const QString &name : {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("Zoë")})
            Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, name);

        // Answered from memory at once.
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_REMEMBER), QStringLiteral("true"));
        // A key that was never saved reads as null, which is different from a saved empty text.
        QVERIFY(Model::getLocalItem(Model::LOCAL_STORAGE_API_URL).isNull());

        // Written in order: the last value is the one that stays.
        QTRY_COMPARE(keychainValue(Model::LOCAL_STORAGE_USERNAME), QStringLiteral("Zoë"));
        // No waiting is needed for these two: they were saved before the names, and writes go in
        // order, so they are done once "Zoë" has arrived.
        QCOMPARE(keychainValue(Model::LOCAL_STORAGE_REMEMBER), QStringLiteral("true"));
        QCOMPARE(keychainValue(Model::LOCAL_STORAGE_PASSWORD), QStringLiteral("pa+ss wörd"));
        QVERIFY(!plainStoreFile().contains("pa+ss"));
        QVERIFY(PlainStore::value(Model::LOCAL_STORAGE_USERNAME).isNull());

        // A new start reads them back from the keychain.
        Model::resetForTests();
        Model::init();
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_USERNAME), QStringLiteral("Zoë"));
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_PASSWORD), QStringLiteral("pa+ss wörd"));

        // Signing out stores empty texts: a value, not an absent key, also after a restart.
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, QString());
        QVERIFY(!Model::getLocalItem(Model::LOCAL_STORAGE_USERNAME).isNull());
        Model::resetForTests();
        // Nothing waits for the write before the reset, yet the empty text must survive it.
        // QString treats null and empty as equal in a comparison, so only the isNull() check below
        // tells them apart.
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_USERNAME), QStringLiteral(""));
        QVERIFY(!Model::getLocalItem(Model::LOCAL_STORAGE_USERNAME).isNull());
    }

    void clearEmptiesBothStores()
    {
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, QStringLiteral("ann"));
        Model::saveLocalItem(Model::LOCAL_STORAGE_DEALER_LOCATOR_URL, QStringLiteral("http://127.0.0.1:1/d"));
        // Written straight to the plain store, so clearing has to reach that store even when the
        // items themselves live in the keychain.
        PlainStore::setValue(QStringLiteral("clientId"), QStringLiteral("id-1"));
        Model::clearLocalItems();
        QVERIFY(Model::getLocalItem(Model::LOCAL_STORAGE_USERNAME).isNull());
        QVERIFY(PlainStore::value(QStringLiteral("clientId")).isNull());
        Model::resetForTests(); // a new start finds nothing either
        QVERIFY(Model::getLocalItem(Model::LOCAL_STORAGE_USERNAME).isNull());
        QVERIFY(Model::getLocalItem(Model::LOCAL_STORAGE_DEALER_LOCATOR_URL).isNull());
    }

    void withoutKeyringThePasswordIsNeverKept()
    {
        if (!withoutKeyring())
            QSKIP("a keyring runs in this session");
        QVERIFY(Model::getLocalItem(Model::LOCAL_STORAGE_USERNAME).isNull());
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, QStringLiteral("ann"));
        Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, QStringLiteral("s3cret-word"));
        Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, true);

        // Even before a restart the password reads back as empty text, not as the saved word and
        // not as null.
        const QString password = Model::getLocalItem(Model::LOCAL_STORAGE_PASSWORD);
        QCOMPARE(password, QStringLiteral(""));
        QVERIFY(!password.isNull());
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_REMEMBER), QStringLiteral("true"));

        // On disk at once, and the password nowhere in it.
        const QByteArray onDisk = plainStoreFile();
        QVERIFY(onDisk.contains("ann"));
        QVERIFY(!onDisk.contains("s3cret"));
        Model::resetForTests();
        // The user name comes back from the file after the reset, so only the password is held
        // back.
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_USERNAME), QStringLiteral("ann"));
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, QString());
        QVERIFY(!Model::getLocalItem(Model::LOCAL_STORAGE_USERNAME).isNull());
    }
};

QTEST_GUILESS_MAIN(tst_LocalStore)
#include "tst_LocalStore.moc"
