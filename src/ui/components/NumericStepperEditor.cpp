/*
 * Edits a number held as a whole count of its smallest decimal place, so repeated steps add up
 * exactly where doubles would drift. Value, minimum, maximum and increment share the scale
 * m_decimals and must be rescaled together. Doubles enter through toUnits() and leave through
 * toValue(); selections and steps then pass applyValueRule(), which keeps the range and refreshes
 * the text. An arrow click steps first and then emits change(), while the setters do not emit it.
 */
#include "NumericStepperEditor.h"

#include "components/SkinnableButton.h"
#include "skins/SetPointButtonSkin.h"
#include "skins/StepperDownButtonSkin.h"
#include "skins/StepperUpButtonSkin.h"
#include "xml/XmlUtil.h"

#include <QColor>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Counts stay where a double still holds every whole number, so reading them back is exact.
constexpr qint64 UNITS_LIMIT = 9'000'000'000'000'000;

qint64 powerOfTen(int places)
{
    qint64 p = 1;
    for (int i = 0; i < places; ++i)
        p *= 10;
    return p;
}

qint64 bounded(qint64 units)
{
    return std::clamp(units, -UNITS_LIMIT, UNITS_LIMIT);
}

qint64 saturatingAdd(qint64 a, qint64 b)
{
    // Both lie within the limit, so the plain sum cannot overflow.
    return bounded(bounded(a) + bounded(b));
}

// Carries a count from one number of places to another: 25 at one place is 250 at two, and 255 at
// two places rounds to 26 at one, -255 to -26. With equal places the factor is 1 and the count
// stays as it is.
qint64 rescale(qint64 units, int from, int to)
{
    if (to > from) {
        const qint64 factor = powerOfTen(to - from);
        // Tested by division before multiplying, as the product itself could overflow.
        if (units > UNITS_LIMIT / factor)
            return UNITS_LIMIT;
        if (units < -UNITS_LIMIT / factor)
            return -UNITS_LIMIT;
        return units * factor;
    }
    const qint64 factor = powerOfTen(from - to);
    // Halves away from zero.
    const qint64 half = factor / 2;
    return units >= 0 ? (units + half) / factor : -((-units + half) / factor);
}

// Decimal places of the shortest text that reads back as the number.
int placesOf(double value)
{
    const QString text = XmlUtil::formatNumber(value);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    // For the text "0.25" the size is 4 and the dot is at 1, which gives 4 - 1 - 1 = 2 places.
    return dot < 0 ? 0 : int(text.size() - dot - 1);
}

} // namespace

NumericStepperEditor::NumericStepperEditor(QWidget *parent)
    : QWidget(parent), m_group(new QWidget(this)), m_groupLayout(new QVBoxLayout(m_group)),
      m_setPointButton(new SkinnableButton(new SetPointButtonSkin)),
      m_setPointUpButton(new SkinnableButton(new StepperUpButtonSkin)),
      m_setPointDownButton(new SkinnableButton(new StepperDownButtonSkin))
{
    setProperty("stopsTap", true);
    m_group->setObjectName(QStringLiteral("setPointGroup"));
    m_setPointButton->setObjectName(QStringLiteral("setPointButton"));
    m_setPointUpButton->setObjectName(QStringLiteral("setPointUpButton"));
    m_setPointDownButton->setObjectName(QStringLiteral("setPointDownButton"));
    for (SkinnableButton *arrow : {m_setPointUpButton, m_setPointDownButton}) {
        arrow->setAutoRepeat(false); // one tap is one step
        arrow->setFixedHeight(44);
        QSizePolicy policy = arrow->sizePolicy();
        // Both arrows keep their room in the layout, so applyState() can hide them without a jump.
        policy.setRetainSizeWhenHidden(true); // the value stays put when the arrows hide
        policy.setHorizontalPolicy(QSizePolicy::Expanding);
        arrow->setSizePolicy(policy);
    }
    m_setPointButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_setPointButton->setMinimumHeight(88);
    m_groupLayout->setContentsMargins(0, 0, 0, 0);
    m_groupLayout->setSpacing(6);
    m_groupLayout->addWidget(m_setPointUpButton);
    m_groupLayout->addWidget(m_setPointButton, 1);
    m_groupLayout->addWidget(m_setPointDownButton);

    connect(m_setPointButton, &QAbstractButton::clicked, this, [this] {
        // The state changes before the signal, so the arrows are already shown when a handler of
        // select() runs.
        setCurrentState(STATE_SELECTED);
        emit select();
    });
    connect(m_setPointUpButton, &QAbstractButton::clicked, this, [this] {
        selectNextValue();
        emit change();
    });
    connect(m_setPointDownButton, &QAbstractButton::clicked, this, [this] {
        selectPreviousValue();
        emit change();
    });
    applyState();
    // A derived look's text refresh runs once it is built; the base's runs here.
    NumericStepperEditor::updateSelectedValueLabel();
}

