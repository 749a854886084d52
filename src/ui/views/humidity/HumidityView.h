#pragma once

#include "views/MySolvaneView.h"

#include <QList>

class HumidityTile;
class MenuRow;
class QLabel;
class QWidget;

// The humidity profiles: a tile per activity whose humidity settings can be edited (home, away
// and vacation), each opening that activity's humidity menu. Older wall-control firmware has no
// vacation profile: its tile goes, and home and away share the row.
class HumidityView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit HumidityView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *hGroup() const { return m_hGroup; }
    // Null once removed.
    HumidityTile *homeGroup() const { return m_homeGroup; }
    HumidityTile *awayGroup() const { return m_awayGroup; }
    HumidityTile *vacationGroup() const { return m_vacationGroup; }

protected:
    void init() override;

private:
    HumidityTile *addTile(const QString &name, const MenuRow &row);

    QLabel *m_titleLabel;
    QWidget *m_hGroup;
    HumidityTile *m_homeGroup = nullptr;
    HumidityTile *m_awayGroup = nullptr;
    HumidityTile *m_vacationGroup = nullptr;
};
