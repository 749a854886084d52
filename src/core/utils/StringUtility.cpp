/*
 * Orders null before any other text, even an empty one, and reduces results to their sign.
 */
#include "utils/StringUtility.h"

int StringUtility::compare(const QString &a, const QString &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    const int order = QString::compare(a, b);
    return (order > 0) - (order < 0);
}
