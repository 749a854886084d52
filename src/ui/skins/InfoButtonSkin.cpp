/*
 * Gives a button its table of art names by state; hovering keeps the resting art.
 */
#include "InfoButtonSkin.h"

#include "components/ArtButton.h"

void InfoButtonSkin::apply(ArtButton *button)
{
    // A null button is accepted and left alone.
    if (!button)
        return;
    button->setArtTable({{QStringLiteral("up"), QStringLiteral("info_icon")},
                         {QStringLiteral("over"), QStringLiteral("info_icon")},
                         {QStringLiteral("down"), QStringLiteral("info_icon_down")},
                         {QStringLiteral("disabled"), QStringLiteral("info_icon_disabled")}});
}
