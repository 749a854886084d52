#pragma once

#include "viewModels/VacationDates.h"
#include "views/MySolvaneModalView.h"

#include <array>

class QLabel;
class SetPointEditor;

// The start of a vacation, first screen of planning or editing one: five wrapping steppers (hour,
// minute, month, day, year) in the wall control's zone when the status gives it, else in the
// device's. A step that gives a date before the minimum (the next quarter hour) is undone; every
// accepted step writes the start in UTC at once. It holds the restore point of the whole planning:
// Back undoes every vacation change made since it opened; Next writes the start and goes on to the
// set points.
class VacationLeaveView : public MySolvaneModalView {
    Q_OBJECT
public:
    explicit VacationLeaveView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *timezoneLabel() const { return m_timezoneLabel; }
    // setPointEditor1 to setPointEditor5: hour, minute, month, day and year.
    SetPointEditor *hourEditor() const { return m_editors[0]; }
    SetPointEditor *minuteEditor() const { return m_editors[1]; }
    SetPointEditor *monthEditor() const { return m_editors[2]; }
    SetPointEditor *dayEditor() const { return m_editors[3]; }
    SetPointEditor *yearEditor() const { return m_editors[4]; }
    SetPointEditor *selectedEditor() const { return m_selectedEditor; }
    const VacationDates::Fields &currentDate() const { return m_currentDate; }

protected:
    void init() override;
    void update() override;
    void doneClickHandler() override;

    // What this screen edits: the start.
    virtual QString storedText() const;
    virtual void writeStoredText(const QString &text);
    virtual QDateTime getMinimumDate() const;
    // The instant shown at opening; whether it is shown exactly as it stands (minute and year off
    // the steppers' lists included) instead of on the steppers' rows; and whether it is the stored
    // text, kept as it stands until the user steps.
    struct Opening {
        QDateTime date;
        bool exact = false;
        bool keepsStored = false;
    };
    virtual Opening openingDate(const QDateTime &minimum) const;
    virtual QString titleKey() const;

    // The steppers' date into the configuration; currentDate becomes it.
    void updateModel();
    VacationDates::Fields getSelectedDate() const;

private:
    void initEditors(bool exact);
    void initCurrentDate();
    void editorChangeHandler(SetPointEditor *editor);
    void changeSelectedEditor(SetPointEditor *editor);

    QLabel *m_titleLabel;
    QLabel *m_timezoneLabel;
    std::array<SetPointEditor *, 5> m_editors{};
    SetPointEditor *m_selectedEditor = nullptr;
    VacationDates m_dates{std::nullopt};
    VacationDates::Fields m_currentDate;
    // A stored date shown as it stands is written back only once the user stepped.
    bool m_keepsStored = false;
    bool m_stepped = false;
};
