/*
 * Keeps the signed-in identity and the service addresses, and signs calls with OAuth 1.0. A
 * sign-in stores the user name, posts the credentials and takes the access token from the answer
 * as the token secret, which later signatures use as half of their key. post() ties a call to this
 * session and hands it to a delegate; formatOauthCall() then builds the OAuth pairs, has
 * generateSignature() sign them and writes the Authorization header. The addresses and the last
 * timestamp are shared by the whole process, while the user and secrets belong to the session
 * object.
 */
#include "net/MySolvaneSession.h"

#include "BuildSettings.h"
#include "Seams.h"
#include "data/MySolvaneData.h"
#include "delegates/MySolvaneCallDelegate.h"
#include "errors/MySolvaneErrorData.h"
#include "net/MySolvaneCall.h"
#include "net/MySolvaneDealerLocator.h"
#include "utils/UriUtil.h"
#include "xml/XmlUtil.h"

#include <QMessageAuthenticationCode>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {
QString g_apiUrl;
QString g_consumerUrl;
QString g_forgotPasswordUrl;
QString g_desktopUpdateXmlUrl;
// Empty until the first call is signed; afterwards the lower bound for the next timestamp.
std::optional<qint64> g_lastTimestamp;

bool hasControlCharacter(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString quoted(const QString &name, const QString &value)
{
    return name + QStringLiteral("=\"") + value + QLatin1Char('"');
}
} // namespace

MySolvaneSession::MySolvaneSession() = default;

QString MySolvaneSession::OAUTH_CONSUMER_KEY()
{
    return QString::fromUtf8(BuildSettings::oauthConsumerKey);
}

QString MySolvaneSession::OAUTH_CONSUMER_SECRET()
{
    return QString::fromUtf8(BuildSettings::oauthConsumerSecret);
}

MySolvaneSession *MySolvaneSession::instance()
{
    // Created on first use and never deleted, so the pointer stays valid until the process ends.
    static MySolvaneSession *session = new MySolvaneSession();
    return session;
}

QString MySolvaneSession::apiUrl()
{
    return g_apiUrl;
}

void MySolvaneSession::setApiUrl(const QString &url)
{
    g_apiUrl = url;
}

QString MySolvaneSession::consumerUrl()
{
    return g_consumerUrl;
}

void MySolvaneSession::setConsumerUrl(const QString &url)
{
    g_consumerUrl = url;
}

QString MySolvaneSession::forgotPasswordUrl()
{
    return g_forgotPasswordUrl;
}

void MySolvaneSession::setForgotPasswordUrl(const QString &url)
{
    g_forgotPasswordUrl = url;
}

QString MySolvaneSession::desktopUpdateXmlUrl()
{
    return g_desktopUpdateXmlUrl;
}

void MySolvaneSession::setDesktopUpdateXmlUrl(const QString &url)
{
    g_desktopUpdateXmlUrl = url;
}

std::optional<qint64> MySolvaneSession::lastTimestamp()
{
    return g_lastTimestamp;
}

MySolvaneCallDelegate *MySolvaneSession::post(std::shared_ptr<MySolvaneCall> call)
{
    // Signing takes the token and secret from the call's session, so it must be set before the
    // delegate gets the call.
    if (call)
        call->setSession(this);
    return new MySolvaneCallDelegate(std::move(call), this);
}

