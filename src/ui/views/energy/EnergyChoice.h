#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

class QLabel;
class RadioButton;
class RadioButtonGroup;

// The body of the fuel and gas-unit screens: a title over one captioned choice bar, a button per
// choice. The screen reads and writes the choice through the group.
class EnergyChoice final : public QWidget {
    Q_OBJECT
public:
    struct Option {
        QString label;
        QString value;
        QString objectName;
    };

    explicit EnergyChoice(QWidget *parent = nullptr);

    void setTitle(const QString &text);
    void setCaption(const QString &text);
    void setOptions(const QList<Option> &options);

    QLabel *titleLabel() const { return m_titleLabel; }
    RadioButtonGroup *radioButtonGroup() const { return m_group; }
    // The picked choice's value; empty when nothing is picked.
    QString selectedValue() const;
    // Picks the choice of that value; none when no choice carries it.
    void setSelectedValue(const QString &value);

signals:
    // The user picked a choice.
    void change();

private:
    QLabel *m_titleLabel;
    RadioButtonGroup *m_group;
    QList<RadioButton *> m_buttons;
};
