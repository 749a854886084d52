/*
 * Offers the heat sources as radio buttons and writes the picked one into the configuration. The
 * constructor builds the buttons without looking at the record, init() then fits the indoor
 * button's caption and the help page to the equipment, and update() selects the stored choice. A
 * pick runs from onRadioChange() through updateModel() to HeatSourceChoice::choose().
 */
#include "HeatSourceView.h"

#include "components/ArtButton.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/RadioButtonBlueSkin.h"
#include "skins/StyleSheet.h"
#include "viewModels/HeatSourceChoice.h"

#include <QBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

HeatSourceView::HeatSourceView(QWidget *parent)
    : MySolvaneModalView(parent), m_titleLabel(new QLabel), m_radioButtonGroup(new RadioButtonGroup)
{
    setObjectName(QStringLiteral("HeatSourceView"));
    setTitle(HeatSourceChoice::ANALYTICS_TITLE);

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("heatSourceContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(24, 0, 24, 24);
    layout->setSpacing(20);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setText(HeatSourceChoice::title());
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));

    m_radioButtonGroup->setObjectName(QStringLiteral("radioButtonGroup"));
    m_radioButtonGroup->setLabel(HeatSourceChoice::prompt());
    // The captions of the known sources; the indoor caption is set again in init().
    QList<QWidget *> buttons;
    // The empty source stands in until init() has the record and can ask for the proper indoor
    // caption.
    const QList<HeatSourceChoice::Choice> choices = HeatSourceChoice::choices(QString());
    for (const HeatSourceChoice::Choice &choice : choices) {
        auto *button = new RadioButton(choice.label, choice.value);
        button->setSkin(new RadioButtonBlueSkin);
        button->setMinimumHeight(52);
        // The only button kept in a member, because init() changes its text. The choices must
        // include HEAT_SOURCE_IDU, or the pointer stays null.
        if (choice.value == MySolvaneSystemData::HEAT_SOURCE_IDU) {
            button->setObjectName(QStringLiteral("iduButton"));
            m_iduButton = button;
        } else if (choice.value == MySolvaneSystemData::HEAT_SOURCE_SYSTEM) {
            button->setObjectName(QStringLiteral("systemButton"));
        } else {
            // Takes any value other than the two above, so a fourth choice would end up sharing
            // this object name.
            button->setObjectName(QStringLiteral("oduButton"));
        }
        buttons << button;
    }
    m_radioButtonGroup->setContent(buttons);
    m_radioButtonGroup->setFixedWidth(640);

    layout->addStretch(1);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_radioButtonGroup, 0, Qt::AlignHCenter);
    layout->addStretch(2);
    setContent({root});

    connect(m_radioButtonGroup, &RadioButtonGroup::change, this, &HeatSourceView::onRadioChange);
}

void HeatSourceView::init()
{
    MySolvaneModalView::init();
    const auto system = Model::systemData();
    const QString source = system ? system->iduSource() : QString();
    // An indoor source outside the known three keeps the button's own caption and sets no help.
    const QString caption = HeatSourceChoice::indoorCaption(source);
    // Tests for null and not for empty: null means there is no caption for this source, while an
    // empty caption would be set.
    if (!caption.isNull())
        m_iduButton->setText(caption);
    // The base init() hides the info button of a screen that has no help yet, so the button is
    // shown again after the page is set here.
    setHelpID(HeatSourceChoice::helpId(source));
    infoButton()->show();
}

void HeatSourceView::update()
{
    // "system" when the configuration has none; an unknown value selects nothing.
    m_radioButtonGroup->setSelectedValue(HeatSourceChoice::selectedValue(Model::systemData().get()));
}

void HeatSourceView::onRadioChange()
{
    if (!Model::systemData())
        return;
    setViewHasChanges(true);
    updateModel();
}

// Passes on the value the picked button was built with. onRadioChange() has checked by now that
// there is a record to write to.
void HeatSourceView::updateModel()
{
    HeatSourceChoice::choose(m_radioButtonGroup->selectedValue().toString());
}
