#pragma once

#include "data/MySolvaneData.h"

#include <QStringList>

// The energy document: which energy features the system has, and each feature's usage and cost
// for the latest two days, months and years.
class MySolvaneEnergyData final : public MySolvaneData {
    Q_OBJECT
public:
    inline static const QString FEATURE_COOLING = QStringLiteral("cooling");
    inline static const QString FEATURE_HPHEAT = QStringLiteral("hpheat");
    inline static const QString FEATURE_FAN = QStringLiteral("fan");
    inline static const QString FEATURE_EHEAT = QStringLiteral("eheat");
    inline static const QString FEATURE_REHEAT = QStringLiteral("reheat");
    inline static const QString FEATURE_FANGAS = QStringLiteral("fangas");
    inline static const QString FEATURE_GAS = QStringLiteral("gas");
    inline static const QString FEATURE_LOOPPUMP = QStringLiteral("looppump");
    inline static const QStringList FEATURES = {FEATURE_COOLING, FEATURE_HPHEAT,  FEATURE_FAN,
                                                FEATURE_EHEAT,   FEATURE_REHEAT,  FEATURE_FANGAS,
                                                FEATURE_GAS,     FEATURE_LOOPPUMP};

    inline static const QString PERIOD_DAY = QStringLiteral("day");
    inline static const QString PERIOD_MONTH = QStringLiteral("month");
    inline static const QString PERIOD_YEAR = QStringLiteral("year");
    // The order in which the energy screen steps through the periods.
    inline static const QStringList PERIODS = {PERIOD_DAY, PERIOD_MONTH, PERIOD_YEAR};

    inline static const QString METRIC_ENERGY = QStringLiteral("usage");
    inline static const QString METRIC_COST = QStringLiteral("cost");

    explicit MySolvaneEnergyData(const QString &text = QString());
    // From the answer's bytes, or over an answer already parsed.
    using MySolvaneData::MySolvaneData;

    // The comparisons with "on" are exact: "ON" is off.
    bool getFeatureDisplayed(const QString &feature) const;
    bool getFeatureEnabled(const QString &feature) const;
    // The value text of `feature` in period `period` + `index` of section `metric`; "" when absent.
    QString getFeatureMetricForPeriod(const QString &feature, const QString &metric, const QString &period,
                                      int index) const;

private:
    bool featureFlag(const QString &feature, const char *attribute) const;
};
