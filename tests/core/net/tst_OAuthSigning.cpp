/*
 * Signs calls with OAuth 1.0 HMAC-SHA1 under a fixed clock and fixed random number, and compares
 * timestamp, nonce, signature and Authorization header with exact texts. Each signing test builds
 * a call, hands it to formatOauthCall, and reads back the values that this stores in the call. The
 * session is one shared instance holding the token and its secret, so both it and the seams are
 * reset before each test. Clock, random source and tokens must be set before formatOauthCall runs,
 * because its results depend on them.
 */
#include "BuildSettings.h"
#include "FakeClock.h"
#include "Seams.h"
#include "net/MySolvaneCall.h"
#include "net/MySolvaneSession.h"

#include <QtTest>

// Expected values were computed by hand (outside this code) from the signing rules for the
// build's default consumer key and secret.
class tst_OAuthSigning : public QObject {
    Q_OBJECT

    MySolvaneSession *session() { return MySolvaneSession::instance(); }

    // The body holds a plus sign, a space, an ampersand, angle brackets and slashes. All of these
    // change under percent-encoding, so the expected signature fails if the body enters the signed
    // text with the wrong escaping.
    static std::shared_ptr<MySolvaneCall> signInCall()
    {
        return MySolvaneCall::create(
            QStringLiteral("http://127.0.0.1:8080/users/authenticated"), QStringLiteral("POST"),
            {{QStringLiteral("data"),
              QStringLiteral("<credentials><username>ann@example.com</username><password>p+ "
                             "&lt;w</password></credentials>")}});
    }

private slots:
    void initTestCase()
    {
        // The contents are compared as QByteArray, not as pointers. A QSKIP in initTestCase skips
        // the whole class, so a build with another key or secret doesn't run urlEncode either,
        // though that test needs neither.
        if (QByteArray(BuildSettings::oauthConsumerKey) != "fake-consumer-key" ||
            QByteArray(BuildSettings::oauthConsumerSecret) != "fake-consumer-secret")
            QSKIP("expected signatures are for the default consumer key and secret");
    }

    // Runs before each test function and each data row. timestampsRiseStrictly expects a stamp
    // from 2024 right after a test that signs without a fake clock, which works only if the last
    // stamp has been forgotten in between.
    void init()
    {
        MySolvaneSession::resetForTests();
        Seams::reset();
    }

    void cleanup() { Seams::reset(); }

