#pragma once

#include <QDateTime>
#include <QString>

// Reads the Date header of an HTTP answer: RFC 822/1123 ("Sun, 06 Nov 1994 08:49:37 GMT", also
// with a numeric or named zone, without weekday or seconds), RFC 850 ("Sunday, 06-Nov-94
// 08:49:37 GMT") and asctime ("Sun Nov  6 08:49:37 1994"). Qt's own RFC 2822 reading refuses
// the usual HTTP form, hence this.
class HttpDateUtil {
public:
    // The instant in UTC, or an invalid QDateTime when the text cannot be read.
    static QDateTime parse(const QString &text);
};
