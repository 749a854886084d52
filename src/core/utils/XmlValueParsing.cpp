/*
 * Matches the lower-cased text against two words without trimming, so " on" reads as false.
 */
#include "XmlValueParsing.h"

bool XmlValueParsing::getBoolean(const QString &text)
{
    if (text.isNull())
        return false;
    const QString lower = text.toLower();
    return lower == QLatin1String("true") || lower == QLatin1String("on");
}
