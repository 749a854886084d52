#pragma once

#include <QWidget>

class QLabel;

// The vacation at a glance, as the summary and the review before Save show it: the zone line, the
// leave and return dates and times with the zone's abbreviation, the set points and the fan.
class VacationSummaryDisplay final : public QWidget {
    Q_OBJECT
public:
    explicit VacationSummaryDisplay(QWidget *parent = nullptr);

    // Fills the labels from the model.
    void refresh();

    QLabel *timezoneLabel() const { return m_timezoneLabel; }
    QLabel *leaveDateLabel() const { return m_leaveDateLabel; }
    QLabel *leaveTimeLabel() const { return m_leaveTimeLabel; }
    QLabel *leaveTimeZoneLabel() const { return m_leaveTimeZoneLabel; }
    QLabel *returnDateLabel() const { return m_returnDateLabel; }
    QLabel *returnTimeLabel() const { return m_returnTimeLabel; }
    QLabel *returnTimeZoneLabel() const { return m_returnTimeZoneLabel; }
    QLabel *heatToLabel() const { return m_heatToLabel; }
    QLabel *coolToLabel() const { return m_coolToLabel; }
    QLabel *fanLabel() const { return m_fanLabel; }

private:
    QLabel *m_timezoneLabel;
    QLabel *m_leaveDateLabel;
    QLabel *m_leaveTimeLabel;
    QLabel *m_leaveTimeZoneLabel;
    QLabel *m_returnDateLabel;
    QLabel *m_returnTimeLabel;
    QLabel *m_returnTimeZoneLabel;
    QLabel *m_heatToLabel;
    QLabel *m_coolToLabel;
    QLabel *m_fanLabel;
};
