#pragma once

#include "events/MySolvaneEventDispatcher.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class MySolvaneCall;
class MySolvaneData;
class MySolvaneSystemData;
class MySolvaneSystemStatusData;
class MySolvaneWeatherData;
class MySolvaneEnergyData;
class MySolvaneUtilityEventsData;
class MySolvaneIduStatusData;
class MySolvaneOduStatusData;
class MySolvaneSensorStatusData;
class MySolvaneSensorConfigData;
class MySolvaneSensorProfileData;
class StatusCache;

// The application's single model. All state and operations are class-wide; the one object,
// instance(), is where the model announces "complete", "error" and "locationError".
// The implementation is split by concern: Model.cpp (state, start-up, stores),
// ModelTables.cpp (labels and tables), ModelLoad.cpp (load chain and selection),
// ModelSync.cpp (synchronisation and restore points), ModelDemo.cpp (demo mode).
class Model final : public MySolvaneEventDispatcher {
    Q_OBJECT
public:
    static Model *instance();
    // The class-wide change notifier of the bindable fields.
    static MySolvaneEventDispatcher *staticEventDispatcher();

    // ---- Constants ----
    // The application's version; the build checks it against the project's version.
    static constexpr const char *VERSION_TEXT = "2.30.0";
    inline static const QString VERSION = QString::fromLatin1(VERSION_TEXT);
    inline static const QString BRAND_HALVERN = QStringLiteral("halvern");
    inline static const QString BRAND_TOLMEK = QStringLiteral("tolmek");
    inline static const QString BRAND_PEMRA = QStringLiteral("urvo");
    static constexpr int ZONE_COUNT = 8;
    inline static const QString LOCAL_STORAGE_USERNAME = QStringLiteral("username");
    inline static const QString LOCAL_STORAGE_PASSWORD = QStringLiteral("password");
    inline static const QString LOCAL_STORAGE_REMEMBER = QStringLiteral("remember");
    inline static const QString LOCAL_STORAGE_API_URL = QStringLiteral("apiUrl");
    inline static const QString LOCAL_STORAGE_CONSUMER_URL = QStringLiteral("consumerUrl");
    inline static const QString LOCAL_STORAGE_DEALER_LOCATOR_URL = QStringLiteral("dealerLocatorUrl");
    static constexpr int DATA_EXPIRATION = 5000;
    static constexpr int SCREEN_TIMEOUT = 30000;
    static constexpr int DEMO_TIMER_INTERVAL = 10000;
    static constexpr int TRANSITION_TIME = 500;
    static constexpr int MIN_TABLET_WIDTH_HEIGHT = 600;
    static constexpr int MIN_CONTENT_BORDER_WIDTH_HEIGHT = 600;
    static constexpr int MAX_CONTENT_WIDTH = 960;
    static constexpr int MAX_CONTENT_HEIGHT = 540;

    // The model holds no fields here: its state lives in ModelState (data/ModelState.h), each field
    // in the group of the reset that clears it, so a field added to a group goes with that reset.
    // Add state there, never as a class-wide field of this class.

    // ---- Records (null until loaded) ----
    // The model replaces them as a whole on its loads, in demo mode and on a restore; screens edit
    // the documents inside them. Fields marked bindable notify "propertyChange" on
    // staticEventDispatcher() when they are set to another value. The getters return const values,
    // so that assigning to one (meant for its setter) does not compile.
    static const std::shared_ptr<MySolvaneData> locationsData(); // bindable
    static void setLocationsData(const std::shared_ptr<MySolvaneData> &data);
    static const std::shared_ptr<MySolvaneData> locationData();
    static void setLocationData(std::shared_ptr<MySolvaneData> data);
    static const std::shared_ptr<MySolvaneSystemData> systemData(); // bindable
    static void setSystemData(const std::shared_ptr<MySolvaneSystemData> &data);
    static const std::shared_ptr<MySolvaneSystemStatusData> systemStatusData(); // bindable
    static void setSystemStatusData(const std::shared_ptr<MySolvaneSystemStatusData> &data);
    static const std::shared_ptr<MySolvaneWeatherData> weatherData(); // bindable
    static void setWeatherData(const std::shared_ptr<MySolvaneWeatherData> &data);
    static const std::shared_ptr<MySolvaneEnergyData> systemEnergyData();
    static void setSystemEnergyData(std::shared_ptr<MySolvaneEnergyData> data);
    static const std::shared_ptr<MySolvaneUtilityEventsData> systemUtilityEventsData();
    static void setSystemUtilityEventsData(std::shared_ptr<MySolvaneUtilityEventsData> data);
    static const std::shared_ptr<MySolvaneIduStatusData> systemIduStatusData();
    static void setSystemIduStatusData(std::shared_ptr<MySolvaneIduStatusData> data);
    static const std::shared_ptr<MySolvaneOduStatusData> systemOduStatusData();
    static void setSystemOduStatusData(std::shared_ptr<MySolvaneOduStatusData> data);
    static const std::shared_ptr<MySolvaneSensorStatusData> sensorStatusData();
    static void setSensorStatusData(std::shared_ptr<MySolvaneSensorStatusData> data);
    static const std::shared_ptr<MySolvaneSensorConfigData> sensorConfigData();
    static void setSensorConfigData(std::shared_ptr<MySolvaneSensorConfigData> data);
    static const std::shared_ptr<MySolvaneSensorProfileData> sensorProfileData();
    static void setSensorProfileData(std::shared_ptr<MySolvaneSensorProfileData> data);
    // Taken by createSystemDataResorePoint and createSensorConfigDataRestorePoint (below).
    static const std::shared_ptr<MySolvaneSystemData> systemDataRestorePoint();
    static const std::shared_ptr<MySolvaneSensorConfigData> sensorConfigDataRestorePoint();
    // Made once, never replaced.
    static StatusCache &statusCache();

