#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class RadioButton;
class RadioButtonGroupSkin;

// A caption over a bar of radio buttons of which one is picked. Every radio button placed anywhere
// inside the content (nested rows and columns included) joins one inner group when the content is
// set. `change` reports the user's picks only; setting the value or the selection emits
// `propertyChange` instead.
class RadioButtonGroup : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(QVariant selectedValue READ selectedValue WRITE setSelectedValue)
public:
    explicit RadioButtonGroup(QWidget *parent = nullptr);

    QButtonGroup *radioGroup() const { return m_radioGroup; }
    RadioButtonGroupSkin *skin() const { return m_skin; }

    QString label() const { return m_label; }
    void setLabel(const QString &label);

    QList<QWidget *> content() const { return m_content; }
    // Shows the elements in the content group and registers their radio buttons. Buttons of an
    // earlier content stay members.
    void setContent(const QList<QWidget *> &content);
    // The layout of the content group (a row unless a screen turns it).
    QBoxLayout *contentLayout() const;

    int numRadioButtons() const;
    RadioButton *getRadioButtonAt(int index) const;

    // The picked member's value (its label when it has no value); invalid when nothing is picked.
    QVariant selectedValue() const;
    // Picks the first member whose value (else label) matches (numbers and numeric texts alike);
    // when none does, nothing stays picked.
    void setSelectedValue(const QVariant &value);
    RadioButton *selection() const;
    void setSelection(RadioButton *button);

signals:
    // The user picked a member; selectedValue already gives its value.
    void change();
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

private:
    QList<RadioButton *> members() const;
    void registerButton(RadioButton *button);
    void pick(RadioButton *button);

    QButtonGroup *m_radioGroup;
    RadioButtonGroupSkin *m_skin;
    QString m_label;
    QList<QWidget *> m_content;
    QList<QPointer<RadioButton>> m_members;
    QPointer<QAbstractButton> m_pickBeforePress;
};
