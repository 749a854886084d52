#pragma once

#include "skins/Skin.h"

class QLabel;
class SkinImage;

// The look of the mode pop-up's buttons: a bordered background under the caption. The background
// wears "featuresToggleDownBackground" while pressed, hovered or selected and the layout's own
// ("featuresToggleUpBackground") otherwise; a disabled button (a mode the equipment does not
// allow) shows at half opacity.
class ModeButtonSkin final : public Skin {
    Q_OBJECT
public:
    inline static const QString UP_BACKGROUND = QStringLiteral("featuresToggleUpBackground");
    inline static const QString DOWN_BACKGROUND = QStringLiteral("featuresToggleDownBackground");

    explicit ModeButtonSkin(QWidget *parent = nullptr);

    QStringList states() const override { return toggleStates(); }
    QString initialState() const override { return UP; }
    bool hasSelectedStates() const override { return true; }

    QWidget *background() const { return m_background; }
    QLabel *labelDisplay() const { return m_labelDisplay; }
    void setLabel(const QString &text) override;
    void hostStyleChanged() override;
    // The background style of a state, and the one shown now.
    static QString backgroundStyleFor(const QString &state);
    QString backgroundStyle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(21, 21); }

protected:
    void applyState() override;
    void hostAttached() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_background;
    SkinImage *m_backgroundArt;
    QLabel *m_labelDisplay;
};