QString MySolvaneSession::urlEncode(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

void MySolvaneSession::formatOauthCall(MySolvaneCall &call)
{
    // generateSignature() picks the session by the same rule, so the token in the header and the
    // secret in the key belong together.
    const MySolvaneSession *session = call.session() ? call.session() : instance();

    // Rounded, not truncated; strictly rising within the process.
    qint64 timestamp = qint64(std::floor(double(Seams::now().toMSecsSinceEpoch()) / 1000.0 + 0.5));
    // At 5500 ms the rounded second is 6. Another call at the same moment would get 6 again and is
    // moved to 7, and a clock set back also continues from the last value.
    if (g_lastTimestamp && timestamp <= *g_lastTimestamp)
        timestamp = *g_lastTimestamp + 1;
    g_lastTimestamp = timestamp;
    const QString timestampText = QString::number(timestamp);
    const qint64 random = qint64(std::floor(Seams::random() * 1000.0 + 0.5));
    const QString url = call.requestUrl();

    MySolvaneCall::Pairs data;
    data.append({QStringLiteral("oauth_timestamp"), timestampText});
    // The nonce is the timestamp followed by a number from the random source: timestamp 6 and a
    // random value of 0.25 give "6250".
    data.append({QStringLiteral("oauth_nonce"), timestampText + QString::number(random)});
    data.append({QStringLiteral("realm"), url});
    data.append({QStringLiteral("oauth_consumer_key"), OAUTH_CONSUMER_KEY()});
    data.append({QStringLiteral("oauth_token"), session->oauthToken()});
    data.append({QStringLiteral("oauth_version"), QStringLiteral("1.0")});
    data.append({QStringLiteral("oauth_signature_method"), QStringLiteral("HMAC-SHA1")});
    // generateSignature() reads the pairs from the call, so they are stored once without the
    // signature for it to work on and stored again below with the signature added.
    call.setOauthData(data);
    const QString signature = generateSignature(call);
    data.append({QStringLiteral("oauth_signature"), signature});
    call.setOauthData(data);

    const QStringList parts = {
        quoted(QStringLiteral("realm"), url),
        quoted(QStringLiteral("oauth_consumer_key"), call.oauthValue(QStringLiteral("oauth_consumer_key"))),
        quoted(QStringLiteral("oauth_nonce"), call.oauthValue(QStringLiteral("oauth_nonce"))),
        quoted(QStringLiteral("oauth_signature"), urlEncode(signature)),
        quoted(QStringLiteral("oauth_signature_method"), QStringLiteral("HMAC-SHA1")),
        quoted(QStringLiteral("oauth_timestamp"), timestampText),
        quoted(QStringLiteral("oauth_token"), session->oauthToken()),
        quoted(QStringLiteral("oauth_version"), QStringLiteral("1.0")),
    };
    call.setRequestHeader(QStringLiteral("Authorization"),
                          QStringLiteral("OAuth ") + parts.join(QLatin1Char(',')));
}

QString MySolvaneSession::generateSignature(const MySolvaneCall &call)
{
    const MySolvaneSession *session = call.session() ? call.session() : instance();

    QStringList texts;
    for (const auto &pair : call.oauthData()) {
        // The realm is not part of an OAuth signature, and a signature cannot cover itself.
        // Skipping both also means that signing the finished call again gives the same result.
        if (pair.first == QLatin1String("realm") || pair.first == QLatin1String("oauth_signature"))
            continue;
        texts << pair.first + QLatin1Char('=') + urlEncode(pair.second);
    }
    for (auto it = call.args().cbegin(); it != call.args().cend(); ++it)
        texts << it.key() + QLatin1Char('=') + urlEncode(it.value());
    // Arguments and OAuth pairs are sorted together as whole texts, because the service has to
    // rebuild the same string. Arguments b=2 and a=1 come out as a=1, b=2, followed by the oauth_
    // entries.
    std::sort(texts.begin(), texts.end());

    // Values are encoded twice on purpose: "a b" is a%20b in its pair and a%2520b in the base
    // string. The two '&' between method, URL and parameters stay bare.
    const QString base = urlEncode(call.method()) + QLatin1Char('&') + urlEncode(call.requestUrl()) +
                         QLatin1Char('&') + urlEncode(texts.join(QLatin1Char('&')));
    // The '&' is there even when the token secret is empty, as in a first sign-in, where the key
    // is the encoded consumer secret followed by '&'.
    const QString key =
        urlEncode(OAUTH_CONSUMER_SECRET()) + QLatin1Char('&') + urlEncode(session->oauthTokenSecret());
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(base.toUtf8(), key.toUtf8(), QCryptographicHash::Sha1).toBase64());
}

bool MySolvaneSession::isValidUserName(const QString &userName)
{
    return !userName.isEmpty() && !hasControlCharacter(userName) && !userName.contains(QLatin1Char('"')) &&
           !userName.contains(QLatin1Char('\\'));
}

bool MySolvaneSession::isValidPassword(const QString &password)
{
    return !password.isEmpty() && !hasControlCharacter(password);
}