SetPointButtonSkin *NumericStepperEditor::setPointButtonSkin() const
{
    // Gives null when the button wears another kind of skin; callers test for that and then leave
    // the skin alone.
    return qobject_cast<SetPointButtonSkin *>(m_setPointButton->skin());
}

double NumericStepperEditor::toValue(qint64 units) const
{
    return double(units) / double(powerOfTen(m_decimals));
}

qint64 NumericStepperEditor::toUnits(double value) const
{
    // Infinities go to the limit of their sign and NaN becomes 0, since neither can be rounded to
    // a whole number.
    if (!std::isfinite(value))
        return std::isinf(value) ? (value > 0 ? UNITS_LIMIT : -UNITS_LIMIT) : 0;
    const double scaled = value * double(powerOfTen(m_decimals));
    // The limits are compared as doubles before rounding, because llround() has no defined result
    // for a number outside its range.
    if (scaled >= double(UNITS_LIMIT))
        return UNITS_LIMIT;
    if (scaled <= -double(UNITS_LIMIT))
        return -UNITS_LIMIT;
    return qint64(std::llround(scaled));
}

void NumericStepperEditor::setDecimals(int places)
{
    places = std::clamp(places, 0, MAX_DECIMALS);
    if (places == m_decimals)
        return;
    // The four counts must move while m_decimals still holds the old scale. Going from one place
    // to two, a value of 1.5 changes from 15 to 150; going to fewer places rounds.
    m_value = rescale(m_value, m_decimals, places);
    m_min = rescale(m_min, m_decimals, places);
    m_max = rescale(m_max, m_decimals, places);
    m_increment = rescale(m_increment, m_decimals, places);
    m_decimals = places;
}

// Only ever adds places, up to MAX_DECIMALS, and must run before toUnits(). With no decimals an
// increment of 0.25 would round to 0; widened to two places first, it is kept as 25.
void NumericStepperEditor::widenFor(double value)
{
    if (std::isfinite(value))
        setDecimals(std::max(m_decimals, std::min(placesOf(value), MAX_DECIMALS)));
}

void NumericStepperEditor::setSelectedUnits(qint64 units)
{
    applyValueRule(bounded(units));
}

// The scale is not widened for a selected value: at one place 2.34 is rounded to 23 units, that is
// 2.3.
void NumericStepperEditor::setSelectedValue(double value)
{
    applyValueRule(toUnits(value));
}

void NumericStepperEditor::applyValueRule(qint64 units)
{
    // Wrapping lands on the opposite end and carries no remainder: in a range of 0 to 10, stepping
    // by 3 from 9 gives 12 and so 0. Without wrapping the same step stops at 10.
    if (m_wrapValues) {
        if (units < m_min)
            units = m_max;
        else if (units > m_max)
            units = m_min;
    } else {
        if (units < m_min)
            units = m_min;
        else if (units > m_max)
            units = m_max;
    }
    m_value = units;
    updateSelectedValueLabel();
}

void NumericStepperEditor::setMinUnits(qint64 units)
{
    m_min = bounded(units);
    // The value is raised to the new minimum directly, not through applyValueRule(), which with
    // wrapping on would send a value that is too low to the maximum.
    if (m_value < m_min) {
        m_value = m_min;
        // Shown at once: a stepper never shows a value it does not hold.
        updateSelectedValueLabel();
    }
}

