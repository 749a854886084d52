#pragma once

#include "skins/Skin.h"

class QLabel;
class SkinImage;

// An icon button: the button's icon art (its "iconArt", read once when the look is made) above its
// label. Without an icon the label stands alone, with no empty room for the image.
class ButtonImageSkin final : public Skin {
    Q_OBJECT
public:
    explicit ButtonImageSkin(QWidget *parent = nullptr);

    QStringList states() const override { return buttonStates(); }
    QString initialState() const override { return DISABLED; }

    SkinImage *background() const { return m_background; }
    QLabel *labelDisplay() const { return m_labelDisplay; }
    void setLabel(const QString &text) override;
    QColor labelColor() const;

    QSize sizeHint() const override;

protected:
    void hostAttached() override;
    void applyState() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    SkinImage *m_background;
    QLabel *m_labelDisplay;
};
