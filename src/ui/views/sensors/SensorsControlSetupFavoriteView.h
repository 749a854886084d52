#pragma once

#include "views/MySolvaneView.h"

class MySolvaneList;
class QLabel;

// The sensors of the selected zone that its temperature control can follow. Choosing one shows
// the Select button; Select hands the chosen sensor back to the setup screen, Cancel hands back no
// choice.
class SensorsControlSetupFavoriteView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit SensorsControlSetupFavoriteView(QWidget *parent = nullptr);

    AnalyticsViewData getAnalyticsData() const override;
    ViewData createReturnObject() override;

    QLabel *titleLabel() const { return m_titleLabel; }
    MySolvaneList *list() const { return m_list; }
    QLabel *emptyLabel() const { return m_emptyLabel; }

protected:
    void init() override;
    void doneClickHandler() override;

private:
    QLabel *m_titleLabel;
    MySolvaneList *m_list;
    QLabel *m_emptyLabel;
    bool m_chosen = false;
    QString m_sensorId;
};
