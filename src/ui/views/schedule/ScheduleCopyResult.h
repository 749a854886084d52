#pragma once

#include "IViewData.h"

// What a schedule copy screen hands back to the editor: whether it copied anything, which marks
// the editor changed so that its Save posts the copies.
class ScheduleCopyResult final : public IViewData {
public:
    explicit ScheduleCopyResult(bool copied) : m_copied(copied) {}
    bool viewHasChanges() const override { return m_copied; }

private:
    bool m_copied;
};
