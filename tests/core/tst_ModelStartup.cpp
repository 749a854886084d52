/*
 * Runs Model's start-up and its static setters with injected launch parameters, stored items,
 * brands and languages, then reads the outcome from Model, MySolvaneSession and
 * MySolvaneDealerLocator. A function with a _data() partner is called by Qt Test once for each row
 * of that table. Model's state is shared by the whole process, so it is reset around every row,
 * and a test must put its inputs in place before it calls Model::init(). The last two tests leave
 * out Model::init() and follow the propertyChange signal instead, whose arguments are the property
 * name, the old value and the new value.
 */
#include "BuildSettings.h"
#include "ModelReset.h"
#include "Seams.h"
#include "data/Model.h"
#include "data/MySolvaneData.h"
#include "net/MySolvaneDealerLocator.h"
#include "net/MySolvaneSession.h"

#include <QSignalSpy>
#include <QtTest>

class tst_ModelStartup : public QObject {
    Q_OBJECT

    static QString production() { return QString::fromUtf8(BuildSettings::productionApiUrl); }

private slots:
    // Runs before every test row. Stored items are cleared separately from the model, so an
    // address saved by one row cannot decide the result of the next.
    void init()
    {
        TestSupport::resetModel();
        Model::clearLocalItems();
    }
    void cleanup() { TestSupport::resetModel(); }

    // The launch parameter is tried first, then the stored address, then the production one. A
    // candidate counts only if it is absolute and uses https, or http on a loopback host, and it
    // is cut down to scheme, host and port.
    void apiAddress_data()
    {
        QTest::addColumn<QString>("launch");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("launch reduced to origin") << "https://api.one.example:8443/a/b?x=1#frag"
                                                  << "https://stored.example"
                                                  << "https://api.one.example:8443";
        QTest::newRow("stored without its slash") << ""
                                                  << "https://stored.example/"
                                                  << "https://stored.example";
        QTest::newRow("neither: production") << ""
                                             << "" << production();
        QTest::newRow("loopback http") << "http://127.0.0.1:8080/x"
                                       << ""
                                       << "http://127.0.0.1:8080";
        QTest::newRow("localhost http") << "http://localhost:9"
                                        << ""
                                        << "http://localhost:9";
        // An unusable launch value does not end the search: the stored https address is still
        // tried before production.
        QTest::newRow("plain http elsewhere skipped") << "http://api.one.example"
                                                      << "https://stored.example"
                                                      << "https://stored.example";
        QTest::newRow("loopback look-alike skipped") << "http://127.0.0.1.evil.example"
                                                     << "" << production();
        QTest::newRow("stored plain http skipped") << ""
                                                   << "http://stored.example" << production();
        QTest::newRow("other scheme skipped") << "ftp://api.one.example"
                                              << "" << production();
        // Without a scheme the text is not completed to https but passed over.
        QTest::newRow("not absolute skipped") << "api.one.example/x"
                                              << "https://stored.example"
                                              << "https://stored.example";
    }
    void apiAddress()
    {
        QFETCH(QString, launch);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        // Both sources must be set before Model::init(), which picks the address from them.
        Seams::setLaunchParameters({{QStringLiteral("apiURL"), launch}});
        Model::saveLocalItem(Model::LOCAL_STORAGE_API_URL, stored);
        Model::init();
        QCOMPARE(MySolvaneSession::instance()->apiUrl(), expected);
        // Callers may ask the session or Model, so both must give the same address.
        QCOMPARE(Model::getAPIURL(), expected);
    }

