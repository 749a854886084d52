/*
 * Sets up a checkable button in the grey skin; the labelled constructor delegates to the plain
 * one, then adds text and value.
 */
#include "RadioButton.h"

#include "skins/RadioButtonGreySkin.h"

RadioButton::RadioButton(QWidget *parent) : SkinnableButton(parent)
{
    setCheckable(true);
    setAutoExclusive(false); // the group keeps the choice exclusive
    setSkin(new RadioButtonGreySkin);
}

RadioButton::RadioButton(const QString &label, const QVariant &value, QWidget *parent) : RadioButton(parent)
{
    setText(label);
    setValue(value);
}
