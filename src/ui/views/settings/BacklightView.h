#pragma once

#include "views/MySolvaneView.h"
#include "views/settings/SettingsPage.h"

#include <QHash>

class QLabel;
class SkinnableButton;

// The brightness of each comfort activity: one button per activity with its level under it (the
// level / 10, or off); a tap opens that activity's level. Filled from the configuration each time
// it shows, so a saved level shows at once and a cancelled one never did.
class BacklightView final : public MySolvaneView {
    Q_OBJECT
public:
    explicit BacklightView(QWidget *parent = nullptr);

    QLabel *selectLabel() const { return m_page.promptLabel(); }
    QLabel *levelLabel() const { return m_levelLabel; }
    // By activity id ("home", "away", "wake", "sleep").
    SkinnableButton *activityButton(const QString &activity) const { return m_buttons.value(activity); }
    QLabel *activityLevelLabel(const QString &activity) const { return m_levels.value(activity); }

protected:
    void update() override;

private:
    SettingsPage m_page;
    QLabel *m_levelLabel;
    QHash<QString, SkinnableButton *> m_buttons;
    QHash<QString, QLabel *> m_levels;
};
