#pragma once

#include "views/MySolvaneView.h"

class MySolvaneList;
class QLabel;

// How much of the air filter, humidifier, UV lights and ventilator is used, as the status reports
// it; accessories the configuration lacks are greyed. The rows are built once per visit and the
// screen does not refresh: a new visit reads the status again.
class AccessoryStatusView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit AccessoryStatusView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    MySolvaneList *list() const { return m_list; }

protected:
    void init() override;

private:
    void initDataProvider();

    QLabel *m_titleLabel;
    MySolvaneList *m_list;
};
