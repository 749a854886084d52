/*
 * Gives access to one process-wide state object and prepares the application's start-up. Getters
 * read a group of that state directly; setters of bindable fields store first and then announce
 * the change on the class-wide dispatcher, while the other setters store silently. Start-up opens
 * the stores, then derives the server addresses from launch parameters, saved items and build
 * defaults, and last picks the text languages and brand colour. Saved items go to the keychain
 * when it works and to the plain store otherwise, except that the password is kept out of the
 * plain store. The resets replace whole groups of state, so the group a field sits in decides when
 * it is lost.
 */
#include "data/Model.h"

#include "BuildSettings.h"
#include "Seams.h"
#include "StatusCache.h"
#include "data/KeychainStore.h"
#include "data/ModelOperations.h"
#include "data/ModelState.h"
#include "data/MySolvaneData.h"
#include "data/PlainStore.h"
#include "net/MySolvaneDealerLocator.h"
#include "net/MySolvaneSession.h"
#include "utils/UriUtil.h"
#include "xml/XmlUtil.h"

#include <QCoreApplication>
#include <QPointer>
#include <stdexcept>
#include <utility>

namespace {
ModelState &state()
{
    return ModelState::get();
}

// The application object owns the store. The guarded pointer turns null when the store is deleted,
// so a late call falls back to the plain store instead of using a dead object.
QPointer<KeychainStore> g_keychain;
// Says that opening was attempted, not that it succeeded; g_keychain tells whether there is a
// store.
bool g_storesOpen = false;
// An upper limit, in milliseconds: when it runs out the caller goes on, even with writes still
// queued. The test reset uses it too.
constexpr int QUIT_WRITE_TIMEOUT_MS = 5000;

// Add a new storage key here as well: clear() deletes the keys the store knows of, and a key it
// does not know costs a blocking read of its own.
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
    // Set before the check for the application object, so a first call made without one is not
    // tried again: the plain store then serves until resetForTests() lowers the flag.
    g_storesOpen = true;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    auto *store = new KeychainStore(app);
    // This only hands over the key names. The keychain is first contacted when encryptedStore()
    // asks whether it is available.
    store->open(knownKeys());
    g_keychain = store;
    // Writes still queued when the event loop ends would be lost.
    QObject::connect(app, &QCoreApplication::aboutToQuit, store,
                     [store] { store->waitForWrites(QUIT_WRITE_TIMEOUT_MS); });
}

// Null means "use the plain store" to the callers. The first call can block in a local event loop
// while isAvailable() finds its answer; later calls get the answer already learnt.
KeychainStore *encryptedStore()
{
    openStores();
    return g_keychain && g_keychain->isAvailable() ? g_keychain.data() : nullptr;
}

// The "propertyChange" of a bindable field that went from old to now; nothing when it kept its value.
template <typename T> void notifyChange(const char *name, const T &old, const T &now)
{
    // Records are shared pointers and compare by address: a reloaded document in a new object is
    // announced even if its content is the same, and an edit inside the same document is not.
    if (old == now)
        return;
    Model::staticEventDispatcher()->notifyPropertyChange(QString::fromLatin1(name), QVariant::fromValue(old),
                                                         QVariant::fromValue(now));
}

template <typename T> void setBindable(T &field, const T &value, const char *name)
{
    if (field == value)
        return;
    // The field changes before the event goes out, so a listener that calls the getter already
    // sees the new value.
    const T old = std::exchange(field, value);
    notifyChange(name, old, value);
}

// Selection setters: the event carries the value as given, the field holds it after the rule.
void setSelection(int &field, int given, int stored, const char *name)
{
    // The test is against the value given, not the one to be stored. With zone 8 selected,
    // setZoneIndex(9) stores 1 but announces 8 to 9, so a listener that needs the valid index must
    // read the getter instead of the event.
    if (field == given)
        return;
    const int old = field;
    field = stored;
    Model::staticEventDispatcher()->notifyPropertyChange(QString::fromLatin1(name), old, given);
}

// After a reset of a group of records: the bindable ones that changed tell their observers.
void notifySystemRecords(const ModelState::SystemRecords &old)
{
    // Call this after the group has been replaced: the old records come in as the argument, the
    // new ones are read from the state here.
    const ModelState::SystemRecords &now = state().records.system;
    notifyChange("systemData", old.systemData, now.systemData);
    notifyChange("systemStatusData", old.systemStatusData, now.systemStatusData);
}