    // ---- Synchronisation state ----
    // The last system load or successful configuration post (null until the first), and its call,
    // whose ETag the next configuration post sends.
    static QDateTime lastSync();
    static const std::shared_ptr<MySolvaneCall> lastSyncCall();
    // Whether one of the three posts is under way.
    static bool isSyncing();

    // ---- Flags and settings ----
    // Edits not yet posted. Screens set them where they edit the record; a successful post, demo
    // mode's synchronisation, a 412 (the configuration) and the end of a session clear them.
    static bool systemHasChanges();
    static void setSystemHasChanges(bool value);
    static bool sensorsHaveChanges();
    static void setSensorsHaveChanges(bool value);
    static bool systemUtilityEventsHasChanges();
    static void setSystemUtilityEventsHasChanges(bool value);
    static bool demoMode(); // bindable
    static void setDemoMode(bool value);
    // The launch parameters "location" and "system" have not been applied yet.
    static bool isFirstRun();
    // Bindable; the application class sets them from the screen size.
    static bool isTablet();
    static void setIsTablet(bool value);
    static bool displaysContentBorder();
    static void setDisplaysContentBorder(bool value);
    static int bottomSafeArea();
    static void setBottomSafeArea(int value);
    // Bindable; start-up sets it from the build brand.
    static quint32 brandColor();
    static void setBrandColor(quint32 value);
    // The order in which the text bundles are searched; initLocale() sets it.
    static QStringList localeChain();
    static void setLocaleChain(const QStringList &chain);
    // Nothing sets or reads it.
    static bool isWeatherLoading();

    // The request flags of the unit-status and sensor loads (read only; the loads set them).
    static bool isRequestingIduStatus();
    static bool isInitialIduStatusRequest();
    static bool isRequestingOduStatus();
    static bool isInitialOduStatusRequest();
    static bool isRequestingSensorStatus();
    static bool isInitialSensorStatusRequest();
    static bool isRequestingSensorConfig();
    static bool isInitialSensorConfigRequest();
    static bool isRequestingSensorProfile();
    static bool isInitialSensorProfileRequest();

    // ---- Selection (bindable; rules in ModelLoad.cpp) ----
    static int locationIndex();
    static void setLocationIndex(int value);
    static int systemIndex();
    static void setSystemIndex(int value);
    static int zoneIndex();
    static void setZoneIndex(int value);
    static int scheduleDayIndex();
    static void setScheduleDayIndex(int value);
    static QString zoneActivity();
    static void setZoneActivity(const QString &value);

    // ---- Start-up, addresses and local storage (Model.cpp) ----
    static void init();
    static void initMySolvaneSession();
    static QString getAPIURL();
    static QString getConsumerURL();
    static QString getDealerLocatorURL();
    static QString getForgotPasswordURL(const QString &consumerBase);
    static QString getDesktopUpdateURL(const QString &consumerBase);
    static void initLocale();
    static void saveLocalItem(const QString &key, const QVariant &value);
    // Null QString when there is none.
    static QString getLocalItem(const QString &key);
    static void clearLocalItems();
    static bool hasEncryptedStore();

