/*
 * Ties one on/off group to two hooks of the derived screen: update() selects what storedValue()
 * returns, and a change marks the view as changed and goes to writeValue().
 */
#include "OnOffSettingView.h"

#include "text/Texts.h"
#include "viewModels/DisplaySettings.h"
#include "views/settings/SettingsChoice.h"

OnOffSettingView::OnOffSettingView(const QString &titleKey, QWidget *parent) : MySolvaneModalView(parent)
{
    m_page.setTitle(Texts::content(titleKey));
    m_radioButtonGroup =
        new SettingsChoice(QStringLiteral("radioButtonGroup"), QString(), SettingsChoice::onOff());
    m_radioButtonGroup->setFixedWidth(CHOICE_WIDTH);
    m_page.addWidget(m_radioButtonGroup);
    setContent({m_page.root()});

    connect(m_radioButtonGroup, &RadioButtonGroup::change, this, &OnOffSettingView::onRadioChange);
}

QLabel *OnOffSettingView::titleLabel() const
{
    return m_page.titleLabel();
}

void OnOffSettingView::update()
{
    m_radioButtonGroup->select(storedValue());
}

void OnOffSettingView::onRadioChange()
{
    setViewHasChanges(true);
    // The selection goes through coalesceValue() first, so derived screens receive its result and
    // not the group's raw text.
    writeValue(DisplaySettings::coalesceValue(m_radioButtonGroup->selectedText()));
}
