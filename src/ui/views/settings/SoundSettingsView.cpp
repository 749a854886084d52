#include "SoundSettingsView.h"

#include "components/ArtButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "viewModels/DisplaySettings.h"
#include "views/settings/SettingsChoice.h"

SoundSettingsView::SoundSettingsView(QWidget *parent)
    : OnOffSettingView(QStringLiteral("sound.title"), parent)
{
    setObjectName(QStringLiteral("SoundSettingsView"));
    setTitle(QStringLiteral("Sound"));
}

void SoundSettingsView::init()
{
    OnOffSettingView::init();
    // The page depends on the wall control, known only now; the base has hidden the button
    // for want of a page.
    setHelpID(DisplaySettings::soundHelpId());
    infoButton()->show();
    radioButtonGroup()->setLabel(DisplaySettings::soundGroupCaption());
}

QString SoundSettingsView::storedValue() const
{
    const auto system = Model::systemData();
    return system ? system->sound() : QString();
}

void SoundSettingsView::writeValue(const QString &value)
{
    if (const auto system = Model::systemData())
        system->setSound(value);
}
