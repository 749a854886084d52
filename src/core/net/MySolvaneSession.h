#pragma once

#include "events/MySolvaneEventDispatcher.h"

#include <QString>
#include <memory>
#include <optional>

class MySolvaneCall;
class MySolvaneCallDelegate;

// The application's one identity at the cloud REST service: its addresses, the signed-in user
// and the OAuth 1.0 (HMAC-SHA1) signing of every call. Dispatches "connect", "error" and
// "sessionError".
class MySolvaneSession final : public MySolvaneEventDispatcher {
    Q_OBJECT
public:
    // Idle timeout of every request, a named interval of Seams.
    inline static const QString TRANSFER_TIMEOUT_INTERVAL = QStringLiteral("transferTimeout");
    static constexpr int TRANSFER_TIMEOUT = 60000;

    static QString OAUTH_CONSUMER_KEY();
    static QString OAUTH_CONSUMER_SECRET();

    static MySolvaneSession *instance();

    // Service addresses, set by the model.
    static QString apiUrl();
    static void setApiUrl(const QString &url);
    static QString consumerUrl();
    static void setConsumerUrl(const QString &url);
    static QString forgotPasswordUrl();
    static void setForgotPasswordUrl(const QString &url);
    static QString desktopUpdateXmlUrl();
    static void setDesktopUpdateXmlUrl(const QString &url);

    // The last OAuth timestamp issued in this process, unset at start.
    static std::optional<qint64> lastTimestamp();

    // The user name: OAuth token, user of the credentials document and step of the user's paths.
    const QString &oauthToken() const { return m_oauthToken; }
    void setOauthToken(const QString &token) { m_oauthToken = token; }
    // The access token of the sign-in; non-empty means signed in.
    const QString &oauthTokenSecret() const { return m_oauthTokenSecret; }
    void setOauthTokenSecret(const QString &secret) { m_oauthTokenSecret = secret; }
    const QString &userPassword() const { return m_userPassword; }

    // Sends the call (signed when isOauth is set); listen to the call for its outcome. The
    // delegate deletes itself after the outcome.
    MySolvaneCallDelegate *post(std::shared_ptr<MySolvaneCall> call);

    static void formatOauthCall(MySolvaneCall &call);
    static QString generateSignature(const MySolvaneCall &call);
    // RFC 3986 percent-encoding of the UTF-8 bytes: only A-Z a-z 0-9 - _ . ~ stay.
    static QString urlEncode(const QString &text);

    // A user name goes unencoded into the quoted Authorization header and a password into an
    // XML document: control characters, '"' and '\' in the name and control characters in the
    // password are refused.
    static bool isValidUserName(const QString &userName);
    static bool isValidPassword(const QString &password);

    void initDesktopSession(const QString &userName, const QString &password);
    void logout();
    void refreshSession();
    void initWebSession(const QString &token, const QString &tokenSecret);

    // Whether a failed sign-in call means the service refused the credentials (an error
    // document, no access token, 401 or 403), as opposed to a transport failure, a malformed
    // answer or another status.
    static bool isCredentialRejection(const MySolvaneCall &call);

    // Clears the user, the token, the addresses and the timestamp sequence. Test support only.
    static void resetForTests();

private:
    MySolvaneSession();

    QString m_oauthToken;
    QString m_oauthTokenSecret;
    QString m_userPassword;
};
