#pragma once

#include "skins/Skin.h"

class QBoxLayout;
class QLabel;
class SkinImage;

// The look of a RadioButtonGroup: the caption above a bar (`groupBackground` art) that holds the
// radio buttons in `contentGroup`. The caption takes room only while the group has one.
class RadioButtonGroupSkin final : public Skin {
    Q_OBJECT
public:
    explicit RadioButtonGroupSkin(QWidget *parent = nullptr);

    QStringList states() const override { return {NORMAL, DISABLED}; }
    QString initialState() const override { return NORMAL; }

    QLabel *labelDisplay() const { return m_labelDisplay; }
    SkinImage *groupBackground() const { return m_groupBackground; }
    QWidget *contentGroup() const override { return m_contentGroup; }
    QBoxLayout *contentLayout() const { return m_contentLayout; }

protected:
    void hostAttached() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hostPropertyChanged(const QString &name);

    QLabel *m_labelDisplay;
    QWidget *m_bar;
    SkinImage *m_groupBackground;
    QWidget *m_contentGroup;
    QBoxLayout *m_contentLayout;
};
