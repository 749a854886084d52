/*
 * Runs typed service addresses through the checks that accept, shorten or refuse them, and follows
 * accepted ones through storage to the value shown again. Entries are kept as local items of the
 * model under one key per address, so the items are cleared around each test. A refused entry must
 * leave the earlier value in place, and a stored value that is not usable gives way to the
 * production preset. The last test checks which address rows are offered for each brand.
 */
#include "ModelReset.h"
#include "Seams.h"
#include "data/Model.h"
#include "viewModels/ServiceAddresses.h"

#include <QtTest>

namespace {
using A = ServiceAddresses::Address;
using Refusal = ServiceAddresses::Refusal;
} // namespace

// The data tables carry these enums as column types, which needs them known to the meta-type
// system. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ServiceAddresses::Address)
Q_DECLARE_METATYPE(ServiceAddresses::Refusal)

class tst_ServiceAddresses : public QObject {
    Q_OBJECT
private slots:
    // The local items are cleared as well as the model, because a leftover address would replace
    // the defaults that the preset checks rely on.
    void init()
    {
        TestSupport::resetModel();
        Model::clearLocalItems();
    }
    // Also runs after a failed row, so an address saved by that row does not reach the next one.
    void cleanup()
    {
        Model::clearLocalItems();
        TestSupport::resetModel();
    }

    void entries_data()
    {
        QTest::addColumn<ServiceAddresses::Address>("address");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<ServiceAddresses::Refusal>("refusal");
        // The outer blanks go first, then everything from the slash after the port, so path, query
        // and fragment are all dropped.
        QTest::newRow("reduced to scheme and authority") << A::Api << " https://h:8443/p?q#f "
                                                         << "https://h:8443" << Refusal::None;
        QTest::newRow("colon without port kept") << A::Api << "https://h:"
                                                 << "https://h:" << Refusal::None;
        QTest::newRow("port followed by a letter") << A::Api << "https://h:80x"
                                                   << "" << Refusal::NotAnAddress;
        QTest::newRow("no slashes after the scheme") << A::Consumer << "https:h"
                                                     << "" << Refusal::NotAnAddress;
        QTest::newRow("empty") << A::Consumer << ""
                               << "" << Refusal::NotAnAddress;
        // Only a slash ends the host part. Without one, the query is kept as part of the address.
        QTest::newRow("query right after the host stays") << A::Consumer << "https://h?q=1"
                                                          << "https://h?q=1" << Refusal::None;
        // Neither the scheme nor the host is changed to lower case.
        QTest::newRow("any scheme, as typed") << A::Consumer << "MyScheme://Host/x"
                                              << "MyScheme://Host" << Refusal::None;
        // The API address must use https, while the next row shows that the consumer address may
        // be plain http.
        QTest::newRow("plain http API refused") << A::Api << "http://example.com"
                                                << "" << Refusal::NotSecure;
        QTest::newRow("plain http consumer stored") << A::Consumer << "http://example.com"
                                                    << "http://example.com" << Refusal::None;
        QTest::newRow("plain http to this machine") << A::Api << "http://127.0.0.1:8080/x"
                                                    << "http://127.0.0.1:8080" << Refusal::None;
        // In a URL, the text before an at sign is user information and the host follows it. The
        // host here is therefore not this machine, and the loopback exception must not apply.
        QTest::newRow("loopback before an at sign") << A::Api << "http://127.0.0.1@evil.example"
                                                    << "" << Refusal::NotSecure;
        // The entry has the form of an address, so it is refused for its scheme and not as "not an
        // address".
        QTest::newRow("other scheme for the API") << A::Api << "ftp://h.example"
                                                  << "" << Refusal::NotSecure;
        // Only the outer blanks are removed here. Path, query and fragment stay, and plain http is
        // accepted.
        QTest::newRow("dealer locator stored whole")
            << A::DealerLocator << " http://d.example:81/x.asmx/Get?a=1&b=2#f "
            << "http://d.example:81/x.asmx/Get?a=1&b=2#f" << Refusal::None;
        QTest::newRow("dealer locator still needs the pattern") << A::DealerLocator << "d.example/x"
                                                                << "" << Refusal::NotAnAddress;
    }
    void entries()
    {
        QFETCH(ServiceAddresses::Address, address);
        QFETCH(QString, entry);
        QFETCH(QString, stored);
        QFETCH(ServiceAddresses::Refusal, refusal);
        const QString key = ServiceAddresses::storageKey(address);
        // A known value is stored first, so that a refused entry can be seen to leave it
        // untouched.
        Model::saveLocalItem(key, QStringLiteral("https://before.example"));

        const ServiceAddresses::Entry result = ServiceAddresses::save(address, entry);
        QCOMPARE(result.refusal, refusal);
        QCOMPARE(result.accepted(), refusal == Refusal::None);
        QCOMPARE(Model::getLocalItem(key),
                 result.accepted() ? stored : QStringLiteral("https://before.example"));
        // The refusal text must be empty exactly when the entry is accepted, so that a refusal
        // always has something to show.
        QCOMPARE(ServiceAddresses::refusalText(refusal).isEmpty(), result.accepted());
        // After a refusal the storage still holds the earlier address, so there is no new value to
        // compare.
        if (result.accepted())
            QCOMPARE(ServiceAddresses::shownValue(address), stored);
    }

