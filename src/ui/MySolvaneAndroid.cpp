#include "MySolvaneAndroid.h"

namespace {
// Phone screens: a slightly larger default text.
const QString ANDROID_STYLE_SHEET = QStringLiteral("QWidget { font-size: 15px; }");
} // namespace

MySolvaneAndroid::MySolvaneAndroid(QWidget *parent)
    : MySolvane(AUTHORING_DENSITY, ANDROID_STYLE_SHEET, parent)
{
}
