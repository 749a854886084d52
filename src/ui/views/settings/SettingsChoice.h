#pragma once

#include "components/RadioButtonGroup.h"

#include <QList>
#include <QString>

// A captioned choice between a few stored values (the units, on and off) on the display and
// reminder screens: one radio button per value, in the order given.
class SettingsChoice final : public RadioButtonGroup {
    Q_OBJECT
public:
    struct Option {
        QString label;
        QString value;
    };

    // The two buttons of the on/off settings: "on" first, then "off".
    static QList<Option> onOff();

    SettingsChoice(const QString &name, const QString &caption, const QList<Option> &options,
                   QWidget *parent = nullptr);

    // The picked value; a null text while nothing is picked.
    QString selectedText() const;
    // Picks the button of that value; a text no button carries leaves none picked.
    void select(const QString &value);
};
