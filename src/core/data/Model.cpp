#include "data/Model.h"

#include "BuildSettings.h"
#include "Seams.h"
#include "StatusCache.h"
#include "data/KeychainStore.h"
#include "data/ModelOperations.h"
#include "data/MySolvaneData.h"
#include "data/PlainStore.h"
#include "net/MySolvaneDealerLocator.h"
#include "net/MySolvaneSession.h"
#include "utils/UriUtil.h"
#include "xml/XmlUtil.h"

#include <QCoreApplication>
#include <QPointer>
#include <stdexcept>

namespace {
// Bindable state lives here so that every write goes through its setter.
std::shared_ptr<MySolvaneData> g_locationsData;
std::shared_ptr<MySolvaneSystemData> g_systemData;
std::shared_ptr<MySolvaneSystemStatusData> g_systemStatusData;
std::shared_ptr<MySolvaneWeatherData> g_weatherData;
bool g_demoMode = false;
bool g_isTablet = false;
bool g_displaysContentBorder = false;
int g_bottomSafeArea = 15;
quint32 g_brandColor = 0;
int g_locationIndex = 0;
int g_systemIndex = 0;
int g_zoneIndex = 1;
int g_scheduleDayIndex = 0;
QString g_zoneActivity;

QPointer<KeychainStore> g_keychain;
bool g_storesOpen = false;
constexpr int QUIT_WRITE_TIMEOUT_MS = 5000;

const QStringList &knownKeys()
{
    static const QStringList keys = {
        Model::LOCAL_STORAGE_USERNAME,     Model::LOCAL_STORAGE_PASSWORD,
        Model::LOCAL_STORAGE_REMEMBER,     Model::LOCAL_STORAGE_API_URL,
        Model::LOCAL_STORAGE_CONSUMER_URL, Model::LOCAL_STORAGE_DEALER_LOCATOR_URL};
    return keys;
}

// Learns once whether the keychain works and reads the known keys into memory. Runs from
// init, before any screen exists; later calls find it done.
void openStores()
{
    if (g_storesOpen)
        return;
    g_storesOpen = true;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    auto *store = new KeychainStore(app);
    store->open(knownKeys());
    g_keychain = store;
    // Writes still queued when the event loop ends would be lost.
    QObject::connect(app, &QCoreApplication::aboutToQuit, store,
                     [store] { store->waitForWrites(QUIT_WRITE_TIMEOUT_MS); });
}

KeychainStore *encryptedStore()
{
    openStores();
    return g_keychain && g_keychain->isAvailable() ? g_keychain.data() : nullptr;
}

template <typename T> void setBindable(T &field, const T &value, const char *name)
{
    if (field == value)
        return;
    const T old = field;
    field = value;
    Model::staticEventDispatcher()->notifyPropertyChange(QString::fromLatin1(name), QVariant::fromValue(old),
                                                         QVariant::fromValue(value));
}

// Selection setters: the event carries the value as given, the field holds it after the rule.
void setSelection(int &field, int given, int stored, const char *name)
{
    if (field == given)
        return;
    const int old = field;
    field = stored;
    Model::staticEventDispatcher()->notifyPropertyChange(QString::fromLatin1(name), old, given);
}

std::vector<pugi::xml_node> locationElements()
{
    if (!g_locationsData)
        return {};
    return XmlUtil::children(g_locationsData->root(), QStringLiteral("location"));
}

// Scheme, "//" and authority of an address; empty when UriUtil::build refuses it.
QString origin(const QString &address)
{
    try {
        return UriUtil::build(address, {});
    } catch (const std::invalid_argument &) {
        return QString();
    }
}
} // namespace

Model::Model() : MySolvaneEventDispatcher(nullptr) {}

Model *Model::instance()
{
    static Model *model = new Model();
    return model;
}

MySolvaneEventDispatcher *Model::staticEventDispatcher()
{
    static MySolvaneEventDispatcher *dispatcher = new MySolvaneEventDispatcher();
    return dispatcher;
}

// ---- Bindable records ----

std::shared_ptr<MySolvaneData> Model::locationsData()
{
    return g_locationsData;
}

void Model::setLocationsData(const std::shared_ptr<MySolvaneData> &data)
{
    setBindable(g_locationsData, data, "locationsData");
}

std::shared_ptr<MySolvaneSystemData> Model::systemData()
{
    return g_systemData;
}

void Model::setSystemData(const std::shared_ptr<MySolvaneSystemData> &data)
{
    setBindable(g_systemData, data, "systemData");
}

std::shared_ptr<MySolvaneSystemStatusData> Model::systemStatusData()
{
    return g_systemStatusData;
}

