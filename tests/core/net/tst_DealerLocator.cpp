/*
 * Runs the dealer search against a local scripted HTTP server and checks both directions: the form
 * that is posted and the event that each kind of answer leads to. Before each test the locator's
 * address is pointed at a fresh server. A test then scripts an answer, and the search() helper
 * turns one asynchronous lookup into a list of event types to compare.
 */
#include "BuildSettings.h"
#include "ScriptedHttpServer.h"
#include "Seams.h"
#include "net/MySolvaneDealerLocator.h"
#include "net/MySolvaneSession.h"

#include <QUrlQuery>
#include <QtTest>

using Mode = ScriptedHttpServer::Mode;

namespace {
// Content-Length is counted from the body, so answer(404, "<x/>") declares 4 bytes and then closes
// the connection.
QByteArray answer(int status, const QByteArray &body)
{
    return "HTTP/1.1 " + QByteArray::number(status) +
           " X\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
           body;
}
} // namespace

class tst_DealerLocator : public QObject {
    Q_OBJECT
    ScriptedHttpServer *m_server = nullptr;

    // Starts one lookup and waits up to 10 seconds for its first event. With no event the result
    // is an empty list, which fails the caller's comparison with a one-element list.
    QStringList search(MySolvaneDealerLocator &locator, const QString &zip, int radius,
                       const QString &country)
    {
        QStringList events;
        for (const QString &type : {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR})
            locator.addEventListener(type, nullptr, [&events](const MySolvaneEvent &e) { events << e.type; });
        locator.search(zip, radius, country);
        (void)QTest::qWaitFor([&] { return !events.isEmpty(); }, 10000);
        // The listeners hold a reference to the local list, so they have to be removed before it
        // goes out of scope.
        locator.removeEventListeners(nullptr);
        return events;
    }

private slots:
    void init()
    {
        Seams::reset();
        MySolvaneSession::resetForTests();
        m_server = new ScriptedHttpServer(this);
        QVERIFY(m_server->start());
        // Has to come after resetForTests(), which puts the address back to the build default, and
        // after start(), since the URL is taken from the running server.
        MySolvaneDealerLocator::setDealerLocatorUrl(
            m_server->baseUrl() + "/RDLWebServiceZEL/ResidentialDealerLocatorZEL.asmx/GetZELDealers");
    }
    void cleanup()
    {
        delete m_server;
        Seams::reset();
    }

    void defaultAddressIsTheBuildSetting()
    {
        MySolvaneSession::resetForTests();
        QCOMPARE(MySolvaneDealerLocator::dealerLocatorUrl(),
                 QString::fromUtf8(BuildSettings::defaultDealerLocatorUrl));
    }

    void sendsTheFormInOrder()
    {
        m_server->setResponse(answer(200, "<dealers count=\"0\"/>"));
        MySolvaneDealerLocator locator;
        // This zip contains form syntax. Encoded, its space, &, = and + become %20, %26, %3D and
        // %2B, so it stays one value and cannot add a second strZip field.
        QCOMPARE(
            search(locator, QStringLiteral("K1A 0B1&strZip=x+y"), 25, MySolvaneDealerLocator::COUNTRY_CA),
            QStringList{MySolvaneEvent::COMPLETE});
        const auto &request = m_server->requests().at(0);
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.target,
                 QByteArray("/RDLWebServiceZEL/ResidentialDealerLocatorZEL.asmx/GetZELDealers"));
        QVERIFY(!request.headers.contains("authorization"));
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        const QByteArray key =
            QUrl::toPercentEncoding(QString::fromUtf8(BuildSettings::dealerLocatorClientKey));
        QCOMPARE(request.body, "strClientKey=" + key +
                                   "&strSiteType=Consumer&strBrand=hn&strSearchType=proximity"
                                   "&strZip=K1A%200B1%26strZip%3Dx%2By&strCountry=canada&iSearchRadius=25"
                                   "&iDealerCount=0&strFilter=");
        QCOMPARE(locator.loaderData(), QStringLiteral("<dealers count=\"0\"/>"));
        QCOMPARE(locator.httpStatus(), 200);
    }

    void brandCodeAndDefaults()
    {
        m_server->setResponse(answer(200, "not xml at all"));
        // Two brand names share one code: urvo here and tolmek below both give tk, while the reset
        // state used by the form test gives hn.
        Seams::setBuildBrand(QStringLiteral("urvo"));
        MySolvaneDealerLocator locator;
        locator.search(QStringLiteral("12345"));
        QVERIFY(QTest::qWaitFor([&] { return !m_server->requests().isEmpty(); }, 10000));
        const QUrlQuery form(QString::fromLatin1(m_server->requests().at(0).body));
        QCOMPARE(form.queryItemValue("strBrand"), QStringLiteral("tk"));
        QCOMPARE(form.queryItemValue("iSearchRadius"), QStringLiteral("0"));
        QCOMPARE(form.queryItemValue("strCountry"), QStringLiteral("usa"));
        Seams::setBuildBrand(QStringLiteral("tolmek"));
        QCOMPARE(MySolvaneDealerLocator::brandCode(), QStringLiteral("tk"));
    }

    void outcomes_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("status");
        // The body has no say in the outcome: text that is neither XML nor closed JSON still
        // completes.
        QTest::newRow("200 anything")
            << answer(200, "{oops") << int(Mode::Respond) << MySolvaneEvent::COMPLETE << 200;
        QTest::newRow("301") << answer(301, "") << int(Mode::Respond) << MySolvaneEvent::COMPLETE << 301;
        QTest::newRow("404") << answer(404, "<x/>") << int(Mode::Respond) << MySolvaneEvent::ERROR << 404;
        QTest::newRow("500") << answer(500, "") << int(Mode::Respond) << MySolvaneEvent::ERROR << 500;
        // No status line ever arrives, so httpStatus() stays at 0.
        QTest::newRow("dropped") << QByteArray() << int(Mode::Drop) << MySolvaneEvent::ERROR << 0;
        QTest::newRow("idle timeout")
            << QByteArray() << int(Mode::RespondAndHang) << MySolvaneEvent::ERROR << 0;
    }
    void outcomes()
    {
        QFETCH(QByteArray, response);
        QFETCH(int, mode);
        QFETCH(QString, event);
        QFETCH(int, status);
        // Shortened so that the row where the server hangs ends by timeout well within the 10
        // seconds search() waits.
        Seams::setInterval(MySolvaneSession::TRANSFER_TIMEOUT_INTERVAL, 300);
        m_server->setResponse(response, Mode(mode));
        MySolvaneDealerLocator locator;
        QCOMPARE(search(locator, QStringLiteral("12345"), 10, MySolvaneDealerLocator::COUNTRY_US),
                 QStringList{event});
        QCOMPARE(locator.httpStatus(), status);
    }
};

QTEST_GUILESS_MAIN(tst_DealerLocator)
#include "tst_DealerLocator.moc"
