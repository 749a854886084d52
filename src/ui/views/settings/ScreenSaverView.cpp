/*
 * Binds the on/off base to the screen-saver text of the system data, fetched anew from Model for
 * each read and write.
 */
#include "ScreenSaverView.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "views/settings/SettingsChoice.h"

ScreenSaverView::ScreenSaverView(QWidget *parent)
    : OnOffSettingView(QStringLiteral("screensaver.title"), parent)
{
    setObjectName(QStringLiteral("ScreenSaverView"));
    setTitle(QStringLiteral("Screen Saver"));
    setHelpID(QStringLiteral("MENU-MUS-14-0"));
    radioButtonGroup()->setLabel(Texts::content(QStringLiteral("screensaver.caption")));
}

QString ScreenSaverView::storedValue() const
{
    const auto system = Model::systemData();
    // The null string tells the base that there is no configuration.
    return system ? system->screensaver() : QString();
}

void ScreenSaverView::writeValue(const QString &value)
{
    // Without system data there is nothing to write to, and the call does nothing.
    if (const auto system = Model::systemData())
        system->setScreensaver(value);
}
