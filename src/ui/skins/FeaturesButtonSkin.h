#pragma once

#include "skins/Skin.h"

class QFrame;
class QLabel;

// The look of the features pop-up's tiles: a bordered background, a title and a subtitle above
// the caption. Pressed, hovered and selected tiles wear the pressed background with a white
// caption; a disabled tile keeps the resting background, a white caption and full opacity.
class FeaturesButtonSkin final : public Skin {
    Q_OBJECT
public:
    inline static const QString UP_BACKGROUND = QStringLiteral("featuresToggleUpBackground");
    inline static const QString DOWN_BACKGROUND = QStringLiteral("featuresToggleDownBackground");
    inline static const QString WHITE_LABEL = QStringLiteral("whiteLabel");

    explicit FeaturesButtonSkin(QWidget *parent = nullptr);

    QStringList states() const override { return toggleStates(); }
    QString initialState() const override { return UP; }
    bool hasSelectedStates() const override { return true; }

    QFrame *background() const { return m_background; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subtitleLabel() const { return m_subtitleLabel; }
    QLabel *labelDisplay() const { return m_labelDisplay; }
    void setLabel(const QString &text) override;

    // The caption's own style, shown in the resting state.
    QString captionStyle() const { return m_captionStyle; }
    void setCaptionStyle(const QString &styleName);

    // The styles a state gives the background and the caption.
    static QString backgroundStyleFor(const QString &state);
    // Empty where the caption keeps its own style.
    static QString captionStyleFor(const QString &state);

    QSize sizeHint() const override { return QSize(150, 110); }
    QSize minimumSizeHint() const override { return QSize(21, 21); }

protected:
    void applyState() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QFrame *m_background;
    QLabel *m_titleLabel;
    QLabel *m_subtitleLabel;
    QLabel *m_labelDisplay;
    QString m_captionStyle = QStringLiteral("featuresCaption");
};