void NumericStepperEditor::setMaxUnits(qint64 units)
{
    m_max = bounded(units);
    // Likewise lowered directly, as wrapping would throw it down to the minimum.
    if (m_value > m_max) {
        m_value = m_max;
        updateSelectedValueLabel();
    }
}

void NumericStepperEditor::setMinValue(double value)
{
    widenFor(value);
    setMinUnits(toUnits(value));
}

void NumericStepperEditor::setMaxValue(double value)
{
    widenFor(value);
    setMaxUnits(toUnits(value));
}

void NumericStepperEditor::setIncrement(double value)
{
    widenFor(value);
    m_increment = toUnits(value);
}

void NumericStepperEditor::selectNextValue()
{
    applyValueRule(saturatingAdd(m_value, m_increment));
}

void NumericStepperEditor::selectPreviousValue()
{
    applyValueRule(saturatingAdd(m_value, -m_increment));
}

void NumericStepperEditor::setValuePrefixLabel(const QString &text)
{
    m_valuePrefixLabel = text;
    updateSelectedValueLabel();
}

void NumericStepperEditor::setValueSuffixLabel(const QString &text)
{
    m_valueSuffixLabel = text;
    updateSelectedValueLabel();
}

void NumericStepperEditor::setLabel(const QString &text)
{
    m_label = text;
    m_setPointButton->setText(text);
}

void NumericStepperEditor::setLabelColor(quint32 rgb)
{
    if (SetPointButtonSkin *skin = setPointButtonSkin())
        skin->setLabelColor(QColor::fromRgb(rgb & 0xFFFFFF));
}

void NumericStepperEditor::setCurrentState(const QString &state)
{
    // An unknown state name is ignored and the present state kept.
    if (state != STATE_DEFAULT && state != STATE_SELECTED)
        return;
    m_currentState = state;
    applyState();
}

void NumericStepperEditor::applyState()
{
    const bool selected = m_currentState == STATE_SELECTED;
    m_setPointUpButton->setVisible(selected);
    m_setPointDownButton->setVisible(selected);
}

// Writes a count as decimal text by integer arithmetic alone, without trailing zeros: 1250 at
// three places gives "1.25", and 2000 gives "2".
QString NumericStepperEditor::unitsText(qint64 units, int places)
{
    const bool negative = units < 0;
    // The lowest qint64 has no positive counterpart, so one is added before negating and given
    // back in the unsigned type.
    const quint64 magnitude = negative ? quint64(-(units + 1)) + 1 : quint64(units);
    places = std::clamp(places, 0, MAX_DECIMALS);
    const quint64 scale = quint64(powerOfTen(places));
    QString text = QString::number(magnitude / scale);
    if (const quint64 rest = magnitude % scale; rest != 0) {
        // Padding to the full number of places keeps leading zeros: 5 at two places is "05", hence
        // "0.05" and not "0.5".
        QString fraction = QStringLiteral("%1").arg(rest, places, 10, QLatin1Char('0'));
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        text += QLatin1Char('.') + fraction;
    }
    return negative ? QLatin1Char('-') + text : text;
}

void NumericStepperEditor::updateSelectedValueLabel()
{
    // Zero is shown as an empty display, without prefix or suffix.
    if (m_value == 0)
        showParts(QString(), QString(), QString());
    else
        showParts(m_valuePrefixLabel, unitsText(m_value, m_decimals), m_valueSuffixLabel);
}

void NumericStepperEditor::showParts(const QString &prefix, const QString &value, const QString &suffix)
{
    SetPointButtonSkin *skin = setPointButtonSkin();
    if (!skin)
        return;
    skin->setPointPrefixLabel()->setText(prefix);
    skin->setPointLabel()->setText(value);
    skin->setPointSuffixLabel()->setText(suffix);
    // Called last, once all three texts are in place.
    skin->fitValueText();
}

void NumericStepperEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_group->setGeometry(rect());
}

QSize NumericStepperEditor::sizeHint() const
{
    // The height of 200 is two arrows of 44, two gaps of 6 and 100 for the value, which needs at
    // least 88.
    return QSize(220, 44 + 6 + 100 + 6 + 44);
}
