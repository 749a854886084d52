/*
 * Shows four on/off groups and stores them as one set. Names, reminders and groups are matched by
 * index alone. update() sets each group from the configuration, and a change in any of them
 * reaches one handler, which collects all four selections again without asking which one changed.
 */
#include "RemindersView.h"

#include "text/Texts.h"
#include "viewModels/ReminderSettings.h"
#include "views/settings/SettingsChoice.h"

#include <QGridLayout>

namespace {
// The order must follow ReminderSettings::ALL and the accessors in the header, which take filter,
// humidifier, uv and vent as indexes 0 to 3; moving one entry alone would put a name on the wrong
// reminder.
const std::array<QString, 4> GROUP_NAMES = {
    QStringLiteral("filterRadioButtonGroup"), QStringLiteral("humidifierRadioButtonGroup"),
    QStringLiteral("uvRadioButtonGroup"), QStringLiteral("ventRadioButtonGroup")};
}

RemindersView::RemindersView(QWidget *parent) : MySolvaneModalView(parent)
{
    setObjectName(QStringLiteral("RemindersView"));
    setTitle(QStringLiteral("Set Reminder Pop-Up Messages"));
    setHelpID(QStringLiteral("MENU-MUS-12-0"));

    m_page.setTitle(Texts::content(QStringLiteral("reminders.title")));
    m_page.setPrompt(Texts::content(QStringLiteral("reminders.prompt")));
    auto *groups = new QWidget;
    groups->setObjectName(QStringLiteral("reminderGroups"));
    auto *grid = new QGridLayout(groups);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(40);
    grid->setVerticalSpacing(20);
    for (size_t i = 0; i < ReminderSettings::ALL.size(); ++i) {
        auto *group =
            new SettingsChoice(GROUP_NAMES.at(i), ReminderSettings::caption(ReminderSettings::ALL.at(i)),
                               SettingsChoice::onOff());
        group->setFixedWidth(CHOICE_WIDTH);
        // Two groups share a row: index 1 goes to row 0, column 1, and index 2 to row 1, column 0.
        grid->addWidget(group, int(i) / 2, int(i) % 2);
        connect(group, &RadioButtonGroup::change, this, &RemindersView::onRadioChange);
        m_groups.at(i) = group;
    }
    m_page.addWidget(groups);
    setContent({m_page.root()});
}

void RemindersView::update()
{
    for (size_t i = 0; i < ReminderSettings::ALL.size(); ++i) {
        const ReminderSettings::Reminder reminder = ReminderSettings::ALL.at(i);
        m_groups.at(i)->select(ReminderSettings::shownValue(reminder));
        // Nothing to remind of without the accessory: shown off and greyed.
        m_groups.at(i)->setEnabled(ReminderSettings::isConfigured(reminder));
    }
}

void RemindersView::onRadioChange()
{
    setViewHasChanges(true);
    updateModel();
}

void RemindersView::updateModel()
{
    std::array<QString, 4> selections;
    // Greyed groups are read as well, so they contribute the value update() selected for them.
    for (size_t i = 0; i < m_groups.size(); ++i)
        selections.at(i) = m_groups.at(i)->selectedText();
    ReminderSettings::write(selections);
}