void MySolvaneSession::initDesktopSession(const QString &userName, const QString &password)
{
    // Refused input is reported before anything is stored or sent, so an earlier user and token
    // secret stay as they were.
    if (!isValidUserName(userName) || !isValidPassword(password)) {
        dispatchEvent(MySolvaneEvent(MySolvaneEvent::SESSION_ERROR));
        return;
    }
    // The name is stored before the post because the call is signed with it as the OAuth token.
    m_oauthToken = userName;
    m_userPassword = password;

    pugi::xml_document document;
    // The node is only a handle into the document, so the text has to be made while the document
    // exists. It travels as the argument "data" and is therefore covered by the signature.
    pugi::xml_node credentials = document.append_child("credentials");
    credentials.append_child("username").text().set(XmlUtil::utf8(userName).c_str());
    credentials.append_child("password").text().set(XmlUtil::utf8(password).c_str());

    auto call = MySolvaneCall::create(UriUtil::build(apiUrl(), {QStringLiteral("/users/authenticated")}),
                                      QStringLiteral("POST"),
                                      {{QStringLiteral("data"), XmlUtil::toString(credentials)}});
    // Each listener has to remove both, but the second id is not known when the first listener is
    // made, so the two share one pair. They hold the call as a raw pointer, since a shared_ptr
    // inside the call's own listener would keep the call alive in a cycle.
    auto ids = std::make_shared<std::pair<ListenerId, ListenerId>>();
    MySolvaneCall *raw = call.get();
    ids->first =
        call->addEventListener(MySolvaneEvent::COMPLETE, this, [this, raw, ids](const MySolvaneEvent &) {
            raw->removeEventListener(ids->first);
            raw->removeEventListener(ids->second);
            const auto data = raw->data();
            m_oauthTokenSecret =
                data ? XmlUtil::childText(data->root(), QStringLiteral("accessToken")) : QString();
            if (!m_oauthTokenSecret.isEmpty())
                dispatchEvent(MySolvaneEvent(MySolvaneEvent::CONNECT));
            else
                dispatchEvent(MySolvaneEvent(MySolvaneEvent::ERROR, raw->shared_from_this()));
        });
    ids->second =
        call->addEventListener(MySolvaneEvent::ERROR, this, [this, raw, ids](const MySolvaneEvent &e) {
            raw->removeEventListener(ids->first);
            raw->removeEventListener(ids->second);
            // A failed sign-in leaves the session signed out.
            m_oauthTokenSecret.clear();
            dispatchEvent(e);
        });
    post(call);
}

void MySolvaneSession::logout()
{
    auto call = MySolvaneCall::create(UriUtil::build(apiUrl(), {QStringLiteral("/users/authenticated"),
                                                                UriUtil::encodePathSegment(m_oauthToken)}),
                                      QStringLiteral("DELETE"));
    post(call);
    // Cleared after the post, since signing reads the secret from the session. No listener is
    // attached, so the user is signed out here whatever the service answers; the user name stays.
    m_oauthTokenSecret.clear();
}

void MySolvaneSession::refreshSession()
{
    auto call = MySolvaneCall::create(
        UriUtil::build(apiUrl(), {QStringLiteral("/users"), UriUtil::encodePathSegment(m_oauthToken)}));
    auto ids = std::make_shared<std::pair<ListenerId, ListenerId>>();
    MySolvaneCall *raw = call.get();
    ids->first =
        call->addEventListener(MySolvaneEvent::COMPLETE, this, [this, raw, ids](const MySolvaneEvent &) {
            raw->removeEventListener(ids->first);
            raw->removeEventListener(ids->second);
            // Only the fact of a signed answer matters: the record is not read and the existing
            // token secret is kept. An error signs the user out.
            dispatchEvent(MySolvaneEvent(MySolvaneEvent::CONNECT));
        });
    ids->second =
        call->addEventListener(MySolvaneEvent::ERROR, this, [this, raw, ids](const MySolvaneEvent &e) {
            raw->removeEventListener(ids->first);
            raw->removeEventListener(ids->second);
            m_oauthTokenSecret.clear();
            dispatchEvent(e);
        });
    post(call);
}

void MySolvaneSession::initWebSession(const QString &token, const QString &tokenSecret)
{
    // The platform has no cross-domain policy files to announce.
    if (token.isEmpty() || tokenSecret.isEmpty()) {
        dispatchEvent(MySolvaneEvent(MySolvaneEvent::SESSION_ERROR));
        return;
    }
    m_oauthToken = token;
    // No request is made here: the given pair is taken as it is and "connect" goes out before this
    // method returns.
    m_oauthTokenSecret = tokenSecret;
    dispatchEvent(MySolvaneEvent(MySolvaneEvent::CONNECT));
}

bool MySolvaneSession::isCredentialRejection(const MySolvaneCall &call)
{
    const auto error = call.error();
    if (call.success())
        return !error; // answered, but without an access token
    // An error whose code differs from the HTTP status did not come from the service's refusal. A
    // 401 with code 401 passes this test and is a rejection; a 500 with code 500 passes it too but
    // ends as false below.
    if (!error || error->code() != call.HTTPStatus())
        return false; // a transport failure carries its own code
    const int status = call.HTTPStatus();
    if (status == 401 || status == 403)
        return true;
    // An error document below 400; a body that did not parse is not a refusal.
    return status > 0 && status < 400 && error->xml() && error->root();
}

void MySolvaneSession::resetForTests()
{
    MySolvaneSession *session = instance();
    session->m_oauthToken.clear();
    session->m_oauthTokenSecret.clear();
    session->m_userPassword.clear();
    g_apiUrl.clear();
    g_consumerUrl.clear();
    g_forgotPasswordUrl.clear();
    g_desktopUpdateXmlUrl.clear();
    g_lastTimestamp.reset();
    // The dealer address goes back to its build default, whereas the other addresses become empty.
    MySolvaneDealerLocator::setDealerLocatorUrl(MySolvaneDealerLocator::defaultDealerLocatorUrl());
}
