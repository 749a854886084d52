#pragma once

#include <QFrame>
#include <QList>
#include <QPair>
#include <QPen>
#include <QStringList>

class SkinnableButton;

// The zone picker: a bordered panel of nine toggles, three by three, reached by number. Toggles 1
// to 8 stand for zones; toggle 9 is free for a screen (the all-zones switch, see setAllZonesSwitch).
// Each toggle emits `change` when the user toggles it and `clicked` when tapped.
class ToggleButtonGrid final : public QFrame {
    Q_OBJECT
public:
    static constexpr int BUTTON_COUNT = 9;
    static constexpr int ZONE_BUTTON_COUNT = 8;

    explicit ToggleButtonGrid(QWidget *parent = nullptr);

    // Toggle n, from 1 to 9 (null outside).
    SkinnableButton *button(int n) const;
    SkinnableButton *button1() const { return button(1); }
    SkinnableButton *button9() const { return button(9); }

    // The one stroke every separator line is drawn with.
    QPen separatorStroke() const { return m_separatorStroke; }
    void setSeparatorStroke(const QPen &pen);

    // Gives zone i (from 1, in the order given: id and name) toggle i and disables the toggles from
    // the first one left without a zone up to toggle 8.
    void setZones(const QList<QPair<QString, QString>> &zones);
    // The id of the zone on toggle n ("" for none).
    QString zoneIdAt(int n) const;
    // Makes toggle 9 the all-zones switch: it carries the "allzones" text, and when the user
    // switches it on it goes off again and switches on every enabled zone toggle.
    void setAllZonesSwitch(bool enabled);
    // The ids of the zones whose toggles are on.
    QStringList selectedZoneIds() const;

signals:
    // The user toggled toggle n (after any all-zones switching is done).
    void change(int n);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void allZonesToggled();

    QList<SkinnableButton *> m_buttons;
    QStringList m_zoneIds;
    QPen m_separatorStroke;
    bool m_allZonesSwitch = false;
};