void notifyLocationRecords(const ModelState::LocationRecords &old)
{
    notifyChange("weatherData", old.weatherData, state().records.location.weatherData);
}

// The nodes are handles into the loaded document, not copies. Use them at once and do not keep
// them past a replacement of locationsData. Without locations the list is empty, which makes the
// index setters fall back to 0.
std::vector<pugi::xml_node> locationElements()
{
    const auto &locations = state().records.locationsData;
    if (!locations)
        return {};
    return XmlUtil::children(locations->root(), QStringLiteral("location"));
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

// ---- The state and its resets ----

ModelState &ModelState::get()
{
    // Resets assign over this one object, so a reference to it stays valid through clearAll(); the
    // records inside it do not stay the same.
    static ModelState s;
    return s;
}

void ModelState::clearRecords()
{
    // The three record groups are replaced in one step before the first event, so no listener
    // meets a half-cleared state. The old copy keeps the documents alive while the events carry
    // them.
    const Records old = std::exchange(get().records, Records{});
    notifyChange("locationsData", old.locationsData, get().records.locationsData);
    notifyLocationRecords(old.location);
    notifySystemRecords(old.system);
}

void ModelState::clearSystemRecords()
{
    // The exchange is done before the function body runs, so the comparison there sees the cleared
    // group; the old records live until the call returns.
    notifySystemRecords(std::exchange(get().records.system, SystemRecords{}));
}

void ModelState::clearLocationRecords()
{
    notifyLocationRecords(std::exchange(get().records.location, LocationRecords{}));
}

// This drops more than documents: the sensor edits flag, the restore point and the isRequesting
// flags of the sensor loads are in the same group. None of them is bindable, so nothing is
// announced.
void ModelState::clearSensorRecords()
{
    get().sensors = SensorRecords{};
}

// Covers the configuration and utility-event flags only. The flag for sensor edits belongs to the
// sensor group and is cleared with it.
void ModelState::clearPendingChanges()
{
    get().changes = PendingChanges{};
}

// Announces nothing, not even for bindable fields, so observers keep showing what they had.
void ModelState::clearAll()
{
    get() = ModelState{};
}

Model::Model() : MySolvaneEventDispatcher(nullptr) {}

Model *Model::instance()
{
    static Model *model = new Model();
    return model;
}

MySolvaneEventDispatcher *Model::staticEventDispatcher()
{
    // A separate object from instance(): property changes are heard here, the outcomes of
    // operations there. Neither object is ever deleted.
    static MySolvaneEventDispatcher *dispatcher = new MySolvaneEventDispatcher();
    return dispatcher;
}

// ---- Records ----

const std::shared_ptr<MySolvaneData> Model::locationsData()
{
    return state().records.locationsData;
}

void Model::setLocationsData(const std::shared_ptr<MySolvaneData> &data)
{
    // The selected indexes are not checked again when the list changes. Their ranges are applied
    // only in their own setters, so a shorter list can leave an index beyond its end.
    setBindable(state().records.locationsData, data, "locationsData");
}

const std::shared_ptr<MySolvaneData> Model::locationData()
{
    return state().records.location.locationData;
}

void Model::setLocationData(std::shared_ptr<MySolvaneData> data)
{
    // Not bindable: the record is replaced without an event, as with the other setters that move
    // their argument in.
    state().records.location.locationData = std::move(data);
}

const std::shared_ptr<MySolvaneWeatherData> Model::weatherData()
{
    return state().records.location.weatherData;
}

void Model::setWeatherData(const std::shared_ptr<MySolvaneWeatherData> &data)
{
    setBindable(state().records.location.weatherData, data, "weatherData");
}

const std::shared_ptr<MySolvaneSystemData> Model::systemData()
{
    return state().records.system.systemData;
}

void Model::setSystemData(const std::shared_ptr<MySolvaneSystemData> &data)
{
    setBindable(state().records.system.systemData, data, "systemData");
}

const std::shared_ptr<MySolvaneSystemStatusData> Model::systemStatusData()
{
    return state().records.system.systemStatusData;
}

void Model::setSystemStatusData(const std::shared_ptr<MySolvaneSystemStatusData> &data)
{
    setBindable(state().records.system.systemStatusData, data, "systemStatusData");
}

const std::shared_ptr<MySolvaneEnergyData> Model::systemEnergyData()
{
    return state().records.system.systemEnergyData;
}

void Model::setSystemEnergyData(std::shared_ptr<MySolvaneEnergyData> data)
{
    state().records.system.systemEnergyData = std::move(data);
}

const std::shared_ptr<MySolvaneUtilityEventsData> Model::systemUtilityEventsData()
{
    return state().records.system.systemUtilityEventsData;
}

void Model::setSystemUtilityEventsData(std::shared_ptr<MySolvaneUtilityEventsData> data)
{
    state().records.system.systemUtilityEventsData = std::move(data);
}

const std::shared_ptr<MySolvaneIduStatusData> Model::systemIduStatusData()
{
    return state().records.system.systemIduStatusData;
}

void Model::setSystemIduStatusData(std::shared_ptr<MySolvaneIduStatusData> data)
{
    state().records.system.systemIduStatusData = std::move(data);
}

const std::shared_ptr<MySolvaneOduStatusData> Model::systemOduStatusData()
{
    return state().records.system.systemOduStatusData;
}

void Model::setSystemOduStatusData(std::shared_ptr<MySolvaneOduStatusData> data)
{
    state().records.system.systemOduStatusData = std::move(data);
}

const std::shared_ptr<MySolvaneSensorStatusData> Model::sensorStatusData()
{
    return state().sensors.sensorStatusData;
}

void Model::setSensorStatusData(std::shared_ptr<MySolvaneSensorStatusData> data)
{
    state().sensors.sensorStatusData = std::move(data);
}

const std::shared_ptr<MySolvaneSensorConfigData> Model::sensorConfigData()
{
    return state().sensors.sensorConfigData;
}

void Model::setSensorConfigData(std::shared_ptr<MySolvaneSensorConfigData> data)
{
    state().sensors.sensorConfigData = std::move(data);
}

const std::shared_ptr<MySolvaneSensorProfileData> Model::sensorProfileData()
{
    return state().sensors.sensorProfileData;
}

void Model::setSensorProfileData(std::shared_ptr<MySolvaneSensorProfileData> data)
{
    state().sensors.sensorProfileData = std::move(data);
}

const std::shared_ptr<MySolvaneSystemData> Model::systemDataRestorePoint()
{
    // Kept in the synchronisation group, so clearing the system records leaves this restore point
    // in place, whereas the sensor one goes with the sensor records.
    return state().sync.systemDataRestorePoint;
}

const std::shared_ptr<MySolvaneSensorConfigData> Model::sensorConfigDataRestorePoint()
{
    return state().sensors.sensorConfigDataRestorePoint;
}

StatusCache &Model::statusCache()
{
    return state().sync.statusCache;
}

// ---- Synchronisation state ----

QDateTime Model::lastSync()
{
    return state().sync.lastSync;
}

const std::shared_ptr<MySolvaneCall> Model::lastSyncCall()
{
    return state().sync.lastSyncCall;
}

bool Model::isSyncing()
{
    // Derived from the running post itself, so there is no separate flag to keep in step.
    return ModelOperations::runningPost() != nullptr;
}

// ---- Flags and settings ----

bool Model::systemHasChanges()
{
    return state().changes.systemHasChanges;
}

void Model::setSystemHasChanges(bool value)
{
    state().changes.systemHasChanges = value;
}

bool Model::sensorsHaveChanges()
{
    return state().sensors.sensorsHaveChanges;
}

void Model::setSensorsHaveChanges(bool value)
{
    state().sensors.sensorsHaveChanges = value;
}

bool Model::systemUtilityEventsHasChanges()
{
    return state().changes.systemUtilityEventsHasChanges;
}

void Model::setSystemUtilityEventsHasChanges(bool value)
{
    state().changes.systemUtilityEventsHasChanges = value;
}

bool Model::demoMode()
{
    return state().process.demoMode;
}

void Model::setDemoMode(bool value)
{
    // Belongs to the process group, which clearRecords() leaves alone: clearing the records does
    // not end demo mode.
    setBindable(state().process.demoMode, value, "demoMode");
}

bool Model::isFirstRun()
{
    return state().process.isFirstRun;
}

bool Model::isTablet()
{
    return state().process.isTablet;
}

void Model::setIsTablet(bool value)
{
    setBindable(state().process.isTablet, value, "isTablet");
}

bool Model::displaysContentBorder()
{
    return state().process.displaysContentBorder;
}

void Model::setDisplaysContentBorder(bool value)
{
    setBindable(state().process.displaysContentBorder, value, "displaysContentBorder");
}

int Model::bottomSafeArea()
{
    return state().process.bottomSafeArea;
}

void Model::setBottomSafeArea(int value)
{
    setBindable(state().process.bottomSafeArea, value, "bottomSafeArea");
}

quint32 Model::brandColor()
{
    return state().process.brandColor;
}

void Model::setBrandColor(quint32 value)
{
    setBindable(state().process.brandColor, value, "brandColor");
}

QStringList Model::localeChain()
{
    return state().process.localeChain;
}

void Model::setLocaleChain(const QStringList &chain)
{
    state().process.localeChain = chain;
}

bool Model::isWeatherLoading()
{
    return state().process.isWeatherLoading;
}

bool Model::isRequestingIduStatus()
{
    return state().requests.isRequestingIduStatus;
}

bool Model::isInitialIduStatusRequest()
{
    return state().requests.isInitialIduStatusRequest;
}

bool Model::isRequestingOduStatus()
{
    return state().requests.isRequestingOduStatus;
}

bool Model::isInitialOduStatusRequest()
{
    return state().requests.isInitialOduStatusRequest;
}

bool Model::isRequestingSensorStatus()
{
    return state().sensors.isRequestingSensorStatus;
}

bool Model::isInitialSensorStatusRequest()
{
    // This flag is in the requests group while isRequestingSensorStatus is in the sensor group, so
    // clearSensorRecords() resets only the latter. The configuration and profile flags are split
    // the same way.
    return state().requests.isInitialSensorStatusRequest;
}

bool Model::isRequestingSensorConfig()
{
    return state().sensors.isRequestingSensorConfig;
}

bool Model::isInitialSensorConfigRequest()
{
    return state().requests.isInitialSensorConfigRequest;
}

bool Model::isRequestingSensorProfile()
{
    return state().sensors.isRequestingSensorProfile;
}

bool Model::isInitialSensorProfileRequest()
{
    return state().requests.isInitialSensorProfileRequest;
}

// ---- Selection ----

int Model::locationIndex()
{
    return state().selection.locationIndex;
}

void Model::setLocationIndex(int value)
{
    // Out of range falls back to the first location, without wrapping: of three locations 0 to 2
    // are kept, while 3 and -1 both become 0. The system index stays as it was and nothing is
    // reloaded.
    const int count = int(locationElements().size());
    setSelection(state().selection.locationIndex, value, value > count - 1 || value < 0 ? 0 : value,
                 "locationIndex");
}

int Model::systemIndex()
{
    return state().selection.systemIndex;
}

void Model::setSystemIndex(int value)
{
    // The count is that of the selected location, so set the location first when both change.
    int count = 0;
    const std::vector<pugi::xml_node> locations = locationElements();
    const int location = state().selection.locationIndex;
    // The stored location index can lie outside the present list. The count then stays 0 and any
    // value given is stored as 0.
    if (location >= 0 && location < int(locations.size())) {
        const pugi::xml_node systems = XmlUtil::child(locations[location], QStringLiteral("systems"));
        count = int(XmlUtil::children(systems, QStringLiteral("system")).size());
    }
    setSelection(state().selection.systemIndex, value, value > count - 1 || value < 0 ? 0 : value,
                 "systemIndex");
}

int Model::zoneIndex()
{
    return state().selection.zoneIndex;
}

void Model::setZoneIndex(int value)
{
    // Zones count from 1 and wrap at both ends: 9 becomes 1 and 0 becomes 8, which lets a caller
    // step by one without checking the limits.
    setSelection(state().selection.zoneIndex, value,
                 value > ZONE_COUNT ? 1 : (value < 1 ? ZONE_COUNT : value), "zoneIndex");
}

int Model::scheduleDayIndex()
{
    return state().selection.scheduleDayIndex;
}

void Model::setScheduleDayIndex(int value)
{
    // Days count from 0 and wrap: 7 becomes 0 and -1 becomes 6.
    setSelection(state().selection.scheduleDayIndex, value, value > 6 ? 0 : (value < 0 ? 6 : value),
                 "scheduleDayIndex");
}

QString Model::zoneActivity()
{
    return state().selection.zoneActivity;
}

void Model::setZoneActivity(const QString &value)
{
    // A null and an empty text differ here, as the field starts null.
    QString &field = state().selection.zoneActivity;
    if (field == value && field.isNull() == value.isNull())
        return;
    const QString old = std::exchange(field, value);
    staticEventDispatcher()->notifyPropertyChange(QStringLiteral("zoneActivity"), old, value);
}

// ---- Start-up ----

void Model::init()
{
    // Compact XML output (no indentation, no added line breaks) is XmlUtil's only form.
    openStores();
    // Needs the stores, since the saved addresses are read from them.
    initMySolvaneSession();
    initLocale();
    initClientBrandSettings();
}

void Model::initMySolvaneSession()
{
    MySolvaneSession *session = MySolvaneSession::instance();
    // Read once and passed on, so the password page and the update file are sought at the same
    // base.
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
    // The launch parameter comes first and so wins over the saved address.
    for (const QString &source : sources) {
        if (source.isEmpty())
            continue;
        // Any path in the source is dropped here, and the check below is made on the shortened
        // address, the one that is returned.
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
    // Unlike the other two addresses this one is used whole, with its path, and not cut down to
    // its origin.
    const QString stored = getLocalItem(LOCAL_STORAGE_DEALER_LOCATOR_URL);
    return stored.isEmpty() ? QString::fromUtf8(BuildSettings::defaultDealerLocatorUrl) : stored;
}

QString Model::getForgotPasswordURL(const QString &consumerBase)
{
    // The base must not end in a slash, as the added path starts with one; origin() yields such a
    // base.
    return consumerBase + QStringLiteral("/Account/ForgotPassword");
}

QString Model::getDesktopUpdateURL(const QString &consumerBase)
{
    const QString brand = Seams::buildBrand();
    QString folder = QStringLiteral("/MyUrvo");
    // The folder for each brand not named below, BRAND_PEMRA included.
    if (brand == BRAND_HALVERN)
        folder = QStringLiteral("/MySolvane");
    else if (brand == BRAND_TOLMEK)
        folder = QStringLiteral("/MyFenwray");
    return consumerBase + QStringLiteral("/content/downloads") + folder + QStringLiteral("/update.xml");
}

void Model::initLocale()
{
    // Only the first preferred language counts: "fr-CA" gives French with English behind it for
    // texts missing there, and an empty list gives English alone, whatever languages follow.
    const QStringList languages = Seams::preferredLanguages();
    const QString first = languages.isEmpty() ? QString() : languages.first().toLower();
    if (first.contains(QLatin1String("es")))
        setLocaleChain({QStringLiteral("es_ES"), QStringLiteral("en_US")});
    else if (first.contains(QLatin1String("fr")))
        setLocaleChain({QStringLiteral("fr_FR"), QStringLiteral("en_US")});
    else
        setLocaleChain({QStringLiteral("en_US")});
}

void Model::initClientBrandSettings()
{
    // BRAND_HALVERN has no branch of its own and takes the last colour, as does an unknown brand.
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
    // Values are kept as text, so a boolean true is saved as "true" and has to be compared as text
    // when read back.
    const QString text = value.toString();
    // The keychain write is only queued here. Without a keychain the password is dropped silently;
    // hasEncryptedStore() tells a caller beforehand.
    if (KeychainStore *store = encryptedStore())
        store->setValue(key, text);
    else if (key != LOCAL_STORAGE_PASSWORD) // never in clear
        PlainStore::setValue(key, text);
}

QString Model::getLocalItem(const QString &key)
{
    if (KeychainStore *store = encryptedStore())
        return store->value(key);
    // Counterpart of saveLocalItem(), which does not put the password in the plain store.
    if (key == LOCAL_STORAGE_PASSWORD)
        return QStringLiteral("");
    return PlainStore::value(key);
}

void Model::clearLocalItems()
{
    if (KeychainStore *store = encryptedStore())
        store->clear();
    // Done even when the keychain works, because an earlier run in which it did not answer may
    // have left items in the plain store.
    PlainStore::clear();
}

bool Model::hasEncryptedStore()
{
    return encryptedStore() != nullptr;
}

// ---- Tests ----

void Model::resetForTests()
{
    // What was saved reaches the keychain before the memory of it goes, so the next test
    // that opens the stores reads what the last one left.
    if (g_keychain) {
        g_keychain->waitForWrites(QUIT_WRITE_TIMEOUT_MS);
        // Deleting the store also removes its aboutToQuit connection and nulls g_keychain, so the
        // next openStores() starts with a new store and a single connection.
        delete g_keychain.data();
    }
    g_storesOpen = false;
    ModelState::clearAll();
    ModelOperations::reset();
}
