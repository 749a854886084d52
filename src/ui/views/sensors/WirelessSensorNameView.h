#pragma once

#include "views/MySolvaneSensorsModalView.h"

class FilteredTextField;
class QLabel;

// Renames a wireless sensor in the sensor configuration. Save with a changed name writes it into
// the sensor's entry and posts the sensor configuration (the post, its error pop-up and the edit
// kept on failure are the base's); an unchanged name writes and sends nothing. Cancel and the back
// key write nothing. The screen hands back the name it closed with.
class WirelessSensorNameView final : public MySolvaneSensorsModalView {
    Q_OBJECT
public:
    explicit WirelessSensorNameView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    FilteredTextField *nameTextInput() const { return m_nameTextInput; }

    ViewData createReturnObject() override;

protected:
    void init() override;
    void doneClickHandler() override;
    void backClickHandler() override;
    bool backKeyPressedHandler() override;

private:
    QLabel *m_titleLabel;
    FilteredTextField *m_nameTextInput;
    QString m_closingName;
};
