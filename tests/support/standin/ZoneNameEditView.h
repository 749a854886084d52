#pragma once

#include "views/MySolvaneModalView.h"

class QLineEdit;
class QPushButton;
class QLabel;

namespace standin {
// Stands in for a feature edit screen: renames zone 1 of the configuration record in place, and can
// open a child screen (DetailView) with its data object.
class ZoneNameEditView : public MySolvaneModalView {
    Q_OBJECT
public:
    ZoneNameEditView();

    QLineEdit *nameField() const { return m_name; }
    QPushButton *detailsButton() const { return m_details; }
    QLabel *heading() const { return m_heading; }
    AnalyticsViewData getAnalyticsData() const override;

    // How often the base ran the save's outcome hooks on instances of this class.
    static int completeCount;
    static int errorCount;

protected:
    void update() override;
    void syncDidComplete(const MySolvaneEvent &event) override;
    void syncDidError(const MySolvaneEvent &event) override;

private:
    QLabel *m_heading = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_details = nullptr;
};
} // namespace standin
