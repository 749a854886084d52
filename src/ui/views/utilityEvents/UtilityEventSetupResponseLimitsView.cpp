/*
 * Describes a screen whose one editor is a heat and cool pair bound to the response limits; the
 * shared edit screen does the rest.
 */
#include "UtilityEventSetupResponseLimitsView.h"

namespace {
UtilityEventSetupEditView::Setup setup()
{
    UtilityEventSetupEditView::Setup s;
    s.titleKey = QStringLiteral("utilityEventSetupResponseLimitsTitle");
    s.helpId = QStringLiteral("SCHEDULING-SCS-29-0");
    s.analyticsTitle = QStringLiteral("Utility Events - Response Limits");
    // Selects the limit elements, so the set points of price and demand events are not edited
    // here.
    s.pair = UtilityEventPairRule::Elements::ResponseLimits;
    return s;
}
} // namespace

UtilityEventSetupResponseLimitsView::UtilityEventSetupResponseLimitsView(QWidget *parent)
    : UtilityEventSetupEditView(setup(), parent)
{
    setObjectName(QStringLiteral("UtilityEventSetupResponseLimitsView"));
}
