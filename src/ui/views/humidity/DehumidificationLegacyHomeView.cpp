/*
 * Hands the home activity to the shared base, which builds and runs the screen.
 */
#include "DehumidificationLegacyHomeView.h"

#include "data/MySolvaneSystemData.h"

DehumidificationLegacyHomeView::DehumidificationLegacyHomeView(QWidget *parent)
    : DehumidificationLegacyView(MySolvaneSystemData::ACTIVITY_HOME, parent)
{
    setObjectName(QStringLiteral("DehumidificationLegacyHomeView"));
}
