/*
 * Holds the lookup tables and display texts for temperatures, hours, months, days, modes and
 * times. The Celsius and Fahrenheit tables run in parallel: one position stands for the same
 * temperature in both, and the two conversions search or index by that position. Lookups that find
 * no match return an empty string, zero or NaN instead of failing. Clock texts are made in the
 * device's time zone, whatever zone the given time carries.
 */
#include "Model.h"

#include "DateTimeOffset.h"
#include "Seams.h"
#include "text/Texts.h"

#include <cmath>
#include <limits>

namespace {

// Both ends count: 80 degrees in half steps is 160 intervals, hence 161 values. Both temperature
// tables must keep this length, since a position in one is used in the other.
constexpr int CELSIUS_STEPS = 161; // -40 to 40 by 0.5

QList<double> makeCelsiusLookups()
{
    QList<double> table;
    table.reserve(CELSIUS_STEPS);
    for (int i = 0; i < CELSIUS_STEPS; ++i)
        table << -40 + i * 0.5;
    return table;
}

// Position i holds the whole Fahrenheit degree for position i of the Celsius table, with k = i -
// 80. Whole-number arithmetic avoids floating-point error at the halves.
QList<int> makeFahrenheitLookups()
{
    // In tenths: 9/5 of the Celsius value (k half degrees) plus 32 is (9k + 320) / 10;
    // halves go away from zero.
    QList<int> table;
    table.reserve(CELSIUS_STEPS);
    for (int k = -80; k <= 80; ++k) {
        const int tenths = 9 * k + 320;
        // Integer division drops the fraction, so 5 is added first, on the absolute value. For
        // 22.5 degrees, k = 45 gives 725 tenths and 73; for -22.5, k = -45 gives -85 tenths and
        // -9.
        table << (tenths >= 0 ? (tenths + 5) / 10 : -((-tenths + 5) / 10));
    }
    return table;
}

QList<Model::LabelValue> makeHours()
{
    QList<Model::LabelValue> rows;
    for (int hour = 0; hour < 24; ++hour) {
        // Hours 0 and 12 both show as 12: 0 becomes "12a", 12 "12p" and 13 "1p".
        const int shown = hour % 12 == 0 ? 12 : hour % 12;
        rows << Model::LabelValue{QString::number(shown) + (hour < 12 ? u'a' : u'p'), hour};
    }
    return rows;
}

QList<Model::LabelValue> makeMonths()
{
    QList<Model::LabelValue> rows;
    // The value is the month's position from 0, so January is 0, unlike QDate, which counts from
    // 1.
    for (int month = 0; month < 12; ++month)
        rows << Model::LabelValue{Model::MONTHS.at(month), month};
    return rows;
}

// Halves toward the larger number, also below zero.
double roundHalfUp(double value)
{
    // -2.5 gives -2, where std::round would give -3. This differs from the Fahrenheit table, which
    // rounds halves away from zero.
    return std::floor(value + 0.5);
}

QDateTime inDeviceTime(const QDateTime &time)
{
    return time.toTimeZone(Seams::deviceTimeZone());
}

QString twelveHour(int hour)
{
    return QString::number(hour % 12 == 0 ? 12 : hour % 12);
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Accepts surrounding spaces and a sign. When it returns false, value has been set to 0, so
// callers must check the result before using it.
bool readWholeNumber(const QString &text, int &value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok;
}

} // namespace

const QStringList Model::MONTHS = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                   QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                   QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                   QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
const QStringList Model::DAYS = {QStringLiteral("Sunday"),   QStringLiteral("Monday"),
                                 QStringLiteral("Tuesday"),  QStringLiteral("Wednesday"),
                                 QStringLiteral("Thursday"), QStringLiteral("Friday"),
                                 QStringLiteral("Saturday")};
const QStringList Model::DAYS_SHORT = {QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
                                       QStringLiteral("Wed"), QStringLiteral("Thu"), QStringLiteral("Fri"),
                                       QStringLiteral("Sat")};
const QList<Model::LabelValue> Model::hourDataProvider = makeHours();
// Must stay below MONTHS: makeMonths reads that list, and statics in one source file are
// initialised in the order of their definitions.
const QList<Model::LabelValue> Model::monthDataProvider = makeMonths();
const QList<double> Model::celsiusLookups = makeCelsiusLookups();
const QList<int> Model::fahrenheitLookups = makeFahrenheitLookups();

// Rounds to a whole degree and looks it up backwards. Table steps are 0.9 degrees Fahrenheit
// apart, so some whole degrees stand twice: 73 belongs to 22.5 and 23, and the result is 23. After
// rounding, values outside -40 to 104 give NaN.
double Model::convertFToC(double fahrenheit)
{
    const double rounded = roundHalfUp(fahrenheit);
    // The last position wins, so a value standing twice gives the higher Celsius value.
    for (qsizetype i = fahrenheitLookups.size() - 1; i >= 0; --i) {
        if (fahrenheitLookups.at(i) == rounded)
            return celsiusLookups.at(i);
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// Rounds to the nearest half degree, then indexes the table directly: 21.3 becomes 43 halves,
// position 123, and 71. A round trip need not return the start value: 22.5 gives 73, which
// converts back to 23.
double Model::convertCToF(double celsius)
{
    const double halves = roundHalfUp(celsius * 2);
    // Written as a negated range test so that a NaN input, for which comparisons are false, also
    // lands here instead of becoming an index.
    if (!(halves >= -80 && halves <= 80))
        return std::numeric_limits<double>::quiet_NaN();
    return fahrenheitLookups.at(qsizetype(halves) + 80);
}

// The match is exact, including case. An unknown mode gives a null string, which callers can tell
// from a text.
QString Model::getSystemStatusModeString(const QString &mode)
{
    // Keys written out so that the check for English texts finds them.
    if (mode == QLatin1String("heat"))
        return Texts::content(QStringLiteral("status1"));
    if (mode == QLatin1String("cool"))
        return Texts::content(QStringLiteral("status2"));
    if (mode == QLatin1String("dehumidify"))
        return Texts::content(QStringLiteral("status3"));
    if (mode == QLatin1String("hpheat"))
        return Texts::content(QStringLiteral("status4"));
    if (mode == QLatin1String("elecheat"))
        return Texts::content(QStringLiteral("status5"));
    if (mode == QLatin1String("gasheat"))
        return Texts::content(QStringLiteral("status6"));
    if (mode == QLatin1String("hydronic"))
        return Texts::content(QStringLiteral("status7"));
    if (mode == QLatin1String("hpelectheat"))
        return Texts::content(QStringLiteral("status8"));
    if (mode == QLatin1String("hphydronic"))
        return Texts::content(QStringLiteral("status9"));
    if (mode == QLatin1String("hpgas"))
        return Texts::content(QStringLiteral("status10"));
    return QString();
}

// The colour is 0xRRGGBB without alpha: red for the heating modes, light blue for cooling and
// dehumidifying. Other modes give 0, which is also the value of black.
quint32 Model::getSystemStatusModeColor(const QString &mode)
{
    // Built once, at the first call. A new heating mode has to be added here as well as in
    // getSystemStatusModeString.
    static const QStringList heating = {QStringLiteral("heat"),       QStringLiteral("hpheat"),
                                        QStringLiteral("elecheat"),   QStringLiteral("gasheat"),
                                        QStringLiteral("hydronic"),   QStringLiteral("hpelectheat"),
                                        QStringLiteral("hphydronic"), QStringLiteral("hpgas")};
    if (heating.contains(mode))
        return 0xFF0000;
    if (mode == QLatin1String("cool") || mode == QLatin1String("dehumidify"))
        return 0x00CCF8;
    return 0;
}

// The index counts from Sunday as 0, whereas QDate::dayOfWeek runs from Monday as 1 to Sunday as
// 7, so its result cannot be passed in directly.
QString Model::getDay(int index)
{
    return index >= 0 && index < DAYS.size() ? DAYS.at(index) : QString();
}

QString Model::getDayLocalized(int index)
{
    switch (index) {
    case 0:
        return Texts::content(QStringLiteral("Sunday"));
    case 1:
        return Texts::content(QStringLiteral("Monday"));
    case 2:
        return Texts::content(QStringLiteral("Tuesday"));
    case 3:
        return Texts::content(QStringLiteral("Wednesday"));
    case 4:
        return Texts::content(QStringLiteral("Thursday"));
    case 5:
        return Texts::content(QStringLiteral("Friday"));
    case 6:
        return Texts::content(QStringLiteral("Saturday"));
    default:
        return QString();
    }
}

// Puts the translated word for "mode" and a colon before the translated name. An unknown mode
// returns before that, so no bare prefix is shown.
QString Model::getModeLocalized(const QString &mode)
{
    QString name;
    if (mode == QLatin1String("off"))
        name = Texts::content(QStringLiteral("off"));
    else if (mode == QLatin1String("heat"))
        name = Texts::content(QStringLiteral("heat"));
    else if (mode == QLatin1String("cool"))
        name = Texts::content(QStringLiteral("cool"));
    else if (mode == QLatin1String("auto"))
        name = Texts::content(QStringLiteral("auto"));
    else if (mode == QLatin1String("fanonly"))
        name = Texts::content(QStringLiteral("fanonly"));
    else
        return QString();
    return Texts::content(QStringLiteral("mode")) + QStringLiteral(": ") + name;
}

QString Model::getFanDisplayValue(const QString &fan)
{
    // Case is ignored here, unlike in the mode lookups above. A fan value of "off" is shown as
    // auto.
    const QString lower = fan.toLower();
    if (lower == QLatin1String("auto") || lower == QLatin1String("off"))
        return Texts::content(QStringLiteral("auto"));
    if (lower == QLatin1String("high"))
        return Texts::content(QStringLiteral("high"));
    if (lower == QLatin1String("med"))
        return Texts::content(QStringLiteral("med"));
    if (lower == QLatin1String("low"))
        return Texts::content(QStringLiteral("low"));
    return QString();
}

// Gives "12:07am" for seven minutes past midnight and "1:05pm" for 13:05; the hour has no leading
// zero, the minute does.
QString Model::getFormattedTime(const QDateTime &time)
{
    const QTime t = inDeviceTime(time).time();
    return twelveHour(t.hour()) + u':' + twoDigits(t.minute()) +
           (t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}

QString Model::getMilitaryTime(const QDateTime &time)
{
    const QTime t = inDeviceTime(time).time();
    return twoDigits(t.hour()) + u':' + twoDigits(t.minute());
}

QString Model::getLongFormatDateString(const QDateTime &time)
{
    const QDateTime local = inDeviceTime(time);
    const QDate d = local.date();
    const QTime t = local.time();
    // value() gives an empty name for an invalid date, whose month is 0, where at() would go out
    // of range.
    return MONTHS.value(d.month() - 1) + u' ' + QString::number(d.day()) + QStringLiteral(", ") +
           QString::number(d.year()) + u' ' + twelveHour(t.hour()) + u':' + twoDigits(t.minute()) +
           (t.hour() < 12 ? u'a' : u'p');
}

// Puts the given hours and minutes on today's date in the device's zone and takes seconds and
// milliseconds from the current time. Text without a colon or with a part that is not a number
// gives an invalid date. Parts after the second are ignored.
QDateTime Model::getDateFromMilitaryTime(const QString &text)
{
    if (text.isNull())
        return QDateTime();
    const QStringList parts = text.split(u':');
    int hours = 0;
    int minutes = 0;
    if (parts.size() < 2 || !readWholeNumber(parts.at(0), hours) || !readWholeNumber(parts.at(1), minutes))
        return QDateTime();
    const QDateTime now = inDeviceTime(Seams::now());
    // Hours and minutes past the day's end roll over into the next day, as a calendar does; a
    // time in the spring-forward gap moves forward by the gap.
    const qint64 dayMinutes = qint64(hours) * 60 + minutes;
    const qint64 seconds = dayMinutes * 60 + now.time().second();
    return DateTimeOffset::deviceWallTime(now.date(), seconds * 1000 + now.time().msec());
}