    void urlEncode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("unreserved stay") << "AZaz09-_.~"
                                         << "AZaz09-_.~";
        // A space becomes %20 and not a plus sign. The marks * ' ! ( ) are encoded too, although
        // some URL encoders leave them alone; a signature made with such an encoder would differ.
        QTest::newRow("reserved and space") << "a b+c&d=e/f?g#h*'!()"
                                            << "a%20b%2Bc%26d%3De%2Ff%3Fg%23h%2A%27%21%28%29";
        // Encoding works on UTF-8 bytes, not on characters: é gives the two bytes C3 A9 and € the
        // three bytes E2 82 AC.
        QTest::newRow("utf-8 bytes, upper-case hex") << QString::fromUtf8("é€") << "%C3%A9%E2%82%AC";
        // A percent sign is encoded like other reserved characters, so text that is already
        // encoded gets encoded a second time.
        QTest::newRow("percent itself") << "100%"
                                        << "100%25";
    }
    void urlEncode()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(MySolvaneSession::urlEncode(text), encoded);
    }

    // No token secret is set here, so the key is formed with the secret that the reset session
    // has. The token itself must be set before signing, as it is part of both the stored data and
    // the header.
    void signsSignInCallWithEmptyTokenSecret()
    {
        FakeClock clock(QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1710072000600), Qt::UTC));
        Seams::setRandom([] { return 0.4567; });
        session()->setOauthToken(QStringLiteral("ann@example.com"));
        auto call = signInCall();
        MySolvaneSession::formatOauthCall(*call);

        // Timestamp rounded (600 ms rounds up), nonce = timestamp + round(0.4567 * 1000).
        const MySolvaneCall::Pairs expectedData = {
            {"oauth_timestamp", "1710072001"},
            {"oauth_nonce", "1710072001457"},
            {"realm", "http://127.0.0.1:8080/users/authenticated"},
            {"oauth_consumer_key", "fake-consumer-key"},
            {"oauth_token", "ann@example.com"},
            {"oauth_version", "1.0"},
            {"oauth_signature_method", "HMAC-SHA1"},
            {"oauth_signature", "e/8H0MP8adytOXTwb/iOOOVKwmE="},
        };
        QCOMPARE(call->oauthData(), expectedData);
        // The call starts without headers, so signing adds exactly one.
        QCOMPARE(call->headers().size(), 1);
        // In the header the realm comes first and the other fields follow sorted by name, unlike
        // the order above. The / and = of the signature become %2F and %3D here, while oauthData
        // keeps the plain Base64 text; the @ of the token stays as it is.
        QCOMPARE(call->requestHeader(QStringLiteral("Authorization")),
                 QStringLiteral("OAuth realm=\"http://127.0.0.1:8080/users/authenticated\","
                                "oauth_consumer_key=\"fake-consumer-key\",oauth_nonce=\"1710072001457\","
                                "oauth_signature=\"e%2F8H0MP8adytOXTwb%2FiOOOVKwmE%3D\","
                                "oauth_signature_method=\"HMAC-SHA1\",oauth_timestamp=\"1710072001\","
                                "oauth_token=\"ann@example.com\",oauth_version=\"1.0\""));
    }

    // A fragment never goes out with the request, so it is no part of the signed URL either.
    void queryStaysInSignedUrlAndTokenSecretJoinsKey_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("query") << "http://127.0.0.1:8080/systems/1/status?since=5";
        QTest::newRow("query and fragment") << "http://127.0.0.1:8080/systems/1/status?since=5#top";
        QTest::newRow("empty fragment") << "http://127.0.0.1:8080/systems/1/status?since=5#";
    }
    // The token secret contains / and +, which percent-encoding changes, so the expected signature
    // also pins how the secret is written into the key. All three rows expect the same signature,
    // since their URLs are equal once the fragment is gone.
    void queryStaysInSignedUrlAndTokenSecretJoinsKey()
    {
        QFETCH(QString, url);
        FakeClock clock(QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1710072002400), Qt::UTC));
        Seams::setRandom([] { return 0.0; });
        session()->setOauthToken(QStringLiteral("ann@example.com"));
        session()->setOauthTokenSecret(QStringLiteral("tok3n/+"));
        auto call = MySolvaneCall::create(url);
        // The fragment is already dropped when the call is created, before any signing.
        QCOMPARE(call->requestUrl(), QStringLiteral("http://127.0.0.1:8080/systems/1/status?since=5"));
        MySolvaneSession::formatOauthCall(*call);
        // The nonce is the timestamp with the rounded random part put behind it as text:
        // 1710072002 and 0 give 17100720020. The zero isn't padded to three digits.
        QCOMPARE(call->oauthValue("oauth_nonce"), QStringLiteral("17100720020"));
        QCOMPARE(call->oauthValue("oauth_signature"), QStringLiteral("H/hqCWVDxsNUqQAgwo7BTyg8U08="));
        QVERIFY(call->requestHeader("Authorization")
                    .startsWith("OAuth realm=\"http://127.0.0.1:8080/systems/1/status?since=5\","));
    }

    // Two headers remain after two signings: If-Match, still in first place, and a single
    // Authorization. Appending instead of replacing would leave three.
    void signingTwiceReplacesTheHeader()
    {
        auto call = MySolvaneCall::create(QStringLiteral("http://127.0.0.1:1/x"));
        call->setRequestHeader(QStringLiteral("If-Match"), QStringLiteral("\"7\""));
        MySolvaneSession::formatOauthCall(*call);
        MySolvaneSession::formatOauthCall(*call);
        QCOMPARE(call->headers().size(), 2);
        QCOMPARE(call->headers().at(0).first, QStringLiteral("If-Match"));
        // The signature of a signed call is not among its own parameter texts.
        QCOMPARE(MySolvaneSession::generateSignature(*call), call->oauthValue("oauth_signature"));
    }

    // The clock stands still during the loop, so the rise from one stamp to the next comes from
    // the signing code and not from time passing.
    void timestampsRiseStrictly()
    {
        FakeClock clock(QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1710072000499), Qt::UTC));
        Seams::setRandom([] { return 0.9996; });
        QStringList stamps;
        QStringList nonces;
        for (int i = 0; i < 3; ++i) {
            auto call = MySolvaneCall::create(QStringLiteral("http://127.0.0.1:1/x"));
            MySolvaneSession::formatOauthCall(*call);
            stamps << call->oauthValue("oauth_timestamp");
            nonces << call->oauthValue("oauth_nonce");
        }
        // First call: the rounded clock (499 ms rounds down); then +1 a call within the second.
        QCOMPARE(stamps, QStringList({"1710072000", "1710072001", "1710072002"}));
        // 0.9996 * 1000 rounds up to 1000, so the random part can have four digits and the length
        // of a nonce isn't fixed.
        QCOMPARE(nonces.first(), QStringLiteral("17100720001000"));
        // Ten seconds in milliseconds. The clock then reads 1710072010.499, which is past the last
        // stamp 1710072002, so the rounded clock counts again and no increment is added.
        clock.advance(10000);
        auto later = MySolvaneCall::create(QStringLiteral("http://127.0.0.1:1/x"));
        MySolvaneSession::formatOauthCall(*later);
        QCOMPARE(later->oauthValue("oauth_timestamp"), QStringLiteral("1710072010"));
    }

    void parameterTextsSortByCodeUnit()
    {
        // "Zeta=1" sorts before "data=x" (upper case first): the hand-computed signature only
        // matches with that order.
        FakeClock clock(QDateTime::fromMSecsSinceEpoch(Q_INT64_C(1710072000600), Qt::UTC));
        Seams::setRandom([] { return 0.4567; });
        session()->setOauthToken(QStringLiteral("ann@example.com"));
        auto call = MySolvaneCall::create(QStringLiteral("http://127.0.0.1:8080/p"), QStringLiteral("POST"),
                                          {{QStringLiteral("data"), QStringLiteral("x")}});
        // The argument is added after the data pair, so the order in which pairs were put in can't
        // give the sorted order by chance. The number 1 is signed as the text "1".
        call->setRequestArgument(QStringLiteral("Zeta"), 1);
        MySolvaneSession::formatOauthCall(*call);
        QCOMPARE(call->oauthValue("oauth_signature"), QStringLiteral("WfUQ7t+nhRKgfjMEyBc/lDtBGDA="));
    }
};

// Runs with a QCoreApplication and so needs no display. The .moc include below is needed because
// the Q_OBJECT class is declared in this source file itself.
QTEST_GUILESS_MAIN(tst_OAuthSigning)
#include "tst_OAuthSigning.moc"
