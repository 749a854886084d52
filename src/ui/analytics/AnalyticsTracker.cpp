/*
 * Reports screen changes as HTTP GET requests whose query describes the screen. init() picks the
 * tracking id and makes a tracker, whose constructor takes over g_current and listens to the
 * navigator. From then on both the navigator's signal and trackView() end in sendHit(), which
 * gathers the variables, merges in the screen's own parameters and sends the request without
 * waiting. trackView() therefore needs a tracker made before it is called.
 */
#include "AnalyticsTracker.h"

#include "BuildSettings.h"
#include "DeviceInfo.h"
#include "NavigatorScreen.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "analytics/AndroidDeviceStats.h"
#include "analytics/IAnalyticsView.h"
#include "data/Model.h"
#include "data/PlainStore.h"
#include "net/MySolvaneSession.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUuid>
#include <limits>
#include <stdexcept>

namespace {
// Becomes null by itself when the tracker is destroyed, for instance together with the navigator
// that owns it.
QPointer<AnalyticsTracker> g_current;

QString encode(const QString &text)
{
    // Encodes "&" and "=" too, as %26 and %3D, so a value holding them cannot split the query into
    // extra pairs.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// Sets a variable, replacing one of the same name where it stands.
void setVariable(QList<QPair<QString, QString>> &variables, const QString &name, const QString &value)
{
    for (auto &variable : variables) {
        if (variable.first == name) {
            variable.second = value;
            return;
        }
    }
    variables.append({name, value});
}

// "views::" and the class name without any namespace of its own.
QString qualifiedViewName(const QObject *view)
{
    QString name = QString::fromLatin1(view->metaObject()->className());
    // Searching from the end drops nested namespaces as well: "a::b::Home" becomes "views::Home".
    // A class without Q_OBJECT reports the name of its nearest base that has it.
    const qsizetype separator = name.lastIndexOf(QStringLiteral("::"));
    if (separator >= 0)
        name = name.mid(separator + 2);
    return QStringLiteral("views::") + name;
}
} // namespace

QString AnalyticsTracker::PROD_TRACKING_ID()
{
    const QString brand = Seams::buildBrand();
    if (brand == Model::BRAND_HALVERN)
        return QString::fromUtf8(BuildSettings::analyticsTrackingId);
    if (brand == Model::BRAND_TOLMEK)
        return QString::fromUtf8(BuildSettings::analyticsTrackingIdTolmek);
    return QString();
}

QString AnalyticsTracker::STAGING_TRACKING_ID()
{
    const QString brand = Seams::buildBrand();
    if (brand == Model::BRAND_HALVERN)
        return QString::fromUtf8(BuildSettings::analyticsStagingTrackingId);
    if (brand == Model::BRAND_TOLMEK)
        return QString::fromUtf8(BuildSettings::analyticsStagingTrackingIdTolmek);
    return QString::fromUtf8(BuildSettings::analyticsStagingTrackingIdUrvo);
}

QString AnalyticsTracker::TRACKING_URL()
{
    return Seams::analyticsCollectorUrl();
}

QString AnalyticsTracker::appNameForBrand(const QString &brand)
{
    if (brand == Model::BRAND_HALVERN)
        return QStringLiteral("MySolvaneTouch");
    if (brand == Model::BRAND_TOLMEK)
        return QStringLiteral("MyFenwrayVextor");
    return QStringLiteral("Urvo Comfort");
}

AnalyticsTracker *AnalyticsTracker::init(ViewNavigator *navigator)
{
    // The whole text must match apart from letter case, so an address that differs by just a
    // trailing slash selects the staging id.
    const bool production = MySolvaneSession::apiUrl().compare(
                                QString::fromUtf8(BuildSettings::productionApiUrl), Qt::CaseInsensitive) == 0;
    const QString trackingId = production ? PROD_TRACKING_ID() : STAGING_TRACKING_ID();
    return new AnalyticsTracker(TRACKING_URL(), trackingId, getClientId(), navigator);
}

AnalyticsTracker *AnalyticsTracker::instance()
{
    return g_current;
}

AnalyticsTracker::AnalyticsTracker(const QString &trackingUrl, const QString &trackingId,
                                   const QString &clientId, ViewNavigator *navigator)
    : QObject(navigator), m_trackingUrl(trackingUrl), m_navigator(navigator), m_trackingId(trackingId),
      m_clientId(clientId)
{
    // deleteLater() leaves the old tracker connected until the event loop deletes it;
    // viewChangeCompleteHandler() compares itself with g_current so that it stays silent
    // meanwhile.
    if (g_current)
        g_current->deleteLater(); // its listener goes with it
    g_current = this;

    m_appName = appNameForBrand(Seams::buildBrand());
    const QSize resolution = DeviceInfo::screenResolution();
    m_screenResolution = QStringLiteral("%1x%2").arg(resolution.width()).arg(resolution.height());
    m_userLanguage = Seams::preferredLanguages().value(0);

    if (navigator)
        connect(navigator, &ViewNavigator::viewChangeComplete, this,
                &AnalyticsTracker::viewChangeCompleteHandler);
}

AnalyticsTracker::~AnalyticsTracker()
{
    // A replaced tracker dies after its successor has taken over, so it must leave the successor's
    // pointer alone.
    if (g_current == this)
        g_current = nullptr;
}

ViewNavigator *AnalyticsTracker::navigator() const
{
    return m_navigator;
}

QString AnalyticsTracker::getClientId()
{
    QString id = PlainStore::value(CLIENT_ID_KEY);
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
        PlainStore::setValue(CLIENT_ID_KEY, id);
    }
    return id;
}

