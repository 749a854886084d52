#pragma once

#include "components/SkinnableButton.h"

// A radio button of a choice bar: a checkable button with a value. A RadioButtonGroup gathers the
// radio buttons placed inside it into one exclusive choice.
class RadioButton final : public SkinnableButton {
    Q_OBJECT
public:
    // Dressed in the grey radio look; screens may give it another.
    explicit RadioButton(QWidget *parent = nullptr);
    RadioButton(const QString &label, const QVariant &value, QWidget *parent = nullptr);
};
