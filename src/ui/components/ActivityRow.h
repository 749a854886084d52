#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class SkinnableButton;
class VectorImage;

// One activity of the comfort overview: its button in the activity's own look, then its heat, cool
// and fan values, each beside its icon, and a chevron that says the row opens the activity. A tap
// on the button or anywhere on the row emits `activate`. Columns the equipment lacks are hidden
// but keep their room, so the values of the rows stay lined up.
class ActivityRow final : public QFrame {
    Q_OBJECT
public:
    static constexpr int ROW_HEIGHT = 60;

    // `activity` is "home", "away", "wake" or "sleep".
    explicit ActivityRow(const QString &activity, QWidget *parent = nullptr);

    QString activity() const { return m_activity; }
    // Named after the activity: "activityHomeButton", "homeHeatLabel", "homeCoolLabel", "homeFanLabel".
    SkinnableButton *activityButton() const { return m_button; }
    QLabel *heatLabel() const { return m_heatLabel; }
    QLabel *coolLabel() const { return m_coolLabel; }
    QLabel *fanLabel() const { return m_fanLabel; }

    void setValues(const QString &heat, const QString &cool, const QString &fan);
    void setColumns(bool heat, bool cool, bool fan);
    bool showsHeat() const;
    bool showsCool() const;
    bool showsFan() const;

signals:
    void activate(const QString &activity);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *cell(const QString &art, QLabel *label, const QString &style);

    QString m_activity;
    SkinnableButton *m_button;
    QLabel *m_heatLabel;
    QLabel *m_coolLabel;
    QLabel *m_fanLabel;
    QWidget *m_heatCell = nullptr;
    QWidget *m_coolCell = nullptr;
    QWidget *m_fanCell = nullptr;
    bool m_pressed = false;
};