void AnalyticsTracker::trackView(NavigatorScreen *view, const std::optional<AnalyticsViewData> &data)
{
    if (!g_current)
        throw std::logic_error("You must first initialize the singleton by calling AnalyticsTracker.init()");
    if (!view)
        throw std::invalid_argument("View cannot be null.");
    g_current->sendHit(view, data);
}

void AnalyticsTracker::viewChangeCompleteHandler()
{
    if (g_current != this || !m_navigator)
        return;
    // activeView() is null when another listener has already changed the stack again; that change
    // brings its own signal once its screen is built.
    if (NavigatorScreen *view = m_navigator->activeView())
        sendHit(view, std::nullopt);
}

QString AnalyticsTracker::userAgent()
{
    if (!AndroidDeviceStats::hasData())
        return QString();
    QString language = Seams::preferredLanguages().value(0);
    if (language.isEmpty())
        language = QLocale::system().name();
    // The arg() call with several texts fills all places in one pass, so a "%1" inside a device
    // property is not taken for a place.
    return QStringLiteral("GoogleAnalytics/3.02 (Linux; U; Android %1; %2; %3 Build/%4)")
        .arg(AndroidDeviceStats::osVersion(), language, AndroidDeviceStats::productModel(),
             AndroidDeviceStats::osBuild());
}

void AnalyticsTracker::sendHit(NavigatorScreen *view, const std::optional<AnalyticsViewData> &given)
{
    std::optional<AnalyticsViewData> data = given;
    if (!data) {
        // NavigatorScreen need not derive from IAnalyticsView, so the cast looks at the actual
        // object and gives null for a screen that does not describe itself.
        if (const auto *described = dynamic_cast<const IAnalyticsView *>(view))
            data = described->getAnalyticsData();
    }
    if (!data)
        return;

    QList<QPair<QString, QString>> variables = {
        {QStringLiteral("v"), QStringLiteral("1")}, {QStringLiteral("t"), QStringLiteral("appview")},
        {QStringLiteral("tid"), m_trackingId},      {QStringLiteral("an"), m_appName},
        {QStringLiteral("av"), Model::VERSION},     {QStringLiteral("sr"), m_screenResolution},
        {QStringLiteral("ul"), m_userLanguage},     {QStringLiteral("cid"), m_clientId},
        {QStringLiteral("cd"), data->title()},      {QStringLiteral("dp"), qualifiedViewName(view)},
    };
    const QVariantMap parameters = data->parameters();
    // A parameter named like a variable above, say "cd", replaces its value in place; the others
    // are appended in key order.
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        setVariable(variables, it.key(), it.value().toString());
    // Set after the screen's parameters, so a parameter named "ht" or "z" cannot override these
    // two.
    setVariable(variables, QStringLiteral("ht"), QString::number(Seams::now().toMSecsSinceEpoch()));
    // Seventeen significant digits keep different doubles different as text. A random value of 0.5
    // would give 8.9884656743115785e+307, whose plus sign encode() turns into %2B.
    setVariable(variables, QStringLiteral("z"),
                QString::number(Seams::random() * std::numeric_limits<double>::max(), 'g', 17));

    QStringList pairs;
    for (const auto &variable : variables)
        pairs.append(encode(variable.first) + QLatin1Char('=') + encode(variable.second));
    QUrl url(m_trackingUrl);
    if (!url.isValid() || url.isRelative())
        return;
    // The pairs are already percent-encoded, and StrictMode takes them as they stand. Any query
    // the collector address had is replaced.
    url.setQuery(pairs.join(QLatin1Char('&')), QUrl::StrictMode);

    QNetworkRequest request(url);
    const QString agent = userAgent();
    if (!agent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, agent);
    // The clean-up connection below has the reply itself as receiver, not the tracker, so a reply
    // is still deleted when its tracker goes first.
    QNetworkReply *reply = Seams::networkAccessManager()->get(request);
    // The answer is not read; a failure is ignored.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}
