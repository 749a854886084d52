/*
 * Reads indoor unit values from two sources: the system status held by Model first, then this
 * record's own document. The getters differ in the element names they pass to that shared lookup.
 */
#include "data/MySolvaneIduStatusData.h"

#include "data/Model.h"
#include "data/MySolvaneSystemStatusData.h"
#include "xml/XmlUtil.h"

#include <algorithm>
#include <limits>

MySolvaneIduStatusData::MySolvaneIduStatusData(const QString &text) : MySolvaneData(text) {}

// The two documents name the same value differently, hence two names. An empty value in the status
// counts as missing and falls through to the own document.
QString MySolvaneIduStatusData::value(const char *statusElement, const char *ownElement) const
{
    if (const auto status = Model::systemStatusData()) {
        QString fromStatus = XmlUtil::childText(XmlUtil::child(status->root(), QStringLiteral("idu")),
                                                QString::fromLatin1(statusElement));
        if (!fromStatus.isEmpty())
            return fromStatus;
    }
    return XmlUtil::childText(root(), QString::fromLatin1(ownElement));
}

QString MySolvaneIduStatusData::iduType() const
{
    return value("type", "idutype");
}

QString MySolvaneIduStatusData::opStat() const
{
    return value("opstat", "opstat");
}

// Reads leading digits after an optional sign and stops at the first other character: "850.5"
// gives 850, and text without leading digits gives 0.
qint32 MySolvaneIduStatusData::iduCfm() const
{
    const QString text = value("cfm", "iducfm").trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    qint64 result = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        // Saturate rather than overflow on an absurd value.
        result =
            std::min<qint64>(result * 10 + (text[i].unicode() - '0'), std::numeric_limits<qint32>::max());
    }
    return qint32(negative ? -result : result);
}
