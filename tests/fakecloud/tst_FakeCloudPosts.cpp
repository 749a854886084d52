/*
 * Sends posts to a local fake service through the program's own call and session classes and
 * judges the HTTP status that comes back. Each test gets a fresh fake, which init() starts and
 * signs in to and cleanup() deletes. The tests share post(), which turns the asynchronous call
 * into a plain status by running the event loop until the call reports an end.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "TestSupport.h"
#include "net/MySolvaneCall.h"
#include "net/MySolvaneSession.h"

#include <QElapsedTimer>
#include <QtTest>

// The fake's configuration post refuses a document that is not namespace-well-formed, and its
// answer delay slows every answer.
class tst_FakeCloudPosts : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;

    // Gives -1 if no event comes within ten seconds, a value that no HTTP status can have.
    int post(const QString &path, const QString &data)
    {
        auto call = MySolvaneCall::create(m_cloud->baseUrl() + path, QStringLiteral("POST"));
        call->setRequestArgument(QStringLiteral("data"), data);
        bool done = false;
        // Both outcomes end the wait, so a refused document gives its status and not a timeout.
        for (const QString &type : {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR})
            call->addEventListener(type, m_cloud, [&done](const MySolvaneEvent &) { done = true; });
        MySolvaneSession::instance()->post(call);
        if (!QTest::qWaitFor([&done] { return done; }, 10000))
            return -1;
        return call->HTTPStatus();
    }

private slots:
    void init()
    {
        TestSupport::resetModel();
        m_cloud = new FakeCloud(this);
        QVERIFY(m_cloud->start());
        ModelEvents::signInTo(*m_cloud);
    }
    void cleanup() { delete m_cloud; }

    void configPostNeedsBoundPrefixes_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("status");
        QTest::newRow("declared")
            << "<config xmlns:atom=\"http://www.w3.org/2005/Atom\"><atom:link/><mode>off</mode></config>"
            << 200;
        QTest::newRow("unbound element prefix") << "<config><atom:link/><mode>off</mode></config>" << 400;
        QTest::newRow("unbound attribute prefix") << "<config><mode x:y=\"1\">off</mode></config>" << 400;
        // Binds the prefix on the element that uses it, so the declaration need not be on the
        // root.
        QTest::newRow("declared below the root")
            << "<config><atom:link xmlns:atom=\"urn:a\"/></config>" << 200;
    }
    void configPostNeedsBoundPrefixes()
    {
        QFETCH(QString, data);
        QTEST(post(FakeCloudScenario::configPath("1001"), data), "status");
    }

    void answerDelay()
    {
        m_cloud->setAnswerDelay(150);
        QElapsedTimer timer;
        // Started before the post to cover the whole exchange. The limit is a lower one only,
        // since a busy machine may take longer.
        timer.start();
        QCOMPARE(post(FakeCloudScenario::utilityEventPath("1001"), QStringLiteral("<utility_event/>")), 200);
        QVERIFY(timer.elapsed() >= 150);
    }
};

QTEST_GUILESS_MAIN(tst_FakeCloudPosts)
#include "tst_FakeCloudPosts.moc"
