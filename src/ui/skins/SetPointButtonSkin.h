#pragma once

#include "skins/Skin.h"

#include <optional>

class QFrame;
class QLabel;

// The value button of a stepper: a bordered box with the caption above the value, which has a
// prefix and a suffix beside it. Its states change nothing: pressed or disabled, it looks the same.
class SetPointButtonSkin final : public Skin {
    Q_OBJECT
public:
    explicit SetPointButtonSkin(QWidget *parent = nullptr);

    QStringList states() const override { return buttonStates(); }
    QString initialState() const override { return DISABLED; }

    QFrame *box() const { return m_box; }
    QLabel *labelDisplay() const { return m_labelDisplay; }
    QLabel *setPointPrefixLabel() const { return m_prefix; }
    QLabel *setPointLabel() const { return m_value; }
    QLabel *setPointSuffixLabel() const { return m_suffix; }

    void setLabel(const QString &text) override;
    // Colours the caption and the value (the prefix and suffix keep theirs); nullopt: the style's.
    void setLabelColor(std::optional<QColor> color);

    // Shrinks the value's type until the value fits the box (called after the value text changed).
    void fitValueText();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyLabelSheets();

    std::optional<QColor> m_labelColor;
    int m_valuePixelSize = 0; // 0: the style's size
    QFrame *m_box;
    QLabel *m_labelDisplay;
    QLabel *m_prefix;
    QLabel *m_value;
    QLabel *m_suffix;
};
