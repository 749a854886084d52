/*
 * Checks conversion between Fahrenheit and Celsius, which goes through two parallel tables, along
 * with rounding and unit letters. An input is rounded to a step of its own table, whole degrees
 * for Fahrenheit and halves for Celsius, and the entry at the same position in the other table is
 * the result; beyond either end it is NaN. Half a degree Celsius is only 0.9 F, so some Fahrenheit
 * values occur twice and not every Celsius value survives a round trip.
 */
#include "data/Model.h"
#include "dom/Temperature.h"
#include "utils/TemperatureUtil.h"

#include <QtTest>
#include <cmath>

namespace {
const double NaN = std::nan("");

// NaN-aware comparison of table results.
bool same(double a, double b)
{
    // NaN == NaN is false, so two NaN results need a case of their own. Otherwise the rows past
    // the table ends could not state what they expect.
    return (std::isnan(a) && std::isnan(b)) || a == b;
}
} // namespace

class tst_Temperatures : public QObject {
    Q_OBJECT
private slots:
    void tablesAndTheirHalves()
    {
        // Steps of 0.5 from -40 to 40 make 80 * 2 + 1 = 161 entries, and both tables need the same
        // length because they are matched by position.
        QCOMPARE(Model::celsiusLookups.size(), 161);
        QCOMPARE(Model::fahrenheitLookups.size(), 161);
        QCOMPARE(Model::celsiusLookups.first(), -40.0);
        QCOMPARE(Model::celsiusLookups.last(), 40.0);
        QCOMPARE(Model::fahrenheitLookups.first(), -40);
        QCOMPARE(Model::fahrenheitLookups.last(), 104);
        // Halves go away from zero on both sides.
        const auto fahrenheitOf = [](double c) {
            // Halves are exact in binary, so searching for a double with indexOf works. Pass only
            // values in the table: a miss gives -1, which at() does not accept.
            return Model::fahrenheitLookups.at(Model::celsiusLookups.indexOf(c));
        };
        // -37.5 * 1.8 + 32 = -35.5, which goes away from zero to -36. Inputs to the conversions
        // round differently, with halves going up.
        QCOMPARE(fahrenheitOf(-37.5), -36);
        QCOMPARE(fahrenheitOf(-32.5), -27);
        QCOMPARE(fahrenheitOf(-27.5), -18);
        QCOMPARE(fahrenheitOf(-22.5), -9);
        QCOMPARE(fahrenheitOf(2.5), 37);
        // Every whole number from -40 to 104, sixteen of them twice.
        QSet<int> seen;
        int repeats = 0;
        for (int f : Model::fahrenheitLookups) {
            if (seen.contains(f))
                ++repeats;
            seen.insert(f);
        }
        // From -40 to 104 there are 145 whole numbers, so 161 entries leave 16 repeats.
        QCOMPARE(seen.size(), 145);
        QCOMPARE(repeats, 16);
    }

    void fahrenheitToCelsius_data()
    {
        QTest::addColumn<double>("f");
        QTest::addColumn<double>("c");
        QTest::newRow("72") << 72.0 << 22.0;
        QTest::newRow("71") << 71.0 << 21.5;
        QTest::newRow("70") << 70.0 << 21.0;
        QTest::newRow("67.5 rounds up") << 67.5 << 20.0;
        QTest::newRow("-0.5 rounds up to 0") << -0.5 << -18.0;
        QTest::newRow("-36.5 rounds up to -36, higher position") << -36.5 << -37.5;
        // 12.5 C is 54.5 F and 13 C is 55.4 F, so both are stored as 55. The lookup has to choose
        // the later entry, 13.
        QTest::newRow("value twice: higher Celsius") << 55.0 << 13.0;
        QTest::newRow("0") << 0.0 << -18.0;
        QTest::newRow("top end") << 104.4 << 40.0;
        QTest::newRow("past the top") << 104.5 << NaN;
        // Rounding comes before the range check: -40.5 goes up to -40 and is found, while -40.6
        // becomes -41 and is not.
        QTest::newRow("bottom end") << -40.5 << -40.0;
        QTest::newRow("past the bottom") << -40.6 << NaN;
        QTest::newRow("NaN") << NaN << NaN;
        QTest::newRow("infinity") << qInf() << NaN;
    }
    void fahrenheitToCelsius()
    {
        QFETCH(double, f);
        QFETCH(double, c);
        const double result = Model::convertFToC(f);
        QVERIFY2(same(result, c), qPrintable(QString::number(result)));
    }