    // The app reads a stored API address as the field shows it: one the session would skip is
    // shown as the production preset, like one that is no address at all.
    void shownValue_data()
    {
        QTest::addColumn<ServiceAddresses::Address>("address");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing stored") << A::Api << "" << ServiceAddresses::productionPreset(A::Api);
        QTest::newRow("not an address")
            << A::Consumer << "nonsense" << ServiceAddresses::productionPreset(A::Consumer);
        // The value is saved directly, without the checks, so the shortening has to happen when it
        // is read.
        QTest::newRow("stored whole, shown reduced") << A::Consumer << "https://c.example/x?y"
                                                     << "https://c.example";
        QTest::newRow("API the session skips")
            << A::Api << "http://api.example" << ServiceAddresses::productionPreset(A::Api);
        QTest::newRow("dealer locator whole") << A::DealerLocator << "http://d.example/a?b"
                                              << "http://d.example/a?b";
    }
    void shownValue()
    {
        QFETCH(ServiceAddresses::Address, address);
        QFETCH(QString, stored);
        // An empty column means that nothing is saved, so the key is missing and does not hold an
        // empty value.
        if (!stored.isEmpty())
            Model::saveLocalItem(ServiceAddresses::storageKey(address), stored);
        QTEST(ServiceAddresses::shownValue(address), "shown");
    }

    // Presets are entries like any other: each is stored as it stands, and the production ones
    // are the session's defaults.
    void presets()
    {
        // Uses check, which hands back the stored form without saving it. The session getters
        // below must find no stored address, or they would not return their defaults.
        for (A address : {A::Api, A::Consumer, A::DealerLocator}) {
            for (const QString &preset :
                 {ServiceAddresses::productionPreset(address), ServiceAddresses::stagingPreset(address)}) {
                const ServiceAddresses::Entry entry = ServiceAddresses::check(address, preset);
                QVERIFY2(entry.accepted(), qPrintable(preset));
                // A preset must already be in its shortened form, or the stored text would differ
                // from the preset it came from.
                QCOMPARE(entry.storedForm, preset);
            }
            QVERIFY(ServiceAddresses::productionPreset(address) != ServiceAddresses::stagingPreset(address));
        }
        QCOMPARE(ServiceAddresses::productionPreset(A::Api), Model::getAPIURL());
        QCOMPARE(ServiceAddresses::productionPreset(A::Consumer), Model::getConsumerURL());
        QCOMPARE(ServiceAddresses::productionPreset(A::DealerLocator), Model::getDealerLocatorURL());
    }

    void rowsByBrand_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<int>("addressRows");
        QTest::addColumn<bool>("search");
        QTest::newRow("first") << Model::BRAND_HALVERN << 3 << true;
        QTest::newRow("second") << Model::BRAND_TOLMEK << 3 << true;
        QTest::newRow("third") << Model::BRAND_PEMRA << 2 << false;
    }
    void rowsByBrand()
    {
        QFETCH(QString, brand);
        QFETCH(int, addressRows);
        // The brand has to be set before the rows are asked for, because their number depends on
        // it.
        Seams::setBuildBrand(brand);
        const QList<Model::LabelValue> rows = ServiceAddresses::addressRows();
        QCOMPARE(rows.size(), addressRows);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // A row's value is its position in the list, so three rows carry 0, 1 and 2.
            QCOMPARE(rows.at(i).value, int(i));
            QVERIFY(!rows.at(i).label.isEmpty());
        }
        // The expected value is fetched from the "search" column by name, so it needs no QFETCH
        // above.
        QTEST(ServiceAddresses::dealerInformationIsSearch(), "search");
        const QList<Model::LabelValue> installer = ServiceAddresses::installerRows();
        QCOMPARE(installer.size(), 1);
        QCOMPARE(installer.first().value, ServiceAddresses::INSTALLER_ADDRESSES);
    }
};

QTEST_GUILESS_MAIN(tst_ServiceAddresses)
#include "tst_ServiceAddresses.moc"
