#pragma once

#include "views/MySolvaneModalView.h"

class QLabel;
class QPushButton;
class VectorImage;

// Asks the wall control to put its utility-event settings back to its defaults. Only Yes, No and
// the device back key lead away: Yes sends the request with the whole configuration at once; No
// and the back key leave without writing. Nothing here writes the flag back to "off": the wall
// control acts on it, and the next load of the system brings its values.
class UtilityEventSetupRestoreDefaultsView final : public MySolvaneModalView {
    Q_OBJECT
public:
    explicit UtilityEventSetupRestoreDefaultsView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *yesButton() const { return m_yesButton; }
    QPushButton *noButton() const { return m_noButton; }

protected:
    void init() override;

private:
    void buttonClickHandler(QPushButton *button);

    VectorImage *m_image;
    QLabel *m_titleLabel;
    QPushButton *m_yesButton;
    QPushButton *m_noButton;
};
