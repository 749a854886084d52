/*
 * Splits a firmware text into platform and version with one pattern that must match it whole;
 * otherwise both keep their defaults, and isA tests against those.
 */
#include "Firmware.h"

#include <QRegularExpression>

Firmware::Firmware(const QString &text) : m_text(text)
{
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("([A-Za-z0-9_]+)-([0-9.]+)")));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return;
    m_platform = match.captured(1);
    m_version = Version(match.captured(2));
}

bool Firmware::isA(const QString &platform, const std::function<bool(const Version &)> &predicate) const
{
    if (m_platform.compare(platform, Qt::CaseInsensitive) != 0)
        return false;
    // An empty predicate counts as false, since calling it would throw.
    return predicate && predicate(m_version);
}
