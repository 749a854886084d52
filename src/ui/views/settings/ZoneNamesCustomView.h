#pragma once

#include "views/MySolvaneView.h"
#include "views/settings/SettingsPage.h"

class FilteredTextField;

// A name typed for the zone: letters, digits, the space and a few symbols, up to the greatest
// length. It starts with the name chosen so far, else the zone's name; Next goes on only with a
// character other than a space.
class ZoneNamesCustomView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int FIELD_WIDTH = 420;

    explicit ZoneNamesCustomView(QWidget *parent = nullptr);

    FilteredTextField *nameTextInput() const { return m_nameTextInput; }
    QLabel *titleLabel() const { return m_page.titleLabel(); }

protected:
    void init() override;
    void doneClickHandler() override;

private:
    void textChangeHandler(const QString &text);

    SettingsPage m_page;
    FilteredTextField *m_nameTextInput;
};
