/*
 * Plugs the single brightness level into the stepper base, which calls items() to fill the
 * stepper, storedValue() to position it and writeValue() on a step. No activity is involved, so
 * the constructor can set the title.
 */
#include "BacklightLegacyView.h"

#include "text/Texts.h"

BacklightLegacyView::BacklightLegacyView(QWidget *parent) : BacklightStepperView(parent)
{
    setObjectName(QStringLiteral("BacklightLegacyView"));
    setTitle(QStringLiteral("Legacy Backlight Intensity"));
    setHelpID(QStringLiteral("MENU-MUS-29-0"));
    page().setTitle(Texts::content(QStringLiteral("backlightIntensityLegacyTitle")));
}

QList<BacklightLevels::Item> BacklightLegacyView::items() const
{
    return BacklightLevels::legacyItems();
}

QString BacklightLegacyView::storedValue() const
{
    return BacklightLevels::storedLegacyValue();
}

void BacklightLegacyView::writeValue(const QString &value)
{
    BacklightLevels::writeLegacy(value);
}
