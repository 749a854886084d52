#pragma once

#include "components/SetPointItem.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QVBoxLayout;
class SetPointButtonSkin;
class SkinnableButton;

// The value stepper of the edit screens: one value of an ordered list of labelled values on a
// centre button, under a caption, with arrows that step to the next or previous value.
// In state "default" the arrows are hidden; a tap on the value button moves the editor into
// "selected" (arrows shown) and emits `select`. Each tap on an arrow emits `change`. Nothing else
// emits: a screen that sets the list, the selection or the state updates its model itself.
class SetPointEditor final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(bool wrapValues READ wrapValues WRITE setWrapValues)
    Q_PROPERTY(QString valueSuffixLabel READ valueSuffixLabel WRITE setValueSuffixLabel)
    Q_PROPERTY(bool showsButton READ showsButton WRITE setShowsButton NOTIFY showsButtonChanged)
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex)
    Q_PROPERTY(QVariant selectedValue READ selectedValue WRITE setSelectedValue)
public:
    inline static const QString STATE_DEFAULT = QStringLiteral("default");
    inline static const QString STATE_SELECTED = QStringLiteral("selected");

    explicit SetPointEditor(QWidget *parent = nullptr);

    SetPointItem::ListPtr dataProvider() const { return m_dataProvider; }
    // Keeps the list (never copied) and selects its first item; an empty list or none selects none.
    void setDataProvider(SetPointItem::ListPtr list);

    // The selected item's value, else its label; an invalid QVariant when none is selected. While
    // an unlisted value is shown, that value.
    QVariant selectedValue() const;
    // Selects the first item whose value matches, else the first whose label matches; when none
    // matches the selection stays, unless the editor keeps unlisted values (see below).
    void setSelectedValue(const QVariant &value);

    int selectedIndex() const;
    // A position outside the list selects nothing; with no list nothing happens.
    void setSelectedIndex(int index);
    SetPointItem::Ptr selectedItem() const { return m_selectedItem; }
    // An item of the list (by identity) becomes selected; any other is ignored.
    void setSelectedItem(const SetPointItem::Ptr &item);

    QString label() const { return m_label; }
    void setLabel(const QString &label);
    // Colours the caption and the value text.
    void setLabelColor(quint32 rgb);
    bool wrapValues() const { return m_wrapValues; }
    void setWrapValues(bool wrap) { m_wrapValues = wrap; }
    QString valueSuffixLabel() const { return m_valueSuffixLabel; }
    void setValueSuffixLabel(const QString &suffix);
    bool showsButton() const { return m_showsButton; }
    void setShowsButton(bool shows);
    QString currentState() const { return m_currentState; }
    void setCurrentState(const QString &state);

    // Temperature steppers: a stored value that is not in the list (a number, or a numeric text) is
    // shown as it is, and the arrows step from it to the nearest listed value in their direction.
    bool keepsUnlistedValue() const { return m_keepsUnlistedValue; }
    void setKeepsUnlistedValue(bool keeps) { m_keepsUnlistedValue = keeps; }
    // The text shown for an unlisted value (default: the value's own text).
    void setUnlistedLabelFunction(std::function<QString(const QVariant &)> function);
    bool showsUnlistedValue() const { return m_unlistedValue.has_value(); }

    // Parts.
    QWidget *setPointGroup() const { return m_setPointGroup; }
    // Moves the group down from the editor's top.
    void setSetPointGroupTop(int top);
    int setPointGroupTop() const { return m_setPointGroupTop; }
    SkinnableButton *setPointButton() const { return m_setPointButton; }
    SkinnableButton *setPointUpButton() const { return m_setPointUpButton; }
    SkinnableButton *setPointDownButton() const { return m_setPointDownButton; }
    SetPointButtonSkin *setPointButtonSkin() const;

    QSize sizeHint() const override;

    // Refreshes the value text and suffix from the selection.
    virtual void updateSelectedValueLabel();
    // Step the selection; they emit nothing.
    virtual void selectNextItem();
    virtual void selectPreviousItem();

signals:
    // The user tapped the value button (the editor is already "selected").
    void select();
    // The user tapped an arrow (after the selection moved, also when it could not move).
    void change();
    void showsButtonChanged(bool shows);

protected:
    virtual void setPointClickHandler();
    virtual void setPointUpClickHandler();
    virtual void setPointDownClickHandler();
    void resizeEvent(QResizeEvent *event) override;

private:
    void selectPosition(int index);
    void step(int direction);
    // The position an unlisted value steps to, or -1 to stay.
    int unlistedStepTarget(int direction) const;
    void applyState();
    void placeGroup();

    SetPointItem::ListPtr m_dataProvider;
    SetPointItem::Ptr m_selectedItem;
    std::optional<QVariant> m_unlistedValue;
    std::function<QString(const QVariant &)> m_unlistedLabel;
    QString m_label;
    QString m_valueSuffixLabel;
    bool m_wrapValues = true;
    bool m_showsButton = true;
    bool m_keepsUnlistedValue = false;
    QString m_currentState = STATE_DEFAULT;
    int m_setPointGroupTop = 0;

    QWidget *m_setPointGroup;
    QVBoxLayout *m_groupLayout;
    SkinnableButton *m_setPointButton;
    SkinnableButton *m_setPointUpButton;
    SkinnableButton *m_setPointDownButton;
};
