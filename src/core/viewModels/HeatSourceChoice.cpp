/*
 * Supplies the heat-source screen with its three choices, texts and help page, and moves the
 * selection between the screen and the configuration record. It keeps no state: the texts depend
 * on the indoor source passed in, the selection on the record.
 */
#include "HeatSourceChoice.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"

namespace {
using SD = MySolvaneSystemData;
} // namespace

QList<HeatSourceChoice::Choice> HeatSourceChoice::choices(const QString &iduSource)
{
    QString indoor = indoorCaption(iduSource);
    // Null is the mark for an unknown source, so the test is isNull(); a caption that is merely
    // empty would be kept.
    if (indoor.isNull())
        indoor = Texts::content(QStringLiteral("heatSource.idu"));
    return {{SD::HEAT_SOURCE_SYSTEM, Texts::content(QStringLiteral("heatSource.system"))},
            {SD::HEAT_SOURCE_IDU, indoor},
            {SD::HEAT_SOURCE_ODU, Texts::content(QStringLiteral("heatSource.odu"))}};
}

QString HeatSourceChoice::indoorCaption(const QString &iduSource)
{
    if (iduSource == SD::IDU_SOURCE_GAS)
        return Texts::content(QStringLiteral("heatSource.idu.gas"));
    if (iduSource == SD::IDU_SOURCE_ELECTRIC)
        return Texts::content(QStringLiteral("heatSource.idu.electric"));
    if (iduSource == SD::IDU_SOURCE_HYDRONIC)
        return Texts::content(QStringLiteral("heatSource.idu.hydronic"));
    return QString();
}

QString HeatSourceChoice::helpId(const QString &iduSource)
{
    if (iduSource == SD::IDU_SOURCE_GAS)
        return QStringLiteral("ACCESSSETUP-ASU-8-0");
    if (iduSource == SD::IDU_SOURCE_ELECTRIC)
        return QStringLiteral("ACCESSSETUP-ASU-9-0");
    if (iduSource == SD::IDU_SOURCE_HYDRONIC)
        return QStringLiteral("ACCESSSETUP-ASU-10-0");
    return QString();
}

QString HeatSourceChoice::selectedValue(const MySolvaneSystemData *system)
{
    if (!system)
        return QString();
    QString value = system->heatSource();
    // Only an exact match is passed on, so the result is one of the values choices() offers, or
    // null.
    if (value == SD::HEAT_SOURCE_SYSTEM || value == SD::HEAT_SOURCE_IDU || value == SD::HEAT_SOURCE_ODU)
        return value;
    return QString();
}

// The value goes to the record as given, without a check against the three choices, so callers
// should pass a value taken from choices().
bool HeatSourceChoice::choose(const QString &value)
{
    const auto system = Model::systemData();
    if (!system)
        return false;
    system->setHeatSource(value);
    return true;
}

QString HeatSourceChoice::title()
{
    return Texts::content(QStringLiteral("heatSource.title"));
}

QString HeatSourceChoice::prompt()
{
    return Texts::content(QStringLiteral("heatSource.prompt"));
}
