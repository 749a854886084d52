#pragma once

#include "data/MySolvaneData.h"

// The indoor unit's status. Every accessor prefers the value the status document carries in
// its idu element and falls back to this record's own document.
class MySolvaneIduStatusData final : public MySolvaneData {
    Q_OBJECT
public:
    explicit MySolvaneIduStatusData(const QString &text = QString());
    // From the answer's bytes, or over an answer already parsed.
    using MySolvaneData::MySolvaneData;

    inline static const QString TYPE_UNKNOWN = QStringLiteral("unknown");
    inline static const QString TYPE_FURNACE1STG = QStringLiteral("furnace1stg");
    inline static const QString TYPE_FURNACE2STG = QStringLiteral("furnace2stg");
    inline static const QString TYPE_FURNACE3STG = QStringLiteral("furnace3stg");
    inline static const QString TYPE_FURNACEMODULATING = QStringLiteral("furnacemodulating");
    inline static const QString TYPE_FANCOILELECTRIC = QStringLiteral("fancoilelectric");
    inline static const QString TYPE_FANCOILHYDRONIC = QStringLiteral("fancoilhydronic");
    inline static const QString TYPE_FANCOILNOHEATER = QStringLiteral("fancoilnoheater");

    inline static const QString STATUS_OFF = QStringLiteral("off");
    inline static const QString STATUS_ON = QStringLiteral("on");
    inline static const QString STATUS_LOW = QStringLiteral("low");
    inline static const QString STATUS_MED = QStringLiteral("med");
    inline static const QString STATUS_HIGH = QStringLiteral("high");

    // The indoor fan counts as running from this airflow (cfm) upwards.
    static constexpr int FAN_ON_CFM_THRESHOLD = 10;

    QString iduType() const;
    QString opStat() const;
    // Leading decimal digits of the airflow text; 0 when there are none.
    qint32 iduCfm() const;

private:
    QString value(const char *statusElement, const char *ownElement) const;
};
