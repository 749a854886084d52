/*
 * Lets the status document override this record. An accessor passes value() two element names,
 * since the documents need not agree on them: the unit's type is "type" in one and "odutype" in
 * the other.
 */
#include "data/MySolvaneOduStatusData.h"

#include "data/Model.h"
#include "data/MySolvaneSystemStatusData.h"
#include "xml/XmlUtil.h"

MySolvaneOduStatusData::MySolvaneOduStatusData(const QString &text) : MySolvaneData(text) {}

QString MySolvaneOduStatusData::value(const char *statusElement, const char *ownElement) const
{
    if (const auto status = Model::systemStatusData()) {
        QString fromStatus = XmlUtil::childText(XmlUtil::child(status->root(), QStringLiteral("odu")),
                                                QString::fromLatin1(statusElement));
        // An empty text in the status document counts as missing and falls through as well.
        if (!fromStatus.isEmpty())
            return fromStatus;
    }
    return XmlUtil::childText(root(), QString::fromLatin1(ownElement));
}

QString MySolvaneOduStatusData::oduType() const
{
    return value("type", "odutype");
}

QString MySolvaneOduStatusData::opStat() const
{
    return value("opstat", "opstat");
}

QString MySolvaneOduStatusData::opMode() const
{
    return value("opmode", "opmode");
}
