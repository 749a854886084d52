/*
 * Turns the system and status records into display-ready rows for the enabled zones. current()
 * fetches both records and passes them to build(), which takes the mode from the system record and
 * the zones from the status record, then calls buildRow() for each zone. The rows hold finished
 * texts, flags and picture names, so they need neither record afterwards.
 */
#include "viewModels/ZoneStatusRows.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "text/Texts.h"
#include "xml/XmlElementView.h"

#include <QRegularExpression>

namespace {
using Status = MySolvaneSystemStatusData;
} // namespace

QString ZoneStatusRows::formatTemperature(const QString &text)
{
    // Plain decimal numbers only: "NaN", "inf" and exponents are no reading of a wall control.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString trimmed = text.trimmed();
    // The pattern is anchored at both ends, so "68 F" and an empty text give the bad-data text,
    // while "70." and ".5" pass as 70.0° and 0.5°.
    if (!decimal.match(trimmed).hasMatch())
        return Texts::content(QStringLiteral("zoneStatus.badData"));
    return QString::number(trimmed.toDouble(), 'f', 1) + QStringLiteral("°");
}

QString ZoneStatusRows::heatActivityIcon(const QString &conditioning)
{
    const QString c = conditioning.toLower();
    // Preparing shares the active picture, and preparing while pending shares the pending one
    // below; only isPreparingHeat in the row tells them apart.
    if (c == Status::CONDITIONING_STATUS_ACTIVE_HEAT || c == Status::CONDITIONING_STATUS_PREP_HEAT)
        return ART_ACTIVE_HEAT;
    if (c == Status::CONDITIONING_STATUS_PENDING_HEAT || c == Status::CONDITIONING_STATUS_PREP_PEND_HEAT)
        return ART_PENDING_HEAT;
    // Cooling states end here too, so a zone that is cooling shows the idle picture in its heat
    // column.
    return ART_IDLE;
}

QString ZoneStatusRows::coolActivityIcon(const QString &conditioning)
{
    const QString c = conditioning.toLower();
    if (c == Status::CONDITIONING_STATUS_ACTIVE_COOL || c == Status::CONDITIONING_STATUS_PREP_COOL)
        return ART_ACTIVE_COOL;
    if (c == Status::CONDITIONING_STATUS_PENDING_COOL || c == Status::CONDITIONING_STATUS_PREP_PEND_COOL)
        return ART_PENDING_COOL;
    return ART_IDLE;
}

ZoneStatusRows::Row ZoneStatusRows::buildRow(const XmlElementView &zone, const QString &configMode)
{
    const QString mode = configMode.toLower();
    const QString conditioning = zone.childText(QStringLiteral("zoneconditioning")).toLower();
    Row row;
    row.name = zone.childText(QStringLiteral("name"));
    row.heatTo = formatTemperature(zone.childText(QStringLiteral("htsp")));
    row.actual = formatTemperature(zone.childText(QStringLiteral("rt")));
    row.coolTo = formatTemperature(zone.childText(QStringLiteral("clsp")));
    // The mode is the system's, so these two flags are alike in every row of one build: auto sets
    // both, heat or cool just one, and any other mode neither.
    row.isHeatAllowed = mode == MySolvaneSystemData::MODE_AUTO || mode == MySolvaneSystemData::MODE_HEAT;
    row.isCoolAllowed = mode == MySolvaneSystemData::MODE_AUTO || mode == MySolvaneSystemData::MODE_COOL;
    row.isPreparingHeat = conditioning == Status::CONDITIONING_STATUS_PREP_HEAT ||
                          conditioning == Status::CONDITIONING_STATUS_PREP_PEND_HEAT;
    row.isPreparingCool = conditioning == Status::CONDITIONING_STATUS_PREP_COOL ||
                          conditioning == Status::CONDITIONING_STATUS_PREP_PEND_COOL;
    row.heatActivityIcon = heatActivityIcon(conditioning);
    row.coolActivityIcon = coolActivityIcon(conditioning);
    return row;
}

std::optional<QList<ZoneStatusRows::Row>> ZoneStatusRows::build(const MySolvaneSystemData *system,
                                                                const MySolvaneSystemStatusData *status)
{
    // Kept apart from an empty list, which means that both records were there but no zone was
    // enabled.
    if (!system || !status)
        return std::nullopt;
    const QString mode = system->mode();
    QList<Row> rows;
    for (const XmlElementView &zone : status->enabledZones())
        rows.append(buildRow(zone, mode));
    return rows;
}

std::optional<QList<ZoneStatusRows::Row>> ZoneStatusRows::current()
{
    // The returned holders last until this full expression ends, so the raw pointers are good for
    // the whole of build(), which keeps neither.
    return build(Model::systemData().get(), Model::systemStatusData().get());
}
