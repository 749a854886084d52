/*
 * Answers questions about energy features by walking the document from its root at each call. A
 * missing element passes through as an empty node, so lookups end in false or an empty text
 * without separate checks.
 */
#include "data/MySolvaneEnergyData.h"

#include "xml/XmlUtil.h"

MySolvaneEnergyData::MySolvaneEnergyData(const QString &text) : MySolvaneData(text) {}

bool MySolvaneEnergyData::featureFlag(const QString &feature, const char *attribute) const
{
    const pugi::xml_node element = XmlUtil::child(root(), feature);
    // A missing attribute reads as an empty string and so counts as off.
    return element && QString::fromUtf8(element.attribute(attribute).value()) == QLatin1String("on");
}

bool MySolvaneEnergyData::getFeatureDisplayed(const QString &feature) const
{
    return featureFlag(feature, "display");
}

bool MySolvaneEnergyData::getFeatureEnabled(const QString &feature) const
{
    return featureFlag(feature, "enabled");
}

QString MySolvaneEnergyData::getFeatureMetricForPeriod(const QString &feature, const QString &metric,
                                                       const QString &period, int index) const
{
    const pugi::xml_node section = XmlUtil::child(root(), metric);
    // The id joins period and index: "day" and 1 look for "day1" inside the section.
    const pugi::xml_node periodNode = XmlUtil::childWithAttribute(
        section, QStringLiteral("period"), QStringLiteral("id"), period + QString::number(index));
    return XmlUtil::childText(periodNode, feature);
}
