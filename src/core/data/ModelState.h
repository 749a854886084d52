#pragma once

#include "StatusCache.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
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

// The model's fields behind its static interface, grouped by what resets them. A reset assigns its
// whole group (a fresh one) and then tells the observers of the group's bindable fields that
// changed, so a field added to a group is reset with it. Only the test reset assigns the whole
// state. Nothing outside the model uses this.
struct ModelState {
    // The selected system's documents: a system load clears them before its request.
    struct SystemRecords {
        std::shared_ptr<MySolvaneSystemData> systemData;             // bindable
        std::shared_ptr<MySolvaneSystemStatusData> systemStatusData; // bindable
        std::shared_ptr<MySolvaneEnergyData> systemEnergyData;
        std::shared_ptr<MySolvaneUtilityEventsData> systemUtilityEventsData;
        std::shared_ptr<MySolvaneIduStatusData> systemIduStatusData;
        std::shared_ptr<MySolvaneOduStatusData> systemOduStatusData;
    };
    // The selected location's documents: a location load clears them before its request.
    struct LocationRecords {
        std::shared_ptr<MySolvaneData> locationData;
        std::shared_ptr<MySolvaneWeatherData> weatherData; // bindable
    };
    // Every record of the account: the live load (initData) starts without any.
    struct Records {
        std::shared_ptr<MySolvaneData> locationsData; // bindable
        LocationRecords location;
        SystemRecords system;
    };
    // The selected system's sensor documents, their edits and requests: they belong to the system,
    // not to one load of it, so a reload keeps them; another system and a new sign-in (initData)
    // clear them (Model::clearSensorRecords, which also drops the answers on their way).
    struct SensorRecords {
        std::shared_ptr<MySolvaneSensorStatusData> sensorStatusData;
        std::shared_ptr<MySolvaneSensorConfigData> sensorConfigData;
        std::shared_ptr<MySolvaneSensorConfigData> sensorConfigDataRestorePoint;
        std::shared_ptr<MySolvaneSensorProfileData> sensorProfileData;
        bool sensorsHaveChanges = false;
        bool isRequestingSensorStatus = false;
        bool isRequestingSensorConfig = false;
        bool isRequestingSensorProfile = false;
    };
    // Edits of the configuration and the utility event not yet posted. A successful post clears
    // its own flag; the end of a session (sign-out, a failed session check) clears both, so no edit
    // is posted under another session.
    struct PendingChanges {
        bool systemHasChanges = false;
        bool systemUtilityEventsHasChanges = false;
    };
    // Kept across loads and sessions: the loads and posts set the synchronisation state, the edit
    // screens take and restore the restore points, the status loads fill the status cache (made
    // once, never replaced).
    struct Synchronisation {
        QDateTime lastSync;
        std::shared_ptr<MySolvaneCall> lastSyncCall;
        std::shared_ptr<MySolvaneSystemData> systemDataRestorePoint;
        StatusCache statusCache;
    };
    // Set by each unit-status request and cleared by its answer; nothing resets them.
    struct RequestFlags {
        bool isRequestingIduStatus = false;
        bool isInitialIduStatusRequest = false;
        bool isRequestingOduStatus = false;
        bool isInitialOduStatusRequest = false;
        bool isInitialSensorStatusRequest = false;
        bool isInitialSensorConfigRequest = false;
        bool isInitialSensorProfileRequest = false;
    };
    // The selection (all bindable): the loads set it through the setters' rules; nothing resets it.
    struct Selection {
        int locationIndex = 0;
        int systemIndex = 0;
        int zoneIndex = 1;
        int scheduleDayIndex = 0;
        QString zoneActivity;
    };
    // For the life of the process: start-up and the application class set them, the sign-in and demo
    // start switch the mode.
    struct Process {
        bool demoMode = false; // bindable
        bool isFirstRun = true;
        bool isTablet = false;              // bindable
        bool displaysContentBorder = false; // bindable
        int bottomSafeArea = 15;            // bindable
        quint32 brandColor = 0;             // bindable
        QStringList localeChain;
        bool isWeatherLoading = false;
    };

    Records records;
    SensorRecords sensors;
    PendingChanges changes;
    Synchronisation sync;
    RequestFlags requests;
    Selection selection;
    Process process;

    static ModelState &get();

    // The resets of the Parts' operations; each notifies the bindable fields of its group that changed.
    // initData: every record.
    static void clearRecords();
    // A system load: the system's records.
    static void clearSystemRecords();
    // A location load: the location's records.
    static void clearLocationRecords();
    // Another system or a new sign-in: the sensor documents, their edits and requests.
    static void clearSensorRecords();
    // The end of a session: the change flags of the configuration and the utility event.
    static void clearPendingChanges();
    // Tests only: every group back to its start, silently (no observer is left from the last test).
    static void clearAll();
};
