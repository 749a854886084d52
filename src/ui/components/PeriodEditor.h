#pragma once

#include <QFrame>
#include <QString>

class ArtButton;
class QLabel;
class QStackedLayout;
class SkinnableButton;

// One period of a zone's day: its start time, its activity with the set points that activity
// brings, and whether it is in use. The owner sets the time, the activity and the state and owns
// every rule that concerns more than one period; the editor only shows them and reports the
// user's taps. The only model data it reads are the set points and units it shows.
//
// States and faces: "default" and "activity" show the time button, the activity button, the set
// points and the delete control (the owner shows its activity choices beside the editor in
// "activity"); "selected" shows the time editor (time, earlier, later, close); "disabled" a period
// not in use with its add control; "off" the same without it.
class PeriodEditor final : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(QString activity READ activity WRITE setActivity NOTIFY activityChanged)
    Q_PROPERTY(bool deleteEnabled READ deleteEnabled WRITE setDeleteEnabled)
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState NOTIFY currentStateChanged)
public:
    inline static const QString STATE_DEFAULT = QStringLiteral("default");
    inline static const QString STATE_ACTIVITY = QStringLiteral("activity");
    inline static const QString STATE_SELECTED = QStringLiteral("selected");
    inline static const QString STATE_DISABLED = QStringLiteral("disabled");
    inline static const QString STATE_OFF = QStringLiteral("off");
    inline static const QString GROUP_DEFAULT = QStringLiteral("defaultGroup");
    inline static const QString GROUP_DISABLED = QStringLiteral("disabledGroup");
    static constexpr int TIME_STEP = 15;

    explicit PeriodEditor(QWidget *parent = nullptr);

    // Signed minutes of the day: a step may carry it before 00:00 or past 23:59, where it stays
    // until the owner validates it. Shown as the clock shows it ("12:00am" for 24:00).
    int time() const { return m_time; }
    void setTime(int minutes);
    // "home", "away", "sleep" or "wake"; any other text is kept as it is and shown as home.
    QString activity() const { return m_activity; }
    void setActivity(const QString &activity);
    bool deleteEnabled() const { return m_deleteEnabled; }
    void setDeleteEnabled(bool enabled);

    QString currentState() const { return m_currentState; }
    // One of the five states; any other name is ignored.
    void setCurrentState(const QString &state);
    // "defaultGroup" for "default" and "activity", "disabledGroup" for "disabled" and "off",
    // empty for "selected".
    QString stateGroup() const;
    // The period is in use: its state is not "disabled" or "off".
    bool inUse() const;

    // Without touch input the editor only shows its period (the wizard's preview): taps go to
    // whatever lies beneath it.
    void setTouchEnabled(bool enabled);
    bool touchEnabled() const;

    // Reads the set points again, for the selected zone; the owner calls it when it shows
    // another zone.
    void updateTemps();

    SkinnableButton *timeButton() const { return m_timeButton; }
    SkinnableButton *activityButton() const { return m_activityButton; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *heatLabel() const { return m_heatLabel; }
    QLabel *coolLabel() const { return m_coolLabel; }
    ArtButton *deleteButton() const { return m_deleteButton; }
    ArtButton *addButton() const { return m_addButton; }
    SkinnableButton *upButton() const { return m_upButton; }
    SkinnableButton *downButton() const { return m_downButton; }
    ArtButton *closeButton() const { return m_closeButton; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // After an add (once the state is "selected"), a delete (once it is "disabled") and each
    // step of the time.
    void change();
    // After every change of state, whoever made it.
    void currentStateChanged(const QString &state);
    void timeChanged(int minutes);
    void activityChanged(const QString &activity);

private:
    // The three refreshes: activity face, time texts and set points.
    void refresh();
    void updateActivityButton();
    void updateTime();
    void applyState();
    void step(int minutes);

    int m_time = 0;
    QString m_activity = QStringLiteral("home");
    QString m_dressedActivity;
    bool m_deleteEnabled = true;
    QString m_currentState = STATE_DEFAULT;

    QStackedLayout *m_faces;
    QWidget *m_periodFace;
    QWidget *m_timeFace;
    QWidget *m_offFace;
    SkinnableButton *m_timeButton;
    SkinnableButton *m_activityButton;
    QLabel *m_heatLabel;
    QLabel *m_coolLabel;
    ArtButton *m_deleteButton;
    QLabel *m_timeLabel;
    SkinnableButton *m_downButton;
    SkinnableButton *m_upButton;
    ArtButton *m_closeButton;
    QLabel *m_offLabel;
    ArtButton *m_addButton;
};
