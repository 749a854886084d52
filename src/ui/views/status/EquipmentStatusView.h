#pragma once

#include "views/MySolvaneView.h"

class MySolvaneList;
class QLabel;
class SkinnableContainer;
class StatusRefreshTimer;

// What the heating and cooling equipment does now: the system's function, the wall control's own
// message, the equipment table (main source, backup heat, indoor fan) and the accessory table,
// in three frames. The texts follow the rules of EquipmentStatusMapping. On entry and every
// REFRESH_INTERVAL the screen asks the model to reload the indoor-unit, outdoor-unit and system
// status, without waiting, and shows at once what the model holds: an answer shows at the next
// tick. While a unit record is missing the equipment table is empty beside a loading notice.
class EquipmentStatusView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int REFRESH_INTERVAL = 10000;
    // The name of its period among the timer intervals of Seams.
    inline static const QString REFRESH_INTERVAL_NAME = QStringLiteral("equipmentStatusRefresh");

    explicit EquipmentStatusView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *currentMode() const { return m_currentMode; }
    QLabel *operatingStatus() const { return m_operatingStatus; }
    QLabel *loadingNotice() const { return m_loadingNotice; }
    MySolvaneList *equipmentList() const { return m_equipmentList; }
    MySolvaneList *accessoriesList() const { return m_accessoriesList; }
    StatusRefreshTimer *timer() const { return m_timer; }

protected:
    void init() override;
    void update() override;

private:
    void initContainers();
    void timerHandler();
    static void requestReloads();

    QLabel *m_titleLabel;
    SkinnableContainer *m_currentModeContainer;
    QLabel *m_currentMode;
    QLabel *m_operatingStatus;
    SkinnableContainer *m_equipmentListContainer;
    MySolvaneList *m_equipmentList;
    QLabel *m_loadingNotice;
    SkinnableContainer *m_accessoriesListContainer;
    MySolvaneList *m_accessoriesList;
    StatusRefreshTimer *m_timer;
};
