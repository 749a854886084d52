#pragma once

#include "views/MySolvaneView.h"

#include <QList>

class ActivityRow;
class QLabel;
class SelectorRow;

// The comfort activities of the selected zone (home, away, wake, sleep) with their heat and cool
// set points and fan. The zone bar steps through the enabled zones and opens the copy of the
// zone's activities to other zones; a tap on an activity opens its editor. The screen only reads
// the configuration: it is made anew after its editor or the copy closes, and shows the record
// as that left it.
class ActivitiesView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit ActivitiesView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    SelectorRow *zoneBar() const { return m_zoneBar; }
    // One row per activity, in the order shown.
    const QList<ActivityRow *> &rows() const { return m_rows; }
    ActivityRow *row(const QString &activity) const;

protected:
    void update() override;

private:
    void activityClickHandler(const QString &activity);
    void previousZoneClickHandler();
    void nextZoneClickHandler();
    void copyZoneClickHandler();

    QLabel *m_titleLabel;
    SelectorRow *m_zoneBar;
    QList<ActivityRow *> m_rows;
};
