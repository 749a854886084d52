/*
 * Tests how energy documents are read: the display and enabled flags of each feature, and the
 * energy and cost figures addressed by metric, period and index. One data-driven test runs over
 * the built-in demo document, once per feature. The others use small inline documents, where each
 * value is distinct enough to show which element was read, or check the constants and a document
 * that cannot be parsed.
 */
#include "data/MySolvaneEnergyData.h"

#include "TestSupport.h"

#include <QtTest>

class tst_EnergyData : public QObject {
    Q_OBJECT
private slots:
    void demoFeatures_data()
    {
        QTest::addColumn<QString>("feature");
        QTest::addColumn<bool>("flag");
        // One row per feature, named after it. The electric heat, reheat and loop pump constants
        // expect false for both flags; the other five expect true.
        for (const QString &feature : MySolvaneEnergyData::FEATURES) {
            const bool on = feature != MySolvaneEnergyData::FEATURE_EHEAT &&
                            feature != MySolvaneEnergyData::FEATURE_REHEAT &&
                            feature != MySolvaneEnergyData::FEATURE_LOOPPUMP;
            QTest::newRow(qPrintable(feature)) << feature << on;
        }
    }
    void demoFeatures()
    {
        QFETCH(QString, feature);
        QFETCH(bool, flag);
        const MySolvaneEnergyData energy(Fixtures::demo(QStringLiteral("energy.xml")));
        QCOMPARE(energy.root().attribute("version").value(), "1.4");
        QCOMPARE(energy.getFeatureDisplayed(feature), flag);
        QCOMPARE(energy.getFeatureEnabled(feature), flag);
        // Every present feature has "0" in every period; the absent loop pump reads "".
        const QString expected =
            feature == MySolvaneEnergyData::FEATURE_LOOPPUMP ? QString() : QStringLiteral("0");
        for (const QString &metric : {MySolvaneEnergyData::METRIC_ENERGY, MySolvaneEnergyData::METRIC_COST}) {
            for (const QString &period : MySolvaneEnergyData::PERIODS) {
                // Indexes 1 and 2 must give the expected value and index 3 an empty string. With
                // two metrics and three periods that makes 18 comparisons for each feature.
                for (int index : {1, 2})
                    QCOMPARE(energy.getFeatureMetricForPeriod(feature, metric, period, index), expected);
                QCOMPARE(energy.getFeatureMetricForPeriod(feature, metric, period, 3), QString());
            }
        }
    }

    void constantsInOrder()
    {
        // Both lists are compared whole, so a changed order fails as surely as a missing entry.
        QCOMPARE(MySolvaneEnergyData::FEATURES,
                 QStringList({"cooling", "hpheat", "fan", "eheat", "reheat", "fangas", "gas", "looppump"}));
        QCOMPARE(MySolvaneEnergyData::PERIODS, QStringList({"day", "month", "year"}));
    }

    void metricAddressesSectionPeriodAndFeature()
    {
        // The period's id is the period name followed by the index, so "month" and 2 address
        // month2. Cooling appears with three different values and month2 in both sections, so a
        // wrong section or period gives a wrong number.
        const MySolvaneEnergyData energy(QStringLiteral(
            "<energy><gas display=\"ON\" enabled=\"on\"/><fan display=\"on\" enabled=\"yes\"/>"
            "<usage><period id=\"month2\"><cooling>7.5</cooling></period></usage>"
            "<cost><period id=\"month1\"><cooling>1</cooling></period>"
            "<period id=\"month2\"><fan>3</fan><cooling>2.25</cooling></period></cost></energy>"));
        // Fan comes first in this period, so taking the first child would give 3 instead of 2.25.
        QCOMPARE(energy.getFeatureMetricForPeriod("cooling", "cost", "month", 2), QStringLiteral("2.25"));
        QCOMPARE(energy.getFeatureMetricForPeriod("cooling", "usage", "month", 2), QStringLiteral("7.5"));
        QCOMPARE(energy.getFeatureMetricForPeriod("cooling", "cost", "month", 1), QStringLiteral("1"));
        // The cost section has no day2 period, and the result is an empty string.
        QCOMPARE(energy.getFeatureMetricForPeriod("cooling", "cost", "day", 2), QString());
        // The flags compare exactly with "on".
        QVERIFY(!energy.getFeatureDisplayed("gas"));
        // The two flags are read separately: gas has "ON" for display, which does not count, and
        // "on" for enabled, which does.
        QVERIFY(energy.getFeatureEnabled("gas"));
        QVERIFY(!energy.getFeatureEnabled("fan"));
    }

    void unreadableDocument()
    {
        // The root element is never closed, so this is not well-formed XML. The object can still
        // be queried and answers with false and an empty string.
        const MySolvaneEnergyData energy(QStringLiteral("<energy>"));
        QVERIFY(!energy.getFeatureDisplayed("cooling"));
        QCOMPARE(energy.getFeatureMetricForPeriod("cooling", "cost", "day", 1), QString());
    }
};

QTEST_GUILESS_MAIN(tst_EnergyData)
#include "tst_EnergyData.moc"
