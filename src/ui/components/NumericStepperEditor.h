#pragma once

#include <QString>
#include <QWidget>

class SetPointButtonSkin;
class SkinnableButton;
class QVBoxLayout;

// A stepper over a number between two bounds: a centre button with a caption and the value
// between a prefix and a suffix, and arrows that add or take one increment.
//
// The value and its bounds are held as whole counts of the stepper's last decimal place
// (decimals(): 2 counts hundredths), so steps never drift: 99.98 + 0.01 is 99.99 exactly.
// The bounds and the increment widen that place to their own last decimal; a value with more
// decimals is taken at its nearest count (a stored 0.125 on a stepper of cents is 13 cents).
//
// Writing the value wraps (below the minimum gives the maximum, above the maximum the minimum)
// or, with wrapping off, stops at the bounds. In state "default" the arrows are hidden; a tap on
// the centre button moves the stepper into "selected" and emits `select`. Each arrow tap emits
// `change`, also when a stop left the value where it was. Nothing else emits.
class NumericStepperEditor : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double selectedValue READ selectedValue WRITE setSelectedValue)
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(bool wrapValues READ wrapValues WRITE setWrapValues)
    Q_PROPERTY(QString valuePrefixLabel READ valuePrefixLabel WRITE setValuePrefixLabel)
    Q_PROPERTY(QString valueSuffixLabel READ valueSuffixLabel WRITE setValueSuffixLabel)
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState)
public:
    inline static const QString STATE_DEFAULT = QStringLiteral("default");
    inline static const QString STATE_SELECTED = QStringLiteral("selected");
    static constexpr int MAX_DECIMALS = 6;

    explicit NumericStepperEditor(QWidget *parent = nullptr);

    // ---- The value in counts of the last decimal place ----
    int decimals() const { return m_decimals; }
    // Widens (or narrows, rounding) the place that value, bounds and increment count in; 0 to 6.
    void setDecimals(int places);
    qint64 selectedUnits() const { return m_value; }
    void setSelectedUnits(qint64 units);
    qint64 minUnits() const { return m_min; }
    // The value is raised to a new minimum that lies above it (also while wrapping).
    void setMinUnits(qint64 units);
    qint64 maxUnits() const { return m_max; }
    // The value is lowered to a new maximum that lies below it.
    void setMaxUnits(qint64 units);
    qint64 incrementUnits() const { return m_increment; }
    void setIncrementUnits(qint64 units) { m_increment = units; }

    // ---- The same as numbers ----
    double selectedValue() const { return toValue(m_value); }
    // Taken at the nearest count; a value that is not a number counts as 0.
    void setSelectedValue(double value);
    double minValue() const { return toValue(m_min); }
    void setMinValue(double value);
    double maxValue() const { return toValue(m_max); }
    void setMaxValue(double value);
    double increment() const { return toValue(m_increment); }
    void setIncrement(double value);

    bool wrapValues() const { return m_wrapValues; }
    void setWrapValues(bool wrap) { m_wrapValues = wrap; }
    QString valuePrefixLabel() const { return m_valuePrefixLabel; }
    void setValuePrefixLabel(const QString &text);
    QString valueSuffixLabel() const { return m_valueSuffixLabel; }
    void setValueSuffixLabel(const QString &text);
    QString label() const { return m_label; }
    void setLabel(const QString &text);
    // Colours the caption and the value (the prefix and suffix keep theirs).
    void setLabelColor(quint32 rgb);
    QString currentState() const { return m_currentState; }
    void setCurrentState(const QString &state);

    // One step up or down through the value's wrap or stop rule; they emit nothing.
    void selectNextValue();
    void selectPreviousValue();

    // Parts.
    SkinnableButton *setPointButton() const { return m_setPointButton; }
    SkinnableButton *setPointUpButton() const { return m_setPointUpButton; }
    SkinnableButton *setPointDownButton() const { return m_setPointDownButton; }
    SetPointButtonSkin *setPointButtonSkin() const;

    // The value as the shortest decimal text of its counts ("2.5", "3", "-0.05").
    static QString unitsText(qint64 units, int places);

    QSize sizeHint() const override;

    // Writes the value, prefix and suffix parts of the centre button: the value's shortest
    // decimal text between prefix and suffix; for 0 all three stay empty.
    virtual void updateSelectedValueLabel();

signals:
    // The user tapped the centre button (the stepper is already "selected").
    void select();
    // The user tapped an arrow (after the step, also when a stop kept the value).
    void change();

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The three text parts of the centre button.
    void showParts(const QString &prefix, const QString &value, const QString &suffix);

private:
    double toValue(qint64 units) const;
    qint64 toUnits(double value) const;
    // Widens the counting place to hold the value's decimals (bounds and increment only).
    void widenFor(double value);
    void applyValueRule(qint64 units);
    void applyState();

    qint64 m_value = 0;
    qint64 m_min = 0;
    qint64 m_max = 10;
    qint64 m_increment = 1;
    int m_decimals = 0;
    bool m_wrapValues = true;
    QString m_valuePrefixLabel;
    QString m_valueSuffixLabel;
    QString m_label;
    QString m_currentState = STATE_DEFAULT;

    QWidget *m_group;
    QVBoxLayout *m_groupLayout;
    SkinnableButton *m_setPointButton;
    SkinnableButton *m_setPointUpButton;
    SkinnableButton *m_setPointDownButton;
};
