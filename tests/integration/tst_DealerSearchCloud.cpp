/*
 * Puts postal codes through the country check and the dealer-locator client, then compares the
 * form that was posted and the way the answer was read. Every test gets a fresh fake service
 * loaded with a three-dealer answer, and the client's static URL has to point at it before a
 * search begins. One helper turns each ending (refusal, timeout, connection trouble, no dealers, a
 * list of names) into a single string, so the data rows can state their expected result as plain
 * text.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "ModelReset.h"
#include "net/MySolvaneDealerLocator.h"
#include "viewModels/DealerSearch.h"
#include "viewModels/DealerSearchAnswer.h"

#include <QtTest>

// The dealer search's rules with the dealer-locator client against the fake service: what is
// sent for a postal code, and how each kind of answer is read.
class tst_DealerSearchCloud : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;

    // What the search screen does for a code: refuse it, or search and read the outcome.
    QString search(const QString &code, int radius)
    {
        // An empty optional means the code fits neither country. Returning here, before a locator
        // exists, is what lets codes() expect zero posts for refused codes.
        const std::optional<QString> country = DealerSearch::countryFor(code);
        if (!country)
            return QStringLiteral("refused");
        MySolvaneDealerLocator locator;
        QString event;
        // Both endings write to the same variable. With COMPLETE alone, a failed request would sit
        // out the full ten seconds and read as "timeout".
        for (const QString &type : {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR})
            locator.addEventListener(type, this, [&event](const MySolvaneEvent &e) { event = e.type; });
        locator.search(code, radius, *country);
        if (!QTest::qWaitFor([&] { return !event.isEmpty(); }, 10000))
            return QStringLiteral("timeout");
        if (event == MySolvaneEvent::ERROR)
            return QStringLiteral("connection");
        // COMPLETE does not yet mean a usable answer; the body is judged here. An unreadable one
        // gives the same "connection" as an ERROR event.
        const DealerSearchAnswer answer = DealerSearchAnswer::read(locator.loaderData());
        switch (answer.kind()) {
        case DealerSearchAnswer::Kind::NoDealers:
            return QStringLiteral("no dealers");
        case DealerSearchAnswer::Kind::Unreadable:
            return QStringLiteral("connection");
        case DealerSearchAnswer::Kind::Dealers:
            break;
        }
        return answer.dealerNames().join(QStringLiteral(" | "));
    }

private slots:
    void init()
    {
        TestSupport::resetModel();
        m_cloud = new FakeCloud(this);
        QVERIFY(m_cloud->start());
        m_cloud->setDealerLocatorAnswer(FakeCloudScenario::threeDealersAnswer());
        MySolvaneDealerLocator::setDealerLocatorUrl(m_cloud->dealerLocatorUrl());
    }
    void cleanup()
    {
        // The parent, this test object, outlives the single test, so without the delete each fake
        // would live on until the whole run ends.
        delete m_cloud;
        TestSupport::resetModel();
    }

    void codes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("country");
        const QString three =
            QStringLiteral("Maple Leaf Heating & Cooling | Rideau \"Comfort\" Services | Ottawa Valley Air");
        QTest::newRow("Canadian, sent as typed") << "K1A 0B6" << three << "canada";
        QTest::newRow("Canadian without its space") << "k1a0b6" << three << "canada";
        QTest::newRow("ZIP") << "12345" << three << "usa";
        // Five digits pass the country check, so this code is posted; the empty result comes from
        // the answer, not from a refusal.
        QTest::newRow("no dealers near it") << "00000"
                                            << "no dealers"
                                            << "usa";
        QTest::newRow("four digits") << "1234"
                                     << "refused"
                                     << "";
        QTest::newRow("space before a ZIP") << " 12345"
                                            << "refused"
                                            << "";
        QTest::newRow("first letter D") << "D1A 0B6"
                                        << "refused"
                                        << "";
        // The space in a Canadian code may be missing, as in the second row, but not doubled.
        QTest::newRow("two spaces") << "K1A  0B6"
                                    << "refused"
                                    << "";
    }
    void codes()
    {
        QFETCH(QString, code);
        QFETCH(QString, country);
        // QTEST compares with the row's "outcome" column itself, which is why that column is not
        // fetched above.
        QTEST(search(code, DealerSearch::radiusChoices().first()), "outcome");
        const QString path = FakeCloud::dealerLocatorPath();
        if (country.isEmpty()) {
            // init() runs for each data row, so the count starts at zero and covers this row only.
            QCOMPARE(m_cloud->requestCount(QStringLiteral("POST"), path), 0);
            return;
        }
        const FakeCloudRequest request = m_cloud->lastRequest(QStringLiteral("POST"), path);
        QCOMPARE(request.formValue(QStringLiteral("strZip")), code);
        QCOMPARE(request.formValue(QStringLiteral("strCountry")), country);
        QCOMPARE(request.formValue(QStringLiteral("iSearchRadius")), QStringLiteral("10"));
    }

    void failures_data()
    {
        QTest::addColumn<FakeCloudFault>("fault");
        QTest::newRow("server error") << FakeCloudFault::status(500);
        QTest::newRow("not XML") << FakeCloudFault::garbage();
        QTest::newRow("empty answer") << FakeCloudFault::empty();
        // Status 200 and well-formed XML: only reading the answer can reveal this failure. A
        // missing count must not pass for a count of zero, which would give "no dealers".
        QTest::newRow("XML without a dealer count")
            << FakeCloudFault::status(200, "<Result><Dealers/></Result>");
    }
    void failures()
    {
        QFETCH(FakeCloudFault, fault);
        m_cloud->failOnce(QStringLiteral("POST"), FakeCloud::dealerLocatorPath(), fault);
        QCOMPARE(search(QStringLiteral("K1A 0B6"), 25), QStringLiteral("connection"));
    }
};

QTEST_GUILESS_MAIN(tst_DealerSearchCloud)
#include "tst_DealerSearchCloud.moc"
