/*
 * Reads the three date layouts of HTTP into one UTC instant. The parser cuts the text into
 * space-separated tokens, handles asctime on its own because its year comes last, and reshapes the
 * dashed RFC 850 date so that it shares the RFC 1123 path. The small readers check one token each
 * and report failure, and one failure makes the whole result invalid. A weekday must be a known
 * name but is not compared with the date.
 */
#include "utils/HttpDateUtil.h"

#include <QMap>
#include <QStringList>

namespace {

int monthOf(const QString &name)
{
    static const QStringList months = {QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"),
                                       QStringLiteral("apr"), QStringLiteral("may"), QStringLiteral("jun"),
                                       QStringLiteral("jul"), QStringLiteral("aug"), QStringLiteral("sep"),
                                       QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};
    // A name that is not in the list has index -1, so adding 1 gives 0, the value callers test for
    // "no month".
    return name.size() == 3 ? int(months.indexOf(name.toLower())) + 1 : 0;
}

bool isWeekday(const QString &name)
{
    static const QStringList shortDays = {QStringLiteral("mon"), QStringLiteral("tue"), QStringLiteral("wed"),
                                          QStringLiteral("thu"), QStringLiteral("fri"), QStringLiteral("sat"),
                                          QStringLiteral("sun")};
    static const QStringList longDays = {QStringLiteral("monday"),    QStringLiteral("tuesday"),
                                         QStringLiteral("wednesday"), QStringLiteral("thursday"),
                                         QStringLiteral("friday"),    QStringLiteral("saturday"),
                                         QStringLiteral("sunday")};
    const QString lower = name.toLower();
    return shortDays.contains(lower) || longDays.contains(lower);
}

// Accepts ASCII digits only, so a sign or a space inside a field is refused, which toInt alone
// would let through. `out` is written only on success, and the callers' small digit limits keep
// the value within an int.
bool readNumber(const QString &text, int minDigits, int maxDigits, int &out)
{
    if (text.size() < minDigits || text.size() > maxDigits)
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    out = text.toInt();
    return true;
}

// "hh:mm" or "hh:mm:ss".
bool readTime(const QString &text, QTime &out)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    int h = 0, m = 0, s = 0;
    if (!readNumber(parts[0], 1, 2, h) || !readNumber(parts[1], 2, 2, m))
        return false;
    if (parts.size() == 3 && !readNumber(parts[2], 2, 2, s))
        return false;
    // A leap second reads as the last second of the minute.
    out = QTime(h, m, s == 60 ? 59 : s);
    // The digit checks let 24:00 or 10:75 through; QTime turns those into an invalid time, which
    // is refused here.
    return out.isValid();
}

// Offset east of UTC in seconds.
bool readZone(const QString &text, int &offset)
{
    const QString zone = text.toUpper();
    if (zone == QLatin1String("GMT") || zone == QLatin1String("UT") || zone == QLatin1String("UTC") ||
        zone == QLatin1String("Z")) {
        offset = 0;
        return true;
    }
    static const QMap<QString, int> named = {{QStringLiteral("EST"), -5}, {QStringLiteral("EDT"), -4},
                                             {QStringLiteral("CST"), -6}, {QStringLiteral("CDT"), -5},
                                             {QStringLiteral("MST"), -7}, {QStringLiteral("MDT"), -6},
                                             {QStringLiteral("PST"), -8}, {QStringLiteral("PDT"), -7}};
    if (named.contains(zone)) {
        offset = named.value(zone) * 3600;
        return true;
    }
    if (zone.size() == 5 && (zone[0] == QLatin1Char('+') || zone[0] == QLatin1Char('-'))) {
        int hh = 0, mm = 0;
        // The text after the sign must be exactly four digits, with minutes up to 59.
        if (!readNumber(zone.mid(1, 2), 2, 2, hh) || !readNumber(zone.mid(3, 2), 2, 2, mm) || mm > 59)
            return false;
        // "-0530" gives (5 * 3600 + 30 * 60) * -1 = -19800.
        offset = (hh * 3600 + mm * 60) * (zone[0] == QLatin1Char('-') ? -1 : 1);
        return true;
    }
    return false;
}

int fullYear(const QString &text, bool &ok)
{
    int year = 0;
    // Two or four digits are accepted and three are refused, since neither reading of the century
    // would fit them.
    ok = readNumber(text, 2, 4, year) && text.size() != 3;
    if (ok && text.size() == 2)
        year += year < 50 ? 2000 : 1900;
    return year;
}

QDateTime make(int year, int month, int day, const QTime &time, int offset)
{
    // QDate refuses days the month does not have, such as 31 February.
    const QDate date(year, month, day);
    if (!date.isValid() || !time.isValid())
        return {};
    // The offset counts east of UTC, so it is subtracted: 08:49 at -18000 seconds becomes 13:49
    // UTC.
    return QDateTime(date, time, Qt::UTC).addSecs(-offset);
}

} // namespace

QDateTime HttpDateUtil::parse(const QString &text)
{
    // Runs of white space shrink to one space, so the padded day in "Nov  6" does not change the
    // tokens.
    QString s = text.simplified();
    if (s.isEmpty())
        return {};
    // Drop a leading weekday, "Sun," or "Sunday,".
    const qsizetype comma = s.indexOf(QLatin1Char(','));
    if (comma > 0) {
        if (!isWeekday(s.left(comma)))
            return {};
        s = s.mid(comma + 1).trimmed();
    }
    QStringList tokens = s.split(QLatin1Char(' '), Qt::SkipEmptyParts);

    // asctime: "Sun Nov 6 08:49:37 1994" (always UTC).
    if (comma < 0 && tokens.size() == 5 && isWeekday(tokens[0]) && monthOf(tokens[1]) > 0) {
        // The year stands last and no zone follows, hence the separate token positions and the
        // offset of 0. Unlike the other layouts, this one insists on a four-digit year.
        int day = 0;
        QTime time;
        bool ok = false;
        const int year = fullYear(tokens[4], ok);
        if (!ok || tokens[4].size() != 4 || !readNumber(tokens[2], 1, 2, day) || !readTime(tokens[3], time))
            return {};
        return make(year, monthOf(tokens[1]), day, time, 0);
    }

    // RFC 850: "06-Nov-94 08:49:37 GMT".
    if (!tokens.isEmpty() && tokens[0].count(QLatin1Char('-')) == 2) {
        // Splitting the date turns three tokens into five: 06, Nov, 94, time, zone.
        const QStringList dmy = tokens[0].split(QLatin1Char('-'));
        tokens.removeFirst();
        tokens = dmy + tokens;
    }

    // RFC 822/1123: "06 Nov 1994 08:49:37 GMT".
    if (tokens.size() != 5)
        return {};
    int day = 0;
    int offset = 0;
    QTime time;
    bool ok = false;
    // From here the order is day, month, year, time, zone. The zone is required: a text without
    // one has four tokens and was refused above.
    const int month = monthOf(tokens[1]);
    const int year = fullYear(tokens[2], ok);
    if (!ok || month == 0 || !readNumber(tokens[0], 1, 2, day) || !readTime(tokens[3], time) ||
        !readZone(tokens[4], offset))
        return {};
    return make(year, month, day, time, offset);
}
