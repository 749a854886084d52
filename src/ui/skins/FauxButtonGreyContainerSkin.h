#pragma once

#include "skins/Skin.h"

class SkinImage;

// Dresses a container as a grey button: the grey art behind `contentGroup`, which holds the content.
class FauxButtonGreyContainerSkin final : public Skin {
    Q_OBJECT
public:
    explicit FauxButtonGreyContainerSkin(QWidget *parent = nullptr);

    QStringList states() const override { return {NORMAL, DISABLED}; }
    QString initialState() const override { return DISABLED; }

    SkinImage *background() const { return m_background; }
    QWidget *contentGroup() const override { return m_contentGroup; }
    QSize sizeHint() const override;

protected:
    void applyState() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    SkinImage *m_background;
    QWidget *m_contentGroup;
};