void Model::setSystemStatusData(const std::shared_ptr<MySolvaneSystemStatusData> &data)
{
    setBindable(g_systemStatusData, data, "systemStatusData");
}

std::shared_ptr<MySolvaneWeatherData> Model::weatherData()
{
    return g_weatherData;
}

void Model::setWeatherData(const std::shared_ptr<MySolvaneWeatherData> &data)
{
    setBindable(g_weatherData, data, "weatherData");
}

// ---- Bindable flags and settings ----

bool Model::demoMode()
{
    return g_demoMode;
}

void Model::setDemoMode(bool value)
{
    setBindable(g_demoMode, value, "demoMode");
}

bool Model::isTablet()
{
    return g_isTablet;
}

void Model::setIsTablet(bool value)
{
    setBindable(g_isTablet, value, "isTablet");
}

bool Model::displaysContentBorder()
{
    return g_displaysContentBorder;
}

void Model::setDisplaysContentBorder(bool value)
{
    setBindable(g_displaysContentBorder, value, "displaysContentBorder");
}

int Model::bottomSafeArea()
{
    return g_bottomSafeArea;
}

void Model::setBottomSafeArea(int value)
{
    setBindable(g_bottomSafeArea, value, "bottomSafeArea");
}

quint32 Model::brandColor()
{
    return g_brandColor;
}

void Model::setBrandColor(quint32 value)
{
    setBindable(g_brandColor, value, "brandColor");
}

// ---- Selection ----

int Model::locationIndex()
{
    return g_locationIndex;
}

void Model::setLocationIndex(int value)
{
    const int count = int(locationElements().size());
    setSelection(g_locationIndex, value, value > count - 1 || value < 0 ? 0 : value, "locationIndex");
}

int Model::systemIndex()
{
    return g_systemIndex;
}

void Model::setSystemIndex(int value)
{
    int count = 0;
    const std::vector<pugi::xml_node> locations = locationElements();
    if (g_locationIndex >= 0 && g_locationIndex < int(locations.size())) {
        const pugi::xml_node systems = XmlUtil::child(locations[g_locationIndex], QStringLiteral("systems"));
        count = int(XmlUtil::children(systems, QStringLiteral("system")).size());
    }
    setSelection(g_systemIndex, value, value > count - 1 || value < 0 ? 0 : value, "systemIndex");
}

int Model::zoneIndex()
{
    return g_zoneIndex;
}

void Model::setZoneIndex(int value)
{
    setSelection(g_zoneIndex, value, value > ZONE_COUNT ? 1 : (value < 1 ? ZONE_COUNT : value), "zoneIndex");
}

int Model::scheduleDayIndex()
{
    return g_scheduleDayIndex;
}

void Model::setScheduleDayIndex(int value)
{
    setSelection(g_scheduleDayIndex, value, value > 6 ? 0 : (value < 0 ? 6 : value), "scheduleDayIndex");
}

QString Model::zoneActivity()
{
    return g_zoneActivity;
}

void Model::setZoneActivity(const QString &value)
{
    // A null and an empty text differ here, as the field starts null.
    if (g_zoneActivity == value && g_zoneActivity.isNull() == value.isNull())
        return;
    const QString old = g_zoneActivity;
    g_zoneActivity = value;
    staticEventDispatcher()->notifyPropertyChange(QStringLiteral("zoneActivity"), old, value);
}

// ---- Start-up ----

void Model::init()
{
    // Compact XML output (no indentation, no added line breaks) is XmlUtil's only form.
    openStores();
    initMySolvaneSession();
    initLocale();
    initClientBrandSettings();
}

void Model::initMySolvaneSession()
{
    MySolvaneSession *session = MySolvaneSession::instance();
    const QString consumer = getConsumerURL();
    session->setApiUrl(getAPIURL());
    session->setConsumerUrl(consumer);
    session->setForgotPasswordUrl(getForgotPasswordURL(consumer));
    session->setDesktopUpdateXmlUrl(getDesktopUpdateURL(consumer));
    MySolvaneDealerLocator::setDealerLocatorUrl(getDealerLocatorURL());
}

QString Model::getAPIURL()
{
    // The password goes to this address: a source that is no absolute URL, or not https (nor
    // http to this machine), is passed over for the next one.
    const QStringList sources = {Seams::launchParameters().value(QStringLiteral("apiURL")),
                                 getLocalItem(LOCAL_STORAGE_API_URL)};
    for (const QString &source : sources) {
        if (source.isEmpty())
            continue;
        QString base = origin(source);
        if (!base.isEmpty() && UriUtil::isAllowedApiUrl(base))
            return base;
    }
    return QString::fromUtf8(BuildSettings::productionApiUrl);
}

