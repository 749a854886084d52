#pragma once

#include "views/MySolvaneView.h"

class MySolvaneList;
class QLabel;
class StatusRefreshTimer;
class ZoneStatusHeadings;

// Every zone the status reports enabled, with its heat-to set point, room temperature and cool-to
// set point, and whether it heats or cools now, waits for it, or idles. Every REFRESH_INTERVAL the
// screen redraws from the records the model holds, asks for a status reload and synchronises
// (posting pending edits, else reloading the whole system), without waiting for either. Nothing is
// asked at entry. While the system reloads the list keeps its rows.
class ZoneStatusView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int REFRESH_INTERVAL = 9000;
    // The name of its period among the timer intervals of Seams.
    inline static const QString REFRESH_INTERVAL_NAME = QStringLiteral("zoneStatusRefresh");

    explicit ZoneStatusView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *dataDisplay() const { return m_dataDisplay; }
    ZoneStatusHeadings *headings() const { return m_headings; }
    MySolvaneList *zoneList() const { return m_zoneList; }
    QLabel *errMessage() const { return m_errMessage; }
    StatusRefreshTimer *timer() const { return m_timer; }

protected:
    void init() override;
    void update() override;

private:
    void timerHandler();

    QLabel *m_titleLabel;
    QWidget *m_dataDisplay;
    ZoneStatusHeadings *m_headings;
    MySolvaneList *m_zoneList;
    QLabel *m_errMessage;
    StatusRefreshTimer *m_timer;
};
