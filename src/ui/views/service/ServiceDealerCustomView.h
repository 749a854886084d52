#pragma once

#include "viewModels/CustomServiceInformation.h"
#include "views/MySolvaneView.h"

class FilteredTextField;
class QLabel;

// A custom service contact typed by an installer: name, phone, two address lines, e-mail and web
// address, each field taking only its characters up to its length. Next shows the preview;
// nothing is stored or sent.
class ServiceDealerCustomView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int FIELD_WIDTH = 330;

    explicit ServiceDealerCustomView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    FilteredTextField *field(CustomServiceInformation::Field field) const;
    CustomServiceInformation::Contact contact() const;

protected:
    void init() override;
    void update() override;
    void doneClickHandler() override;

private:
    QLabel *m_titleLabel;
    QList<std::pair<CustomServiceInformation::Field, FilteredTextField *>> m_fields;
};
