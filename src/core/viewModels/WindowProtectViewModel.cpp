/*
 * Holds the window-protection settings as the screen shows them and writes them back as a set.
 * Each choice changes one member, but write() stores all three, so load() has to run first or the
 * initial values would replace the stored ones.
 */
#include "WindowProtectViewModel.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "viewModels/WindowProtectEstimate.h"

void WindowProtectViewModel::load()
{
    const auto system = Model::systemData();
    if (!system)
        return;
    m_enabled = system->windowProtectEnabled();
    m_hasVentilator = system->cfgvent();
    m_ventilator = system->windowProtectVentilator();
    const int stored = system->windowProtectHumidificationTarget();
    // A stored 0, for example, leaves the held level alone, and the next write() puts the held
    // level in its place.
    if (stored >= 1 && stored <= LEVEL_COUNT)
        m_level = stored;
    m_estimate = WindowProtectEstimate::getWindowProtectPercentage();
}

void WindowProtectViewModel::chooseEnabled(bool on)
{
    m_enabled = on;
    write();
    load();
}

void WindowProtectViewModel::chooseVentilator(bool on)
{
    m_ventilator = on;
    write();
    load();
}

void WindowProtectViewModel::selectLevel(int level)
{
    if (level < 1 || level > LEVEL_COUNT)
        return;
    m_level = level;
    write();
    // The estimate reads the level from the record, so it has to follow write().
    if (Model::systemData())
        m_estimate = WindowProtectEstimate::getWindowProtectPercentage();
}

void WindowProtectViewModel::write() const
{
    const auto system = Model::systemData();
    if (!system)
        return;
    system->setWindowProtectEnabled(m_enabled);
    system->setWindowProtectHumidificationTarget(m_level);
    system->setWindowProtectVentilator(m_ventilator);
}
