#pragma once

#include "IViewData.h"
#include "viewModels/ScheduleWizardData.h"

#include <memory>
#include <utility>

// The data of every schedule wizard screen: the one wizard record of the run. Each screen hands
// this very object on, so a screen shown again sees what the screens after it wrote.
class ScheduleWizardViewData final : public IViewData {
public:
    explicit ScheduleWizardViewData(std::shared_ptr<ScheduleWizardData> record) : m_record(std::move(record))
    {
    }

    // Never null.
    ScheduleWizardData &record() const { return *m_record; }

private:
    std::shared_ptr<ScheduleWizardData> m_record;
};
