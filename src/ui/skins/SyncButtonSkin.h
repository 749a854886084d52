#pragma once

#include "skins/Skin.h"

class QFrame;
class QLabel;
class VectorImage;

// The look of the features pop-up's status time button: a fixed title over the button's caption
// (the status time) beside a refresh icon, in a bordered container. Pressing or hovering shows the
// pressed background and icon.
class SyncButtonSkin final : public Skin {
    Q_OBJECT
public:
    explicit SyncButtonSkin(QWidget *parent = nullptr);

    QStringList states() const override { return buttonStates(); }
    QString initialState() const override { return DISABLED; }

    QFrame *background() const { return m_background; }
    QLabel *titleDisplay() const { return m_titleDisplay; }
    QLabel *labelDisplay() const { return m_labelDisplay; }
    VectorImage *icon() const { return m_icon; }
    void setLabel(const QString &text) override;

    static QString backgroundStyleFor(const QString &state);
    static QString iconFor(const QString &state);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(21, 21); }

protected:
    void applyState() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QFrame *m_background;
    QLabel *m_titleDisplay;
    QLabel *m_labelDisplay;
    VectorImage *m_icon;
};
