/*
 * Keeps the title and subtitle itself and copies both into the skin's labels whenever either is
 * set.
 */
#include "FeaturesButton.h"

#include "skins/FeaturesButtonSkin.h"

#include <QLabel>

FeaturesButton::FeaturesButton(QWidget *parent) : SkinnableButton(new FeaturesButtonSkin, parent) {}

FeaturesButtonSkin *FeaturesButton::featuresSkin() const
{
    // Null when the button wears another kind of skin; the texts are then stored but not shown.
    return qobject_cast<FeaturesButtonSkin *>(skin());
}

void FeaturesButton::setTitle(const QString &title)
{
    m_title = title;
    showTexts();
}

void FeaturesButton::setSubtitle(const QString &subtitle)
{
    m_subtitle = subtitle;
    showTexts();
}

void FeaturesButton::showTexts()
{
    if (FeaturesButtonSkin *look = featuresSkin()) {
        look->titleLabel()->setText(m_title);
        look->subtitleLabel()->setText(m_subtitle);
    }
}
