// The reader of the answers' Date header: what it reads, written in the usual HTTP form, reads
// back as the same instant.
#include "FuzzChecks.h"

#include "utils/HttpDateUtil.h"

#include <QLocale>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzChecks::setUp();
    const QString text = FuzzChecks::text(data, size);
    const QDateTime value = HttpDateUtil::parse(text);
    if (!value.isValid())
        return 0;
    FuzzChecks::require(value.timeSpec() == Qt::UTC, "a Date header not in UTC", text);
    const QString written =
        QLocale::c().toString(value, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")) + QStringLiteral(" GMT");
    const QDateTime back = HttpDateUtil::parse(written);
    FuzzChecks::require(back == value, "a Date header does not read back",
                        text + QStringLiteral(" -> ") + written);
    return 0;
}
