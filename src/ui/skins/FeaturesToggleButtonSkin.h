#pragma once

#include "skins/Skin.h"

class QFrame;
class QLabel;

// The look of the home screen's features toggle: its bordered container shows the pressed
// background while the toggle is selected or pressed or hovered, and the resting one otherwise,
// also when disabled. Opacity never changes.
class FeaturesToggleButtonSkin final : public Skin {
    Q_OBJECT
public:
    explicit FeaturesToggleButtonSkin(QWidget *parent = nullptr);

    QStringList states() const override { return toggleStates(); }
    QString initialState() const override { return UP; }
    bool hasSelectedStates() const override { return true; }

    QFrame *container() const { return m_container; }
    QLabel *labelDisplay() const { return m_labelDisplay; }
    void setLabel(const QString &text) override;

    static QString backgroundStyleFor(const QString &state);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(21, 21); }

protected:
    void applyState() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QFrame *m_container;
    QLabel *m_labelDisplay;
};
