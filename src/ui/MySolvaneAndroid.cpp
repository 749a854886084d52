/*
 * Hands the base class density 160 and the phone style sheet.
 */
#include "MySolvaneAndroid.h"

MySolvaneAndroid::MySolvaneAndroid(QWidget *parent)
    : MySolvane(AUTHORING_DENSITY, QStringLiteral(":/style/mysolvane-phone.qss"), parent)
{
}
