/*
 * Turns a list of label and value pairs into radio buttons and presents the group's QVariant
 * selection as plain text. A null QString stands for "nothing picked" in both directions, so a
 * screen can pass select() a setting it could not read and get the same null back from
 * selectedText().
 */
#include "SettingsChoice.h"

#include "components/RadioButton.h"
#include "data/MySolvaneSystemData.h"
#include "skins/RadioButtonBlueSkin.h"
#include "text/Texts.h"

namespace {
constexpr int BUTTON_HEIGHT = 48;
constexpr int BUTTON_MIN_WIDTH = 120;
} // namespace

QList<SettingsChoice::Option> SettingsChoice::onOff()
{
    return {{Texts::content(QStringLiteral("on")), MySolvaneSystemData::ON},
            {Texts::content(QStringLiteral("off")), MySolvaneSystemData::OFF}};
}

SettingsChoice::SettingsChoice(const QString &name, const QString &caption, const QList<Option> &options,
                               QWidget *parent)
    : RadioButtonGroup(parent)
{
    setObjectName(name);
    setLabel(caption);
    QList<QWidget *> buttons;
    for (const Option &option : options) {
        auto *button = new RadioButton(option.label, option.value);
        // Values must differ within one group, or two buttons would share an object name.
        button->setObjectName(name + QStringLiteral("_") + option.value);
        button->setSkin(new RadioButtonBlueSkin);
        button->setMinimumSize(BUTTON_MIN_WIDTH, BUTTON_HEIGHT);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setFocusPolicy(Qt::NoFocus);
        buttons.append(button);
    }
    setContent(buttons);
}

QString SettingsChoice::selectedText() const
{
    const QVariant value = selectedValue();
    return value.isValid() ? value.toString() : QString();
}

void SettingsChoice::select(const QString &value)
{
    // Only a null text becomes the invalid QVariant that clears the choice; an empty but non-null
    // text is still looked for as a value.
    setSelectedValue(value.isNull() ? QVariant() : QVariant(value));
}
