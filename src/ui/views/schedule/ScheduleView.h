#pragma once

#include "components/PeriodEditor.h"
#include "viewModels/ScheduleDayRules.h"
#include "views/MySolvaneModalView.h"

#include <QList>
#include <QPointer>

class ScheduleActivityPopup;
class SelectorRow;

// The weekly schedule editor: one day of one zone's week as five period editors, with a row that
// steps through the enabled zones (and opens the zone copy) and a row that steps through the days
// (and opens the day copy). Every change is written at once into the configuration record, all
// five periods of the day, with the day's periods in use kept in order within 00:00 and 23:45;
// Save posts it, Cancel puts back the configuration as it was when the editor was first opened,
// copies included. The zone and day shown are the model's selection and stay selected afterwards.
//
// States: "selected" (a period's time editor is open) and "activity" (a period's activity
// choices show), both of the group "selectedGroup": only that period can be used meanwhile and
// the zone and day rows are disabled. A tap on the background goes back to "default".
class ScheduleView final : public MySolvaneModalView {
    Q_OBJECT
public:
    inline static const QString STATE_SELECTED = QStringLiteral("selected");
    inline static const QString STATE_ACTIVITY = QStringLiteral("activity");
    inline static const QString GROUP_SELECTED = QStringLiteral("selectedGroup");

    explicit ScheduleView(QWidget *parent = nullptr);

    SelectorRow *zoneRow() const { return m_zoneRow; }
    SelectorRow *dayRow() const { return m_dayRow; }
    // Editor n shows period n (1 to 5); null outside.
    PeriodEditor *editor(int period) const;
    const QList<PeriodEditor *> &editors() const { return m_editors; }
    ScheduleActivityPopup *activityPopup() const { return m_activityPopup; }
    // The editor whose state changed last; null when the screen shows a day afresh.
    PeriodEditor *currentEditor() const { return m_currentEditor; }
    // The current editor's time when it became current and after each of its changes.
    int currentTime() const { return m_currentTime; }

    // "selectedGroup" for "selected" and "activity", else empty.
    QString stateGroup() const;

protected:
    void init() override;
    // Shows the zone and day selected: their captions, and the day's periods, in order (nothing
    // is written until a change).
    void update() override;
    void applyState(const QString &state) override;

private:
    void initEditors();
    // The day's periods as the editors show them.
    ScheduleDayRules::Day editedDay() const;
    void validateEditors(ScheduleDayRules::Direction direction);
    void updateEditorsDeletable();
    void updateModel();
    void editorCurrentStateChangeHandler(PeriodEditor *editor);
    void editorChangeHandler();
    void changeActivityClickHandler(const QString &activity);
    void enableAllEditors();
    void disableInactiveEditors();
    void stepZone(bool next);
    void stepDay(bool next);
    void copyZone();
    void copyDay();

    SelectorRow *m_zoneRow;
    SelectorRow *m_dayRow;
    QList<PeriodEditor *> m_editors;
    ScheduleActivityPopup *m_activityPopup;
    QPointer<PeriodEditor> m_currentEditor;
    int m_currentTime = 0;
    // The day as last read: which periods it holds and their stored time texts.
    ScheduleDayRules::Day m_day;
    // The editors are being filled from the configuration: their state changes are not the user's.
    bool m_refreshing = false;
};
