#pragma once

#include "views/vacation/VacationLeaveView.h"

// The end of the vacation, third screen of the planning: the leave screen's steppers over the end,
// whose minimum is the start plus one calendar day. A stored end before that minimum shows (and
// is written as) the minimum. It keeps no restore point of its own: Back writes the end and
// closes, the device back key only closes, Next writes the end and goes on to the review.
class VacationReturnView final : public VacationLeaveView {
    Q_OBJECT
public:
    explicit VacationReturnView(QWidget *parent = nullptr);

protected:
    QString storedText() const override;
    void writeStoredText(const QString &text) override;
    QDateTime getMinimumDate() const override;
    Opening openingDate(const QDateTime &minimum) const override;
    QString titleKey() const override;

    void initRestorePoint() override {}
    void backClickHandler() override;
    bool backKeyPressedHandler() override { return false; }
    void doneClickHandler() override;
};
