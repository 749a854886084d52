/*
 * Reads, compares and prints three-part version numbers without failing on odd input: text and
 * fractional numbers are both reduced to int parts, held at the ends of the int range. Text pieces
 * beyond the third are ignored, so "2.x.7.9" becomes 2.7's neighbour 2.0.7.
 */
#include "Version.h"

#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A base-10 integer from the start of the text: leading white space and one sign allowed,
// reading stops at the first non-digit, no digits give 0.
int leadingInteger(const QString &text)
{
    qsizetype pos = 0;
    while (pos < text.size() && text.at(pos).isSpace())
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text.at(pos) == u'+' || text.at(pos) == u'-')) {
        negative = text.at(pos) == u'-';
        ++pos;
    }
    qint64 value = 0;
    while (pos < text.size() && text.at(pos) >= u'0' && text.at(pos) <= u'9') {
        // Capping at one above INT_MAX at every digit keeps the 64-bit product from overflowing
        // however long the text is, yet leaves room for INT_MIN. "99999999999" ends as 2147483647,
        // and with a minus sign as -2147483648.
        value = std::min<qint64>(value * 10 + (text.at(pos).unicode() - u'0'), qint64(INT_MAX) + 1);
        ++pos;
    }
    if (negative)
        return int(-value);
    return int(std::min<qint64>(value, INT_MAX));
}

int truncated(double value)
{
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(value))
        return 0;
    // The clamp comes before the conversion for the same reason; infinities land on the range
    // ends, and -2.9 becomes -2.
    return int(std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX)));
}

} // namespace

Version::Version(const QString &text)
{
    const QStringList pieces = text.split(u'.');
    m_major = pieces.size() > 0 ? leadingInteger(pieces.at(0)) : 0;
    m_minor = pieces.size() > 1 ? leadingInteger(pieces.at(1)) : 0;
    m_patch = pieces.size() > 2 ? leadingInteger(pieces.at(2)) : 0;
}

Version Version::fromNumbers(double major, double minor, double patch)
{
    return Version(truncated(major), truncated(minor), truncated(patch));
}

int Version::compare(const std::optional<Version> &other) const
{
    if (!other)
        return 1;
    // Differences of 64 bits, clamped, so that the sign survives at the ends of the range.
    const auto difference = [](int a, int b) {
        // For INT_MAX against -1, a plain int subtraction would overflow; here 2147483648 is
        // clamped to 2147483647 and stays positive.
        return int(std::clamp<qint64>(qint64(a) - b, INT_MIN, INT_MAX));
    };
    if (m_major != other->m_major)
        return difference(m_major, other->m_major);
    if (m_minor != other->m_minor)
        return difference(m_minor, other->m_minor);
    return difference(m_patch, other->m_patch);
}

QString Version::toString(int parts) const
{
    parts = std::clamp(parts, 1, 3);
    QString text = QString::number(m_major);
    if (parts > 1)
        text += u'.' + QString::number(m_minor);
    if (parts > 2)
        text += u'.' + QString::number(m_patch);
    return text;
}
