#include "MySolvaneSensorsModalView.h"

#include "data/Model.h"

MySolvaneSensorsModalView::MySolvaneSensorsModalView(QWidget *parent) : MySolvaneModalView(parent) {}

void MySolvaneSensorsModalView::init()
{
    MySolvaneModalView::init();
    // Back from a child that reported edits: what is held is newer than what a load would bring.
    if (!viewHasChanges())
        loadData();
}

void MySolvaneSensorsModalView::loadData()
{
    waitFor(
        Model::loadSensors(),
        [this](const MySolvaneEvent &event) {
            initRestorePoint();
            loadDataDidComplete(event);
            update();
        },
        [this](const MySolvaneEvent &event) { loadDataDidError(event); });
}

void MySolvaneSensorsModalView::loadDataDidError(const MySolvaneEvent &event)
{
    showLoadDataError(event);
    // Nothing is put back: the records stay as the model holds them.
    closeKeepingEdits();
}

void MySolvaneSensorsModalView::showLoadDataError(const MySolvaneEvent &event)
{
    showErrorPopup(event);
}

void MySolvaneSensorsModalView::createRestorePoint()
{
    Model::createSensorConfigDataRestorePoint();
}

void MySolvaneSensorsModalView::applyRestorePoint()
{
    Model::restoreSensorConfigData();
}

void MySolvaneSensorsModalView::syncData()
{
    Model::setSensorsHaveChanges(true);
    syncSystemSensorsData();
}

void MySolvaneSensorsModalView::syncSystemSensorsData()
{
    waitFor(
        Model::syncSensorsData(), [this](const MySolvaneEvent &event) { syncDidComplete(event); },
        [this](const MySolvaneEvent &event) { syncDidError(event); });
}