QString Model::getConsumerURL()
{
    const QString stored = getLocalItem(LOCAL_STORAGE_CONSUMER_URL);
    if (!stored.isEmpty()) {
        QString base = origin(stored);
        if (!base.isEmpty())
            return base;
    }
    return QString::fromUtf8(BuildSettings::productionConsumerUrl);
}

QString Model::getDealerLocatorURL()
{
    const QString stored = getLocalItem(LOCAL_STORAGE_DEALER_LOCATOR_URL);
    return stored.isEmpty() ? QString::fromUtf8(BuildSettings::defaultDealerLocatorUrl) : stored;
}

QString Model::getForgotPasswordURL(const QString &consumerBase)
{
    return consumerBase + QStringLiteral("/Account/ForgotPassword");
}

QString Model::getDesktopUpdateURL(const QString &consumerBase)
{
    const QString brand = Seams::buildBrand();
    QString folder = QStringLiteral("/MyUrvo");
    if (brand == BRAND_HALVERN)
        folder = QStringLiteral("/MySolvane");
    else if (brand == BRAND_TOLMEK)
        folder = QStringLiteral("/MyFenwray");
    return consumerBase + QStringLiteral("/content/downloads") + folder + QStringLiteral("/update.xml");
}

void Model::initLocale()
{
    const QStringList languages = Seams::preferredLanguages();
    const QString first = languages.isEmpty() ? QString() : languages.first().toLower();
    if (first.contains(QLatin1String("es")))
        localeChain = {QStringLiteral("es_ES"), QStringLiteral("en_US")};
    else if (first.contains(QLatin1String("fr")))
        localeChain = {QStringLiteral("fr_FR"), QStringLiteral("en_US")};
    else
        localeChain = {QStringLiteral("en_US")};
}

void Model::initClientBrandSettings()
{
    const QString brand = Seams::buildBrand();
    if (brand == BRAND_PEMRA)
        setBrandColor(0x666666);
    else if (brand == BRAND_TOLMEK)
        setBrandColor(0xEB2135);
    else
        setBrandColor(0x1B499B);
}

// ---- Local storage ----

void Model::saveLocalItem(const QString &key, const QVariant &value)
{
    const QString text = value.toString();
    if (KeychainStore *store = encryptedStore())
        store->setValue(key, text);
    else if (key != LOCAL_STORAGE_PASSWORD) // never in clear
        PlainStore::setValue(key, text);
}

QString Model::getLocalItem(const QString &key)
{
    if (KeychainStore *store = encryptedStore())
        return store->value(key);
    if (key == LOCAL_STORAGE_PASSWORD)
        return QStringLiteral("");
    return PlainStore::value(key);
}

void Model::clearLocalItems()
{
    if (KeychainStore *store = encryptedStore())
        store->clear();
    PlainStore::clear();
}

bool Model::hasEncryptedStore()
{
    return encryptedStore() != nullptr;
}

// ---- Tests ----

void Model::resetForTests()
{
    statusCache().clear();
    g_locationsData.reset();
    locationData.reset();
    g_systemData.reset();
    systemDataRestorePoint.reset();
    g_systemStatusData.reset();
    g_weatherData.reset();
    systemEnergyData.reset();
    systemUtilityEventsData.reset();
    systemIduStatusData.reset();
    systemOduStatusData.reset();
    sensorStatusData.reset();
    sensorConfigData.reset();
    sensorConfigDataRestorePoint.reset();
    sensorProfileData.reset();

    lastSync = QDateTime();
    lastSyncCall.reset();
    isSyncing = false;

    systemHasChanges = false;
    sensorsHaveChanges = false;
    systemUtilityEventsHasChanges = false;
    g_demoMode = false;
    isFirstRun = true;
    g_isTablet = false;
    g_displaysContentBorder = false;
    g_bottomSafeArea = 15;
    g_brandColor = 0;
    localeChain.clear();
    isWeatherLoading = false;

    isRequestingIduStatus = false;
    isInitialIduStatusRequest = false;
    isRequestingOduStatus = false;
    isInitialOduStatusRequest = false;
    isRequestingSensorStatus = false;
    isInitialSensorStatusRequest = false;
    isRequestingSensorConfig = false;
    isInitialSensorConfigRequest = false;
    isRequestingSensorProfile = false;
    isInitialSensorProfileRequest = false;

    g_locationIndex = 0;
    g_systemIndex = 0;
    g_zoneIndex = 1;
    g_scheduleDayIndex = 0;
    g_zoneActivity = QString();
    ModelOperations::reset();

    // What was saved reaches the keychain before the memory of it goes, so the next test
    // that opens the stores reads what the last one left.
    if (g_keychain) {
        g_keychain->waitForWrites(QUIT_WRITE_TIMEOUT_MS);
        delete g_keychain.data();
    }
    g_storesOpen = false;
}
