/*
 * Offers two radio buttons and keeps the chosen answer in the system record. On entry
 * enterResponseScreen() yields the value to show, which is held in m_entrySelection until update()
 * passes it to the choice. A pick goes the other way, from the choice through onRadioChange() into
 * the price or demand element, as m_response decides.
 */
#include "UtilityEventSetupResponseView.h"

#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "text/Texts.h"
#include "views/energy/EnergyChoice.h"

using SD = MySolvaneSystemData;

UtilityEventSetupResponseView::UtilityEventSetupResponseView(UtilityEventSetup::Response response,
                                                             const ScreenTexts &texts, QWidget *parent)
    : MySolvaneModalView(parent), m_response(response), m_choice(new EnergyChoice)
{
    setTitle(texts.analyticsTitle);
    setHelpID(texts.helpId);
    m_choice->setObjectName(QStringLiteral("responseContent"));
    m_choice->setTitle(Texts::content(texts.titleKey));
    m_choice->setCaption(Texts::content(QStringLiteral("utilityEventSetup.response.label")));
    // The second item of each option is the value stored in the record, the third the object name
    // by which offsetButton() and absoluteButton() find the button.
    m_choice->setOptions({{Texts::content(QStringLiteral("utilityEventSetup.response.offset")), SD::UE_OFFSET,
                           QStringLiteral("offsetButton")},
                          {Texts::content(QStringLiteral("utilityEventSetup.response.absolute")),
                           SD::UE_ABSOLUTE, QStringLiteral("absoluteButton")}});
    setContent({m_choice});
    connect(m_choice, &EnergyChoice::change, this, &UtilityEventSetupResponseView::onRadioChange);
}

RadioButtonGroup *UtilityEventSetupResponseView::radioButtonGroup() const
{
    return m_choice->radioButtonGroup();
}

RadioButton *UtilityEventSetupResponseView::offsetButton() const
{
    // Looked up by the name given in setOptions(), so a rename there must be made here too, or the
    // result is null.
    return m_choice->findChild<RadioButton *>(QStringLiteral("offsetButton"));
}

RadioButton *UtilityEventSetupResponseView::absoluteButton() const
{
    return m_choice->findChild<RadioButton *>(QStringLiteral("absoluteButton"));
}

void UtilityEventSetupResponseView::init()
{
    MySolvaneModalView::init();
    // After the restore point, so Cancel takes an entry "offset" out again.
    if (!waitForSystemRecord())
        m_entrySelection = UtilityEventSetup::enterResponseScreen(Model::systemData().get(), m_response);
}

void UtilityEventSetupResponseView::systemRecordDidArrive()
{
    // A record that comes late gets the same entry as in init(), and must be shown at once with
    // update().
    m_entrySelection = UtilityEventSetup::enterResponseScreen(Model::systemData().get(), m_response);
    update();
}

void UtilityEventSetupResponseView::update()
{
    // Not the user's pick: nothing is marked changed. A value no button carries selects none.
    m_choice->setSelectedValue(m_entrySelection);
}

void UtilityEventSetupResponseView::onRadioChange()
{
    const std::shared_ptr<SD> system = Model::systemData();
    if (!system)
        return;
    // Written as the button carries it, UE_OFFSET or UE_ABSOLUTE.
    const QString value = m_choice->selectedValue();
    if (m_response == UtilityEventSetup::Response::Price)
        system->setUtilityEventPriceResp(value);
    else
        system->setUtilityEventDemandResp(value);
    setViewHasChanges(true);
}
