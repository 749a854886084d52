/*
 * Hands the away activity to the shared base, which builds and runs the screen.
 */
#include "DehumidificationLegacyAwayView.h"

#include "data/MySolvaneSystemData.h"

DehumidificationLegacyAwayView::DehumidificationLegacyAwayView(QWidget *parent)
    : DehumidificationLegacyView(MySolvaneSystemData::ACTIVITY_AWAY, parent)
{
    setObjectName(QStringLiteral("DehumidificationLegacyAwayView"));
}