    // ---- Labels, time and temperature tables (ModelTables.cpp) ----
    // A row of a picker: the text shown and the value it stands for.
    struct LabelValue {
        QString label;
        int value;
        bool operator==(const LabelValue &other) const = default;
    };
    // Month 0..11.
    static const QStringList MONTHS;
    // Weekday 0 (Sunday) to 6; also the schedule's day ids and the day-name keys of "content".
    static const QStringList DAYS;
    static const QStringList DAYS_SHORT;
    // "12a" 0 ... "11a" 11, "12p" 12 ... "11p" 23.
    static const QList<LabelValue> hourDataProvider;
    // "Jan" 0 ... "Dec" 11.
    static const QList<LabelValue> monthDataProvider;
    // -40 to 40 in steps of 0.5, and the whole Fahrenheit value of each (halves away from zero).
    static const QList<double> celsiusLookups;
    static const QList<int> fahrenheitLookups;

    // Through the tables: the nearest whole Fahrenheit or half Celsius degree of the input;
    // NaN outside the tables.
    static double convertFToC(double fahrenheit);
    static double convertCToF(double celsius);
    // Converts the loaded configuration and status documents to "F" or "C".
    static void convertTemperatures(const QString &units);

    // Text of an operating status (the empty text for one not known) and its colour (0 for none).
    static QString getSystemStatusModeString(const QString &mode);
    static quint32 getSystemStatusModeColor(const QString &mode);
    // "Mode: Heat" style text of a system mode; empty for a mode not known.
    static QString getModeLocalized(const QString &mode);
    // Text of a fan mode (any case); empty for a null or unknown one.
    static QString getFanDisplayValue(const QString &fan);
    // The English day id of weekday 0..6, and its text in "content"; empty outside 0..6.
    static QString getDay(int index);
    static QString getDayLocalized(int index);

    // From the date's fields in device time: "1:30pm", "13:30", "Jan 5, 2013 1:30p".
    static QString getFormattedTime(const QDateTime &time);
    static QString getMilitaryTime(const QDateTime &time);
    static QString getLongFormatDateString(const QDateTime &time);
    // Today (device time) at the "HH:MM" of the text, seconds of the present moment; null for a
    // null text or one whose hours and minutes are not whole numbers.
    static QDateTime getDateFromMilitaryTime(const QString &text);
    // The present moment as the wall control's clock shows it, else device time.
    static QDateTime getWallControlDisplayTime();

    // ---- Load chain and selection (ModelLoad.cpp) ----
    // Every operation a screen can wait for returns an id, and the one event that ends it on
    // instance() carries that id. Wait with
    //   Model::instance()->listenOnce(op, {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR}, this, fn);
    // This listenOnce also hears of an operation that has already ended: the handler then runs
    // before listenOnce returns, so outcomes known at once (demo mode, nothing to do, nothing
    // that could be sent) are not missed.
    void listenOnce(OperationId operation, const QStringList &types, QObject *context, Listener handler);

