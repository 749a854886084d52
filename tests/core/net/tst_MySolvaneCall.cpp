/*
 * Checks a request object by itself and the form encoder that goes with it; no test here sends
 * anything over the network. Headers and arguments are set and read back, outcomes are handed
 * straight to handleResult() and handleError(), and listeners record what the call announces. Each
 * test builds its own call, so none depends on another's state.
 */
#include "data/MySolvaneData.h"
#include "delegates/MySolvaneCallDelegate.h"
#include "errors/MySolvaneErrorData.h"
#include "net/MySolvaneCall.h"
#include "net/MySolvaneSession.h"

#include <QtTest>
#include <cmath>

class tst_MySolvaneCall : public QObject {
    Q_OBJECT
private slots:
    void defaults()
    {
        MySolvaneCall call(QStringLiteral("http://127.0.0.1/x"));
        QCOMPARE(call.method(), QStringLiteral("GET"));
        QVERIFY(call.isOauth());
        QCOMPARE(call.HTTPStatus(), 0);
        QCOMPARE(call.etag(), QString(""));
        QVERIFY(!call.success() && !call.data() && !call.error() && call.args().isEmpty());
    }

    void setRequestHeaderReplacesExactNameOnly()
    {
        MySolvaneCall call(QStringLiteral("http://127.0.0.1/x"));
        call.setRequestHeader(QStringLiteral("If-Match"), QStringLiteral("\"1\""));
        call.setRequestHeader(QStringLiteral("Accept"), QStringLiteral("text/xml"));
        // Replaces the value where it stands, so If-Match keeps first place and the number 2 is
        // stored as text. The next line differs in case, so it adds a third entry instead.
        call.setRequestHeader(QStringLiteral("If-Match"), 2);
        call.setRequestHeader(QStringLiteral("if-match"), QStringLiteral("3"));
        const MySolvaneCall::Pairs expected = {{"If-Match", "2"}, {"Accept", "text/xml"}, {"if-match", "3"}};
        QCOMPARE(call.headers(), expected);
        call.clearRequestHeaders();
        QVERIFY(call.headers().isEmpty());
    }

    // NaN, an empty name, an empty string and an invalid QVariant are each dropped without an
    // error, while 0 is a real value and is kept as "0".
    void setRequestArgumentSkipsEmptyValues()
    {
        MySolvaneCall call(QStringLiteral("http://127.0.0.1/x"), QStringLiteral("POST"));
        call.setRequestArgument(QStringLiteral("nan"), std::nan(""));
        call.setRequestArgument(QString(), QStringLiteral("v"));
        call.setRequestArgument(QStringLiteral("empty"), QString(""));
        call.setRequestArgument(QStringLiteral("absent"), QVariant());
        call.setRequestArgument(QStringLiteral("zero"), 0);
        call.setRequestArgument(QStringLiteral("text"), QStringLiteral("a b"));
        const MySolvaneCall::Arguments expected = {{"zero", "0"}, {"text", "a b"}};
        QCOMPARE(call.args(), expected);
        call.clearRequestArguments();
        QVERIFY(call.args().isEmpty());
    }

    void outcomesAndTheirEvents()
    {
        auto call = MySolvaneCall::create(QStringLiteral("http://127.0.0.1/x"));
        const QDateTime date(QDate(1994, 11, 6), QTime(8, 49, 37), Qt::UTC);
        // Set before the result comes in: handleResult() passes this time on to the record, which
        // reports it as responseTimestamp().
        call->setTimestamp(date);
        QList<MySolvaneEvent> events;
        for (const QString &type : {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR})
            call->addEventListener(type, nullptr, [&](const MySolvaneEvent &e) { events << e; });

        auto record = std::make_shared<MySolvaneData>(QStringLiteral("<a/>"));
        call->handleResult(record);
        QVERIFY(call->success());
        QCOMPARE(call->data(), record);
        QCOMPARE(record->responseTimestamp(), date);
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].type, MySolvaneEvent::COMPLETE);
        QVERIFY(!events[0].call); // a "complete" carries no call: listeners take the source
        QCOMPARE(events[0].source, call.get());

        auto failure = std::make_shared<MySolvaneErrorData>();
        // A later error on the same call overrides the earlier success and adds a second event,
        // and this one does carry the call.
        call->handleError(failure);
        QVERIFY(!call->success());
        QCOMPARE(call->error(), failure);
        QCOMPARE(events.size(), 2);
        QCOMPARE(events[1].type, MySolvaneEvent::ERROR);
        QCOMPARE(events[1].call, call);
    }

    void delegateWithoutCallThrowsBeforeSending()
    {
        try {
            // The constructor itself has to throw; the next line runs only if it accepted the null
            // call.
            MySolvaneCallDelegate delegate(nullptr, MySolvaneSession::instance());
            QFAIL("no exception");
        } catch (const std::invalid_argument &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("No call defined."));
        }
    }

    // Text that is already XML-escaped is encoded once more: &amp; becomes %26amp%3B, so decoding
    // the form gives back &amp; and not a bare &.
    void formBodyEncodesEverything()
    {
        // "+" must not survive as a literal (a form reader would turn it into a space).
        QCOMPARE(MySolvaneCallDelegate::formBody({{"data", "<p>a+b &amp; c=d</p>"}}),
                 QByteArray("data=%3Cp%3Ea%2Bb%20%26amp%3B%20c%3Dd%3C%2Fp%3E"));
        // Given as b, a, the arguments come out in name order.
        QCOMPARE(MySolvaneCallDelegate::formBody({{"b", "2"}, {"a", "1"}}), QByteArray("a=1&b=2"));
    }
};

QTEST_GUILESS_MAIN(tst_MySolvaneCall)
#include "tst_MySolvaneCall.moc"
