#pragma once

#include <QFrame>
#include <QHash>
#include <QString>
#include <QStringList>

class SkinnableButton;

// The four activities a period can start, offered beside the period whose activity is being
// chosen. It only reports the choice; the schedule screen applies it. Shown over the screen, under
// the period's activity button (above it when there is no room below).
class ScheduleActivityPopup final : public QFrame {
    Q_OBJECT
public:
    explicit ScheduleActivityPopup(QWidget *parent = nullptr);

    // home, away, sleep, wake: the order of the choices.
    static QStringList activities();
    // The choice for that activity (changeActivityHomeButton, ...); null for another text.
    SkinnableButton *button(const QString &activity) const { return m_buttons.value(activity); }

    // Shows the pop-up under or over the row, in line with the control, inside its parent.
    void showBeside(QWidget *row, QWidget *control);

signals:
    void chosen(const QString &activity);

private:
    QHash<QString, SkinnableButton *> m_buttons;
};