    // The live load after sign-in: the locations, then the selected system and its documents.
    // Ends with the load's first "complete" (all of locations, system, status, energy and
    // utility events present), the first "error" of the locations, system, status, energy or
    // utility-event request (carrying the failed call), or "locationError" when no location
    // has a system. Later "complete"s of the same load (unit status) carry operation 0.
    static OperationId initData();
    // Select and reload; they end like initData. A load started while another runs supersedes
    // it: the old one's answers are dropped and its waiting operations end with the new load.
    static OperationId changeLocation(int index);
    static OperationId changeSystem(int index);
    // The sensor documents are the selected system's: another system, a new sign-in or a
    // sign-out drops them with their edits and restore point; a reload of the same system keeps them.
    static void clearSensorRecords();
    // The selected system's sensor status, configuration and profile as one operation; ends
    // when all have answered ("error" with the first failed call if one failed). With sensor edits
    // pending they are posted first (a failed post ends it in "error"), then only the status and
    // the profile are fetched. Without a sensor-configuration link it ends in "error"; a missing
    // status or profile link leaves that record null.
    static OperationId loadSensors();
    // Re-homes a server link onto the API base; a text that is no absolute URI comes back as is.
    static QString fixAtomLink(const QString &href);
    static void getNextZone();
    static void getPreviousZone();
    static void getNextDay();
    static void getPreviousDay();
    // The configuration's postal code, else the location document's, else "".
    static QString weatherPostalCode();
    static void setWeatherPostalCode(const QString &value);

private:
    static void loadLocations(const QString &url);
    static void loadSystem(const QString &url);
    static void loadLocation(const QString &url);
    static void reloadSelection(OperationId operation, bool withLocation);
    static void loadSystemStatus(const QString &url, OperationId operation);
    static void loadSystemEnergy(const QString &url);
    static void loadSystemUtilityEvents(const QString &url);
    static void loadInitialRecord(const QString &url, const std::function<void(const QString &)> &install);
    static void loadIduStatus(bool isInitialRequest, OperationId operation = 0);
    static void loadOduStatus(bool isInitialRequest, OperationId operation = 0);
    static void loadUnitStatus(bool idu, bool isInitialRequest, OperationId operation);
    static void loadWeather();
    static void checkDataInit(OperationId operation = 0);
    static void fixModeConfig();
    static void fixHoldConfig();

public:
    // ---- Synchronisation and restore points (ModelSync.cpp) ----
    // With systemHasChanges: posts the configuration ("complete" or the call's "error"; a 412
    // drops the edits, reloads, and then ends in "error" carrying the post's call). Without:
    // reloads the system like changeSystem. A second call while the post is pending returns
    // the same operation; a post asked for while another kind of post runs waits for it.
    static OperationId syncData();
    // A screen's synchronisation of the configuration: with handOver (the screen holds edits the
    // model does not know of yet) systemHasChanges is set first; then syncData(), which posts when
    // anything is pending and otherwise reloads.
    static OperationId syncData(bool handOver);
    static OperationId syncUtilityEventsData();
    static OperationId syncSensorsData();
    static bool isDataExpired();
    // Reload one status document; "complete" when there is nothing to reload.
    static OperationId requestSystemStatus();
    static OperationId requestIduStatus();
    static OperationId requestOduStatus();
    // Background refreshes of one sensor document (the sensor grid's): a failure changes nothing
    // and is not announced. The configuration is not fetched while sensor edits wait to be
    // posted or are being posted, so a refresh never replaces them.
    static void requestSensorStatus();
    static void requestSensorConfig();
    static void requestSensorProfile();
    static void createSystemDataResorePoint();
    // Installs a fresh copy of the restore point; the restore point stays as it was.
    static void restoreSystemData();
    static void restoreSystemDataFromRestorePoint() { restoreSystemData(); }
    static void createSensorConfigDataRestorePoint();
    static void restoreSensorConfigData();

private:
    static void postConfiguration(OperationId operation);
    static void postUtilityEvent(OperationId operation,
                                 const std::shared_ptr<MySolvaneUtilityEventsData> &requested);
    static void postSensorConfiguration(OperationId operation);
    static void startQueuedPost();

public:
    // ---- Demo mode (ModelDemo.cpp) ----
    // Fills every record from the built-in documents; "complete" goes out before it returns.
    static void initDemoData();
    static QString getFullDemoTime();
    static QString getShortDemoTime();
    // The built-in documents.
    static const QString &LocationsXMLData();
    static const QString &SystemXMLData();
    static const QString &SystemXMLTolmekData();
    static const QString &SystemStatusXMLData();
    static const QString &WeatherXMLData();
    static const QString &EnergyXMLData();
    static const QString &SystemUtilityEventsXMLData();
    static const QString &SystemIduStatusXMLData();
    static const QString &SystemOduStatusXMLData();
    static const QString &SensorStatusXmlData();
    static const QString &SensorConfigXmlData();
    static const QString &SensorProfileXmlData();
    static const QString &DealerXMLData();

    // ---- Live-document helpers (ModelLive.cpp) ----
    // ModelLive.cpp also defines convertTemperatures and getWallControlDisplayTime, declared above.
    // The configuration plans a vacation and the status reports it running.
    static bool isVacationRunning();

    // ---- End of a session (ModelSync.cpp) ----
    // The signed-in session is over (a sign-out, a failed session check): the change flags are
    // cleared, so no edit of this session is posted under another; every operation still waiting
    // ends in "error" carrying a call that was never sent (status 0); answers still on their way
    // apply nothing and send nothing more. The records stay until the next load replaces them.
    // Leave the screens first (ViewNavigator::leaveAlone), so that no screen takes these outcomes
    // for its own.
    static void endSession();

    // Only the test support calls this: pending keychain writes are finished, then every group of
    // the model's state goes back to its start and every operation is forgotten (their ids keep
    // rising, so nothing left from before matches what comes after).
    static void resetForTests();

private:
    Model();
    static void initClientBrandSettings();
};
