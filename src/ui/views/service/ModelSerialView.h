#pragma once

#include "viewModels/ServiceInformation.h"
#include "views/MySolvaneView.h"

class EquipmentButton;
class QLabel;

// One button per kind of equipment the wall control can have: the wall control, the indoor and
// outdoor units, the zone boards and the SAM and NIM modules. Equipment the system lacks shows a
// disabled button with its "none" text; an enabled one opens the model, serial and version numbers.
class ModelSerialView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit ModelSerialView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *tileLabel() const { return m_tileLabel; }
    EquipmentButton *wallControlButton() const { return m_wallControlButton; }
    EquipmentButton *iduButton() const { return m_iduButton; }
    EquipmentButton *oduButton() const { return m_oduButton; }
    EquipmentButton *zoneBoardButton() const { return m_zoneBoardButton; }
    EquipmentButton *samButton() const { return m_samButton; }
    EquipmentButton *nimButton() const { return m_nimButton; }

protected:
    void update() override;

private:
    EquipmentButton *addButton(const QString &name);
    void open(const ServiceInformation::Equipment &equipment);

    QLabel *m_titleLabel;
    QLabel *m_tileLabel;
    QList<EquipmentButton *> m_buttons;
    EquipmentButton *m_wallControlButton;
    EquipmentButton *m_iduButton;
    EquipmentButton *m_oduButton;
    EquipmentButton *m_zoneBoardButton;
    EquipmentButton *m_samButton;
    EquipmentButton *m_nimButton;
    ServiceInformation::Buttons m_equipment;
};
