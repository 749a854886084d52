#pragma once

#include "views/MySolvaneView.h"

class QLabel;
class VectorImage;

// The build brand's logo, the notice, and the application's and the wall control's versions.
// The texts are read from the system record when the screen is built.
class AboutView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit AboutView(QWidget *parent = nullptr);

    VectorImage *logo() const { return m_logo; }
    QLabel *noticeLabel() const { return m_noticeLabel; }
    QLabel *versionLabel() const { return m_versionLabel; }

protected:
    void update() override;

private:
    VectorImage *m_logo;
    QLabel *m_noticeLabel;
    QLabel *m_versionLabel;
};
