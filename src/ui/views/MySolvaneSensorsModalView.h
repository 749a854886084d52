#pragma once

#include "views/MySolvaneModalView.h"

// The base of the edit screens on the sensor configuration instead of the system configuration:
// its restore point is a copy of the sensor configuration, Save posts that document through the
// sensor synchronisation, and on entry (unless it comes back marked changed from a child) it loads
// the system's sensor documents: "loading" until that load ends, then a second restore point (the
// settings as loaded) and loadDataDidComplete(); a failed load shows "error2" alone and closes the
// screen without putting anything back. The load and the Save each wait on their own operation.
class MySolvaneSensorsModalView : public MySolvaneModalView {
    Q_OBJECT
public:
    explicit MySolvaneSensorsModalView(QWidget *parent = nullptr);

protected:
    void init() override;
    // Starts the load on entry.
    virtual void loadData();
    // Runs after a successful load, before the screen shows the new records; empty here.
    virtual void loadDataDidComplete(const MySolvaneEvent &event) { Q_UNUSED(event); }
    virtual void loadDataDidError(const MySolvaneEvent &event);
    void showLoadDataError(const MySolvaneEvent &event);

    void createRestorePoint() override;
    void applyRestorePoint() override;
    // Marks the sensor settings changed, then posts them.
    void syncData() override;
    void syncSystemSensorsData();
};
