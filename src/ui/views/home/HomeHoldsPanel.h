#pragma once

#include "DateTimeOffset.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>

class HomeView;
class QLabel;
class QPushButton;
class QWidget;
class SkinnableButton;

// The home screen's activity and hold control for the selected zone: the activity button and pop-up,
// the all-zones away and home hold, the hold display and the hold, vacation-hold and hold-until
// pop-ups.
class HomeHoldsPanel final : public QObject {
    Q_OBJECT
public:
    explicit HomeHoldsPanel(HomeView *home);

    SkinnableButton *activityButton() const { return m_activityButton; }
    QWidget *holdGroupInternal() const { return m_holdGroupInternal; }
    QPushButton *holdButton() const { return m_holdButton; }
    QLabel *holdLabel() const { return m_holdLabel; }
    QLabel *allZonesLabel() const { return m_allZonesLabel; }
    QWidget *activityPopup() const { return m_activityPopup; }
    QWidget *allZonesActivityPopup() const { return m_allZonesActivityPopup; }
    // The activity pop-up's choices ("home", "away", "sleep", "wake") and the all-zones ones
    // ("away", "home").
    SkinnableButton *changeActivityButton(const QString &activity) const
    {
        return m_changeActivityButtons.value(activity);
    }
    SkinnableButton *changeAllZonesActivityButton(const QString &activity) const
    {
        return m_changeAllZonesActivityButtons.value(activity);
    }
    QWidget *holdPopup() const { return m_holdPopup; }
    QPushButton *holdScheduleButton() const { return m_holdScheduleButton; }
    QPushButton *holdPermanentButton() const { return m_holdPermanentButton; }
    QPushButton *holdUntilButton() const { return m_holdUntilButton; }
    QWidget *holdVacationPopup() const { return m_holdVacationPopup; }
    QPushButton *holdVacationButton() const { return m_holdVacationButton; }
    QPushButton *holdVacationUntilButton() const { return m_holdVacationUntilButton; }
    QWidget *holdUntilPopup() const { return m_holdUntilPopup; }
    QLabel *holdUntilTimeLabel() const { return m_holdUntilTimeLabel; }
    QLabel *holdUntilDayLabel() const { return m_holdUntilDayLabel; }
    QPushButton *holdUntilUpButton() const { return m_holdUntilUpButton; }
    QPushButton *holdUntilDownButton() const { return m_holdUntilDownButton; }
    QPushButton *holdUntilDoneButton() const { return m_holdUntilDoneButton; }
    // The hold-until time under edit, in minutes of the wall control's day; none when no pop-up
    // has prepared one.
    std::optional<int> holdUntilMinutes() const { return m_holdUntilMinutes; }
    // The status record's local time, taken at every refresh of "active".
    std::optional<DateTimeOffset> wallControlLocalTime() const { return m_wallControlLocalTime; }

    // Writes the hold of the selected zone and opens the pop-up that moves its end.
    void showHoldUntilPopup();

private:
    void besideTheSetPoints(QWidget *popup);
    void updateActivityState();
    void updateActivityPopoverState();
    void updateHoldState();
    void setZipwellOccupancyOverride(const QString &activity);
    void updateHoldPopup();
    void updateHoldLabels();
    void updateHoldUntilTime();
    void activityClickHandler();
    void holdClickHandler();
    void activityChangeClickHandler(const QString &activity);
    void allZonesActivityChangeClickHandler(const QString &activity);
    // choice: HomeHolds::HoldChoice.
    void holdChangeClickHandler(int choice);
    void holdVacationChangeHandler(bool until);
    void holdUntilUpClickHandler();
    void holdUntilDownClickHandler();
    void holdUntilDoneClickHandler();

    HomeView *m_home;
    std::optional<DateTimeOffset> m_wallControlLocalTime;
    SkinnableButton *m_activityButton = nullptr;
    std::optional<QString> m_activityButtonActivity; // the activity its look shows
    QWidget *m_holdGroupInternal = nullptr;
    QPushButton *m_holdButton = nullptr;
    QLabel *m_holdLabel = nullptr;
    QLabel *m_allZonesLabel = nullptr;
    QWidget *m_activityOverlay = nullptr;
    QWidget *m_activityPopup = nullptr;
    QWidget *m_allZonesActivityPopup = nullptr;
    QWidget *m_allZonesSeparator = nullptr;
    QHash<QString, SkinnableButton *> m_changeActivityButtons;
    QHash<QString, SkinnableButton *> m_changeAllZonesActivityButtons;
    QWidget *m_holdPopup = nullptr;
    QPushButton *m_holdScheduleButton = nullptr;
    QPushButton *m_holdPermanentButton = nullptr;
    QPushButton *m_holdUntilButton = nullptr;
    QWidget *m_holdVacationPopup = nullptr;
    QPushButton *m_holdVacationButton = nullptr;
    QPushButton *m_holdVacationUntilButton = nullptr;
    QWidget *m_holdUntilPopup = nullptr;
    QLabel *m_holdUntilTimeLabel = nullptr;
    QLabel *m_holdUntilDayLabel = nullptr;
    QPushButton *m_holdUntilUpButton = nullptr;
    QPushButton *m_holdUntilDownButton = nullptr;
    QPushButton *m_holdUntilDoneButton = nullptr;
    std::optional<int> m_holdUntilMinutes;
};