    // The brand decides only the folder of the update file. The origin comes from the stored
    // consumer address.
    void consumerPagesFollowTheBrand_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("folder");
        QTest::newRow("first") << Model::BRAND_HALVERN << "/MySolvane";
        QTest::newRow("second") << Model::BRAND_TOLMEK << "/MyFenwray";
        QTest::newRow("third") << Model::BRAND_PEMRA << "/MyUrvo";
    }
    void consumerPagesFollowTheBrand()
    {
        QFETCH(QString, brand);
        QFETCH(QString, folder);
        Seams::setBuildBrand(brand);
        Model::saveLocalItem(Model::LOCAL_STORAGE_CONSUMER_URL,
                             QStringLiteral("https://www.c.example:444/some/path?q=1"));
        Model::init();
        MySolvaneSession *session = MySolvaneSession::instance();
        QCOMPARE(session->consumerUrl(), QStringLiteral("https://www.c.example:444"));
        QCOMPARE(session->forgotPasswordUrl(),
                 QStringLiteral("https://www.c.example:444/Account/ForgotPassword"));
        QCOMPARE(session->desktopUpdateXmlUrl(),
                 QStringLiteral("https://www.c.example:444/content/downloads") + folder +
                     QStringLiteral("/update.xml"));
    }

    void defaultsAndDealerLocator()
    {
        Model::init();
        const QString consumer = QString::fromUtf8(BuildSettings::productionConsumerUrl);
        QCOMPARE(MySolvaneSession::instance()->consumerUrl(), consumer);
        QCOMPARE(MySolvaneSession::instance()->forgotPasswordUrl(),
                 consumer + QStringLiteral("/Account/ForgotPassword"));
        QCOMPARE(MySolvaneDealerLocator::dealerLocatorUrl(),
                 QString::fromUtf8(BuildSettings::defaultDealerLocatorUrl));

        // The settings screens store a new address and run the session set-up again.
        const QString dealer = QStringLiteral("http://127.0.0.1:7/RDL/Dealers.asmx/Get?client=a&b=%20c");
        // Unlike the API address, this one is kept whole: path, query and the encoded %20 must
        // come back unchanged.
        Model::saveLocalItem(Model::LOCAL_STORAGE_DEALER_LOCATOR_URL, dealer);
        Model::saveLocalItem(Model::LOCAL_STORAGE_API_URL, QStringLiteral("https://new.example/"));
        // Running the session set-up alone is enough to pick up both stored addresses; a full
        // Model::init() is not needed.
        Model::initMySolvaneSession();
        QCOMPARE(MySolvaneDealerLocator::dealerLocatorUrl(), dealer);
        QCOMPARE(MySolvaneSession::instance()->apiUrl(), QStringLiteral("https://new.example"));
    }

    // Only the language part of the first reported language counts, whatever its case or region.
    // French and Spanish go ahead of en_US, which closes every chain; anything else gives en_US
    // alone.
    void localeChain_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QStringList>("chain");
        const QStringList english{QStringLiteral("en_US")};
        QTest::newRow("french with region") << QStringList{"fr-CA"} << QStringList{"fr_FR", "en_US"};
        QTest::newRow("spanish in capitals") << QStringList{"ES-MX"} << QStringList{"es_ES", "en_US"};
        QTest::newRow("german") << QStringList{"de-DE"} << english;
        QTest::newRow("none reported") << QStringList{} << english;
        // The French second entry is ignored because en-GB comes first, so the chain is just
        // en_US.
        QTest::newRow("only the first counts") << QStringList{"en-GB", "fr-FR"} << english;
    }
    void localeChain()
    {
        QFETCH(QStringList, languages);
        QFETCH(QStringList, chain);
        // The lambda holds its own copy of the list, so it does not depend on this function's
        // local variable.
        Seams::setPreferredLanguages([languages] { return languages; });
        Model::init();
        QCOMPARE(Model::localeChain(), chain);
    }

    void brandColour_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("first") << Model::BRAND_HALVERN << quint32(0x1B499B);
        QTest::newRow("second") << Model::BRAND_TOLMEK << quint32(0xEB2135);
        QTest::newRow("third") << Model::BRAND_PEMRA << quint32(0x666666);
    }
    void brandColour()
    {
        QFETCH(QString, brand);
        QFETCH(quint32, colour);
        Seams::setBuildBrand(brand);
        // The spy has to exist before Model::init(), because the colour is announced during that
        // call.
        QSignalSpy spy(Model::staticEventDispatcher(), &MySolvaneEventDispatcher::propertyChange);
        Model::init();
        QCOMPARE(Model::brandColor(), colour);
        // Start-up sends exactly one property change, the one for the brand colour.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("brandColor"));
        QCOMPARE(spy.at(0).at(2).value<quint32>(), colour);
    }

    void bindableFieldsNotifyOnlyOnChange()
    {
        QSignalSpy spy(Model::staticEventDispatcher(), &MySolvaneEventDispatcher::propertyChange);
        // These three values are the ones a reset model already holds, so setting them again must
        // stay silent.
        Model::setBottomSafeArea(15);
        Model::setDemoMode(false);
        Model::setSystemData(nullptr);
        QCOMPARE(spy.count(), 0);

        // The first call changes 15 to 24 and is announced; the second finds 24 already there and
        // is not.
        Model::setBottomSafeArea(24);
        Model::setBottomSafeArea(24);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), (QVariantList{QStringLiteral("bottomSafeArea"), 15, 24}));

        auto locations = std::make_shared<MySolvaneData>(QStringLiteral("<locations/>"));
        Model::setLocationsData(locations);
        // Records are compared by pointer, so setting the same one twice gives a single event.
        Model::setLocationsData(locations);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("locationsData"));
        QCOMPARE(spy.at(1).at(2).value<std::shared_ptr<MySolvaneData>>(), locations);
        // Another record with the same text is still another record.
        Model::setLocationsData(std::make_shared<MySolvaneData>(QStringLiteral("<locations/>")));
        QCOMPARE(spy.count(), 3);
    }

    // Zones run from 1 to 8 and days from 0 to 6, and a step past either end wraps round.
    // Locations and systems do not wrap: an index out of range becomes 0.
    void selectionRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::newRow("zone 0 wraps to 8") << "zone" << 0 << 8;
        QTest::newRow("zone 9 wraps to 1") << "zone" << 9 << 1;
        QTest::newRow("zone 5") << "zone" << 5 << 5;
        QTest::newRow("day -1 wraps to 6") << "day" << -1 << 6;
        QTest::newRow("day 7 wraps to 0") << "day" << 7 << 0;
        QTest::newRow("location past the end") << "location" << 3 << 0;
        QTest::newRow("location 1 of 2") << "location" << 1 << 1;
        QTest::newRow("location below 0") << "location" << -1 << 0;
        QTest::newRow("system 1 of 2") << "system" << 1 << 1;
        // The first location has two systems, so index 2 is out of range although the document
        // holds three systems in total.
        QTest::newRow("system past the end") << "system" << 2 << 0;
    }
    void selectionRules()
    {
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(int, stored);
        Model::setLocationsData(std::make_shared<MySolvaneData>(
            QStringLiteral("<locations><location><systems><system/><system/></systems></location>"
                           "<location><systems><system/></systems></location></locations>")));
        // Created after the locations are set, so that their own event is not counted.
        QSignalSpy spy(Model::staticEventDispatcher(), &MySolvaneEventDispatcher::propertyChange);
        // No row expects -100, so it cannot pass for a stored index.
        int result = -100;
        if (field == QLatin1String("zone")) {
            Model::setZoneIndex(value);
            result = Model::zoneIndex();
        } else if (field == QLatin1String("day")) {
            Model::setScheduleDayIndex(value);
            result = Model::scheduleDayIndex();
        } else if (field == QLatin1String("location")) {
            Model::setLocationIndex(value);
            result = Model::locationIndex();
        } else {
            Model::setSystemIndex(value);
            result = Model::systemIndex();
        }
        QCOMPARE(result, stored);
        // The event carries the value as it was given.
        QCOMPARE(spy.count(), 1);
        // For zone 9 the getter returns 1 while the event says 9, so a listener that needs the
        // stored index must read it from Model.
        QCOMPARE(spy.at(0).at(2).toInt(), value);
    }
};

// A QCoreApplication is enough here, as nothing needs a window system.
QTEST_GUILESS_MAIN(tst_ModelStartup)
#include "tst_ModelStartup.moc"