    void celsiusToFahrenheit_data()
    {
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("f");
        // 20.25 goes up to 20.5, which is 68.9 F and is stored as 69; 20.24 goes down to 20, which
        // is exactly 68.
        QTest::newRow("20.25 to the half above") << 20.25 << 69.0;
        QTest::newRow("20.24") << 20.24 << 68.0;
        QTest::newRow("0.25") << 0.25 << 33.0;
        QTest::newRow("-0.25 rounds up to 0") << -0.25 << 32.0;
        QTest::newRow("-37.5") << -37.5 << -36.0;
        QTest::newRow("top end") << 40.2 << 104.0;
        QTest::newRow("past the top") << 40.25 << NaN;
        QTest::newRow("bottom end") << -40.25 << -40.0;
        QTest::newRow("past the bottom") << -40.3 << NaN;
        QTest::newRow("NaN") << NaN << NaN;
        QTest::newRow("minus infinity") << -qInf() << NaN;
    }
    void celsiusToFahrenheit()
    {
        QFETCH(double, c);
        QFETCH(double, f);
        const double result = Model::convertCToF(c);
        QVERIFY2(same(result, f), qPrintable(QString::number(result)));
    }

    void settableRangeRoundTrips()
    {
        // Whole Fahrenheit degrees come back unchanged, since both Celsius entries of a repeated
        // value lead to that same value.
        for (int f = 50; f <= 90; ++f)
            QCOMPARE(Model::convertCToF(Model::convertFToC(f)), double(f));
        // These halves share their Fahrenheit value with the next whole degree, so they return
        // half a degree higher: 22.5 C gives 73 F, which gives 23 C.
        const QList<QPair<double, double>> halves = {{12.5, 13}, {17.5, 18}, {22.5, 23}, {27.5, 28}};
        for (const auto &[c, back] : halves)
            QCOMPARE(Model::convertFToC(Model::convertCToF(c)), back);
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("roundF");
        QTest::addColumn<double>("roundC");
        QTest::newRow("72.5") << 72.5 << 73.0 << 72.5;
        QTest::newRow("-2.5") << -2.5 << -2.0 << -2.5;
        QTest::newRow("21.25") << 21.25 << 21.0 << 21.5;
        QTest::newRow("21.75") << 21.75 << 22.0 << 22.0;
        QTest::newRow("-0.25") << -0.25 << 0.0 << 0.0;
        // Halves go up, not away from zero: -21.75 doubled is -43.5, which becomes -43, and half
        // of that is -21.5.
        QTest::newRow("-21.75") << -21.75 << -22.0 << -21.5;
        QTest::newRow("-72.6") << -72.6 << -73.0 << -72.5;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(double, roundF);
        QFETCH(double, roundC);
        QCOMPARE(TemperatureUtil::roundF(value), roundF);
        QCOMPARE(TemperatureUtil::roundC(value), roundC);
        QCOMPARE(TemperatureUtil::round(Temperature(value, "F")).magnitude(), roundF);
        // The lower-case letter must still select half-degree rounding, and the result must carry
        // the capital "C".
        const Temperature c = TemperatureUtil::round(Temperature(value, "c"));
        QCOMPARE(c.magnitude(), roundC);
        QCOMPARE(c.units(), "C");
    }

    void temperatureUnits_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("units");
        QTest::newRow("C") << "C"
                           << "C";
        QTest::newRow("c") << "c"
                           << "C";
        QTest::newRow("F") << "F"
                           << "F";
        QTest::newRow("f") << "f"
                           << "F";
        // Only a single "C" or "c" means Celsius. Anything else, empty and null included, ends as
        // "F", and the magnitude is not converted.
        QTest::newRow("other letter") << "K"
                                      << "F";
        QTest::newRow("CC") << "CC"
                            << "F";
        QTest::newRow("empty") << ""
                               << "F";
        QTest::newRow("null") << QString() << "F";
    }
    void temperatureUnits()
    {
        QFETCH(QString, given);
        QFETCH(QString, units);
        const Temperature t(21.5, given);
        QCOMPARE(t.units(), units);
        QCOMPARE(t.magnitude(), 21.5);
    }
};

QTEST_GUILESS_MAIN(tst_Temperatures)
#include "tst_Temperatures.moc"
