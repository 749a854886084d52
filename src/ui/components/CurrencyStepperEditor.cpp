/*
 * Shows a stepper's value as U.S. dollars, counting in cents and formatting with whole-number
 * arithmetic, so no floating-point error creeps in.
 */
#include "CurrencyStepperEditor.h"

#include <QLocale>

CurrencyStepperEditor::CurrencyStepperEditor(QWidget *parent) : NumericStepperEditor(parent)
{
    setDecimals(2);
    // The base constructor cannot reach this override, so the first label is made here.
    CurrencyStepperEditor::updateSelectedValueLabel();
}

QString CurrencyStepperEditor::formatDollars(qint64 cents)
{
    static const QLocale usEnglish(QLocale::English, QLocale::UnitedStates);
    const bool negative = cents < 0;
    // Adding 1 before negating avoids overflow for the lowest qint64, whose positive counterpart
    // does not fit.
    const quint64 magnitude = negative ? quint64(-(cents + 1)) + 1 : quint64(cents);
    const QString text = QStringLiteral("$%1.%2")
                             .arg(usEnglish.toString(qulonglong(magnitude / 100)))
                             .arg(qulonglong(magnitude % 100), 2, 10, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + text : text;
}

void CurrencyStepperEditor::updateSelectedValueLabel()
{
    qint64 cents = selectedUnits();
    // A finer increment counts below cents; the amount shows at its nearest cent.
    if (decimals() > 2) {
        qint64 factor = 1;
        for (int places = decimals(); places > 2; --places)
            factor *= 10;
        // Halves round away from zero: with three decimals the factor is 10, so 1105 becomes 111
        // cents and -1105 becomes -111.
        cents = cents >= 0 ? (cents + factor / 2) / factor : -((-cents + factor / 2) / factor);
    }
    showParts(valuePrefixLabel(), formatDollars(cents), valueSuffixLabel());
}
