/*
 * Builds the choices of the back-light screens and carries their values between those screens and
 * the loaded configuration. One loop makes the ten levels for both lists; the readers turn a
 * stored level into text, and the writers take an item's value text back to the record. Each read
 * or write fetches Model::systemData() anew and tests it, so nothing is kept between calls.
 */
#include "BacklightLevels.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"

using SD = MySolvaneSystemData;

const QStringList BacklightLevels::ACTIVITIES = {SD::ACTIVITY_HOME, SD::ACTIVITY_AWAY, SD::ACTIVITY_WAKE,
                                                 SD::ACTIVITY_SLEEP};

namespace {
QString levelText(int n)
{
    return Texts::content(QStringLiteral("backlightIntensityLevelFormat"), {QString::number(n)});
}
} // namespace

QList<BacklightLevels::Item> BacklightLevels::legacyItems()
{
    QList<Item> items;
    // The value is ten times the level: n = 1 gives "10" and n = 10 gives "100", while the label
    // is formatted from n itself.
    for (int n = 1; n <= 10; ++n)
        items.append({levelText(n), QString::number(n * 10)});
    return items;
}

QList<BacklightLevels::Item> BacklightLevels::activityItems()
{
    QList<Item> items = {{Texts::content(QStringLiteral("backlightIntensityOff")), QStringLiteral("0")}};
    items.append(legacyItems());
    return items;
}

QString BacklightLevels::levelLabel(int level)
{
    // Zero has to be caught before the division, which would show it as "0" instead of the off
    // text.
    if (level == 0)
        return Texts::content(QStringLiteral("backlightIntensityOff"));
    return QString::number(level / 10);
}

QString BacklightLevels::shownLevel(const QString &activity)
{
    const auto system = Model::systemData();
    return system ? levelLabel(system->getBacklight(activity)) : QStringLiteral("--");
}

QString BacklightLevels::storedLegacyValue()
{
    const auto system = Model::systemData();
    return system ? system->blight() : QString();
}

QString BacklightLevels::storedActivityValue(const QString &activity)
{
    const auto system = Model::systemData();
    // A level between the steps is not rounded: 55 comes back as "55", which no item carries.
    return system ? QString::number(system->getBacklight(activity)) : QString();
}

void BacklightLevels::writeLegacy(const QString &value)
{
    if (const auto system = Model::systemData())
        system->setBlight(value);
}

void BacklightLevels::writeActivity(const QString &activity, const QString &value)
{
    const auto system = Model::systemData();
    bool ok = false;
    const int level = value.toInt(&ok, 10);
    // Both checks come before the first write, so text such as "" or "7.5" leaves the record
    // untouched. The range is not checked; a parsed number is passed on as it is.
    if (!system || !ok)
        return;
    system->setBacklight(activity, level);
    if (activity == SD::ACTIVITY_HOME)
        system->setBacklight(SD::ACTIVITY_MANUAL, level);
}

QString BacklightLevels::intensityTitle(const QString &activity)
{
    QString name;
    if (activity == SD::ACTIVITY_HOME)
        name = Texts::content(QStringLiteral("home"));
    else if (activity == SD::ACTIVITY_AWAY)
        name = Texts::content(QStringLiteral("away"));
    else if (activity == SD::ACTIVITY_WAKE)
        name = Texts::content(QStringLiteral("wake"));
    else if (activity == SD::ACTIVITY_SLEEP)
        name = Texts::content(QStringLiteral("sleep"));
    return Texts::content(QStringLiteral("backlightIntensityTitleFormat"), {name.toUpper()});
}

QString BacklightLevels::analyticsActivity(const QString &activity)
{
    // The words are literals rather than Texts entries, so rewording a screen does not change the
    // parameter.
    if (activity == SD::ACTIVITY_WAKE)
        return QStringLiteral("Wake");
    if (activity == SD::ACTIVITY_HOME)
        return QStringLiteral("Home");
    if (activity == SD::ACTIVITY_AWAY)
        return QStringLiteral("Away");
    if (activity == SD::ACTIVITY_SLEEP)
        return QStringLiteral("Sleep");
    return QString();
}
