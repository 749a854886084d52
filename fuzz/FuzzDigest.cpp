/*
 * Flattens values of many types into one text that can be compared with ==. Each overload reduces
 * its value to strings and ends in the QString one, which appends the field and a separator. Calls
 * chain and their order is part of the result, so two digests are comparable only when built by
 * the same sequence of adds.
 */
#include "FuzzDigest.h"

#include "DateTimeOffset.h"
#include "Firmware.h"
#include "Version.h"
#include "data/EquipmentModelData.h"
#include "data/UtilityEventTemperatures.h"
#include "xml/XmlElementView.h"
#include "xml/XmlUtil.h"

#include <cmath>

FuzzDigest &FuzzDigest::add(const QString &value)
{
    // Null and empty differ for the records ("none" against "").
    m_text += value.isNull() ? QStringLiteral("<null>") : value;
    // Ends each field, so that "ab", "c" and "a", "bc" give different texts.
    m_text += QChar(0x1F);
    return *this;
}

FuzzDigest &FuzzDigest::add(bool value)
{
    // The literals pick the const char * overload. Without it they would convert to bool rather
    // than QString, and this method would call itself forever.
    return add(value ? "true" : "false");
}

FuzzDigest &FuzzDigest::add(int value)
{
    return add(QString::number(value));
}

FuzzDigest &FuzzDigest::add(qint64 value)
{
    return add(QString::number(value));
}

FuzzDigest &FuzzDigest::add(quint64 value)
{
    return add(QString::number(value));
}

FuzzDigest &FuzzDigest::add(double value)
{
    // As text, two NaNs are equal, which they would not be as doubles.
    return add(std::isnan(value) ? QStringLiteral("NaN") : XmlUtil::formatNumber(value));
}

FuzzDigest &FuzzDigest::add(const QDateTime &value)
{
    // Only the instant counts: the same moment in two time zones gives the same field.
    return add(value.isValid() ? QString::number(value.toMSecsSinceEpoch()) : QStringLiteral("<invalid>"));
}

FuzzDigest &FuzzDigest::add(const Version &value)
{
    return add(value.toString());
}

FuzzDigest &FuzzDigest::add(const Firmware &value)
{
    return add(value.toString()).add(value.platform()).add(value.version());
}

FuzzDigest &FuzzDigest::add(const EquipmentModelData &value)
{
    return add(value.present).add(value.model).add(value.serial).add(value.version);
}

FuzzDigest &FuzzDigest::add(const std::optional<EquipmentModelData> &value)
{
    return value ? add(*value) : add("<none>");
}

FuzzDigest &FuzzDigest::add(const std::optional<UtilityEventTemperatures> &value)
{
    return value ? add(value->heatSetPoint).add(value->coolSetPoint) : add("<none>");
}

FuzzDigest &FuzzDigest::add(const std::optional<DateTimeOffset> &value)
{
    // The offset and the UTC form are added beside the instant, so equal moments written with
    // different offsets differ here.
    return value ? add(value->toMSecsSinceEpoch()).add(value->offset()).add(value->isUtcForm())
                 : add("<none>");
}

FuzzDigest &FuzzDigest::add(const XmlElementView &value)
{
    return value ? add(value.toString()) : add("<null view>");
}

FuzzDigest &FuzzDigest::add(const QList<XmlElementView> &value)
{
    // The count goes first to mark where a list ends: {1}, {2, 3} gives 1 1 2 2 3, while {1, 2},
    // {3} gives 2 1 2 1 3.
    add(int(value.size()));
    for (const XmlElementView &v : value)
        add(v);
    return *this;
}

FuzzDigest &FuzzDigest::add(const QList<int> &value)
{
    add(int(value.size()));
    for (int v : value)
        add(v);
    return *this;
}
