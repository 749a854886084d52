/*
 * Edits the heat, cool and fan values of one activity in one zone. init() takes the zone and
 * activity from the model and fills the editors' lists, and update() picks the editors that suit
 * the equipment and loads the stored values. A change then runs in a loop: the editor reports its
 * new value, ActivityEditing writes it, and updateSetPoints() loads the widgets from the
 * configuration again. The handlers write to m_zone and m_activity, so init() has to run before
 * they do.
 */
#include "ActivityView.h"

#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SetPointEditor.h"
#include "components/SetPointItem.h"
#include "components/SkinnableButton.h"
#include "components/ValueMatch.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/RadioButtonBlueSkin.h"
#include "skins/StyleSheet.h"
#include "viewModels/ActivityEditing.h"
#include "viewModels/HomeSetPoints.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The least size of an editor in pixels. makeEditor() caps the width at 260, so the layout can
// widen an editor by at most 60.
constexpr int EDITOR_WIDTH = 200;
constexpr int EDITOR_HEIGHT = 250;

// The editor starts without a parent. The constructor puts it into the row layout, and once that
// row joins the content widget's layout, the content widget becomes its parent and owner.
SetPointEditor *makeEditor(const QString &name)
{
    auto *editor = new SetPointEditor;
    editor->setObjectName(name);
    editor->setMinimumSize(EDITOR_WIDTH, EDITOR_HEIGHT);
    editor->setMaximumWidth(260);
    // A hidden editor keeps its place, so the others stay where they are.
    QSizePolicy policy = editor->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    editor->setSizePolicy(policy);
    return editor;
}

} // namespace

ActivityView::ActivityView(QWidget *parent)
    : MySolvaneModalView(parent), m_titleLabel(new QLabel), m_radioButtonGroup(new RadioButtonGroup),
      m_heatEditor(makeEditor(QStringLiteral("heatEditor"))),
      m_coolEditor(makeEditor(QStringLiteral("coolEditor"))),
      m_fanEditor(makeEditor(QStringLiteral("fanEditor")))
{
    setObjectName(QStringLiteral("ActivityView"));
    setTitle(ActivityEditing::ANALYTICS_TITLE);

    auto *root = new QWidget;
    root->setObjectName(QStringLiteral("activityContent"));
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(12, 0, 12, 12);
    layout->setSpacing(12);

    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_titleLabel);

    m_radioButtonGroup->setObjectName(QStringLiteral("radioButtonGroup"));
    m_radioButtonGroup->setLabel(ActivityEditing::setbackCaption());
    QList<QWidget *> choices;
    // Each button carries its choice's value, which is what onRadioChange() later gets back from
    // the group's selectedValue().
    for (const ActivityEditing::SetbackChoice &choice : ActivityEditing::setbackChoices()) {
        auto *button = new RadioButton(choice.label, choice.value);
        button->setObjectName(QStringLiteral("setback_") + choice.value);
        button->setSkin(new RadioButtonBlueSkin);
        choices << button;
    }
    m_radioButtonGroup->setContent(choices);
    m_radioButtonGroup->setFixedWidth(320);
    layout->addWidget(m_radioButtonGroup, 0, Qt::AlignHCenter);

    auto *editors = new QHBoxLayout;
    editors->setSpacing(24);
    // The stretch factors 1, 2, 2, 2, 1 keep the editors centred: each is offered twice the share
    // of a side margin, and once the editors reach their maximum width the sides take the rest.
    editors->addStretch(1);
    for (SetPointEditor *editor : {m_heatEditor, m_coolEditor, m_fanEditor})
        editors->addWidget(editor, 2);
    editors->addStretch(1);
    layout->addStretch(1);
    layout->addLayout(editors);
    layout->addStretch(1);
    setContent({root});

    for (SetPointEditor *editor : {m_heatEditor, m_coolEditor, m_fanEditor}) {
        // The lambda holds its own copy of the editor pointer, so one handler serves the three
        // editors and can tell which of them stepped.
        connect(editor, &SetPointEditor::change, this, [this, editor] { editorChangeHandler(editor); });
    }
    connect(m_heatEditor, &SetPointEditor::select, this,
            [this] { setSetPointMode(ActivityEditing::EDITOR_HEAT); });
    connect(m_coolEditor, &SetPointEditor::select, this,
            [this] { setSetPointMode(ActivityEditing::EDITOR_COOL); });
    connect(m_fanEditor, &SetPointEditor::select, this,
            [this] { setSetPointMode(ActivityEditing::EDITOR_FAN); });
    connect(m_radioButtonGroup, &RadioButtonGroup::change, this, &ActivityView::onRadioChange);
}

AnalyticsViewData ActivityView::getAnalyticsData() const
{
    const auto system = Model::systemData();
    // The && stops at a null record, which therefore counts as zoning switched off, the same as in
    // init().
    const ActivityEditing::Look look = ActivityEditing::look(m_activity, system && system->zoningEnabled());
    return AnalyticsViewData(ActivityEditing::ANALYTICS_TITLE,
                             {{ActivityEditing::ANALYTICS_ACTIVITY, look.analyticsActivity}});
}

// Copies the zone and the activity out of the model once. Later reads and writes use these copies,
// so an edit keeps its target even if the model's selection moves.
void ActivityView::init()
{
    m_zone = Model::zoneIndex();
    m_activity = Model::zoneActivity();
    const auto system = Model::systemData();
    const ActivityEditing::Look look = ActivityEditing::look(m_activity, system && system->zoningEnabled());
    // Before the base init, which hides the info button of a screen without help.
    setHelpID(look.helpId);
    MySolvaneModalView::init();

    m_titleLabel->setText(ActivityEditing::title(m_zone, m_activity));
    // An activity without a style of its own falls back to white, giving "whiteLabel largeLabel";
    // the size style is added in either case.
    StyleSheet::setStyleName(m_titleLabel,
                             (look.labelStyle.isEmpty() ? QStringLiteral("whiteLabel") : look.labelStyle) +
                                 QStringLiteral(" largeLabel"));
    // Only "away" carries the zone's smart setback; elsewhere the group takes no room.
    m_radioButtonGroup->setVisible(ActivityEditing::showsSetback(m_activity));
    initEditors();
}

void ActivityView::initEditors()
{
    // Without wrapping, a step past the end of a list does not jump from the highest temperature
    // to the lowest, or the other way round.
    for (SetPointEditor *editor : {m_heatEditor, m_coolEditor, m_fanEditor})
        editor->setWrapValues(false);
    m_fanEditor->setLabel(ActivityEditing::fanCaption());
    StyleSheet::setStyleName(m_heatEditor->setPointButton(), QStringLiteral("redWhiteButton"));
    StyleSheet::setStyleName(m_coolEditor->setPointButton(), QStringLiteral("blueWhiteButton"));

    const auto system = Model::systemData();
    // Without a record the list is built for UNITS_F, so the editors still have values to offer.
    const QString units = system ? system->cfgem() : MySolvaneSystemData::UNITS_F;
    QList<std::pair<QVariant, QVariant>> temperatures;
    for (const HomeSetPoints::Item &item : HomeSetPoints::valueList(units))
        temperatures.append({item.label, item.value});
    // One list for both set points.
    const SetPointItem::ListPtr list = SetPointItem::list(temperatures);
    for (SetPointEditor *editor : {m_heatEditor, m_coolEditor}) {
        // A stored set point between the list's steps shows as stored and steps onto the list.
        editor->setKeepsUnlistedValue(true);
        // The units are captured by copy because the editor calls this after initEditors() has
        // returned. A value that holds no number reaches unlistedLabel() as NaN.
        editor->setUnlistedLabelFunction([units](const QVariant &value) {
            return ActivityEditing::unlistedLabel(ValueMatch::numberOf(value).value_or(std::nan("")), units);
        });
        editor->setDataProvider(list);
    }
    // Fan values are read back as text in editorChangeHandler(), while the temperatures above are
    // read back as doubles.
    QList<std::pair<QVariant, QVariant>> fans;
    for (const ActivityEditing::FanItem &item : ActivityEditing::fanList())
        fans.append({item.label, item.value});
    m_fanEditor->setDataProvider(SetPointItem::list(fans));
}

void ActivityView::update()
{
    updateEquipType();
    updateSetPoints();
}

// Shows the editors that the equipment calls for and selects the one the layout names, so a full
// update() drops the user's own selection. The change handlers call updateSetPoints() alone for
// that reason: a step must not move the selection to another editor. Without a record, layout()
// decides from two empty strings.
void ActivityView::updateEquipType()
{
    const auto system = Model::systemData();
    const ActivityEditing::Layout layout = system
                                               ? ActivityEditing::layout(system->cfgtype(), system->cfgfan())
                                               : ActivityEditing::layout(QString(), QString());
    m_heatEditor->setVisible(layout.heat);
    m_coolEditor->setVisible(layout.cool);
    m_fanEditor->setVisible(layout.fan);
    setSetPointMode(layout.selected);
}

// Loads the widgets from the configuration, hidden editors included. It runs inside the change
// handlers, so it relies on setSelectedValue() not raising change; otherwise each reload would
// start another write.
void ActivityView::updateSetPoints()
{
    const ActivityEditing::Values values = ActivityEditing::values(m_zone, m_activity);
    m_heatEditor->setSelectedValue(values.heat);
    m_coolEditor->setSelectedValue(values.cool);
    // A fan mode the list lacks leaves the editor where it is.
    if (!values.fan.isEmpty())
        m_fanEditor->setSelectedValue(values.fan);
    // Not the user's choice: no change.
    m_radioButtonGroup->setSelectedValue(values.setback);
    setSetpointLabels(values.setback);
}

// The captions depend on the setback as well as the activity, so they are set again on each reload
// and follow a new radio choice at once.
void ActivityView::setSetpointLabels(const QString &setback)
{
    const ActivityEditing::Captions captions = ActivityEditing::captions(m_activity, setback);
    m_heatEditor->setLabel(captions.heat);
    m_coolEditor->setLabel(captions.cool);
}

// Derives the three states from one string, so no more than one editor is selected at a time. For
// "heat" the heat editor gets STATE_SELECTED and the other two STATE_DEFAULT.
void ActivityView::setSetPointMode(const QString &mode)
{
    m_setPointMode = mode;
    const auto state = [&mode](const QString &editor) {
        return editor == mode ? SetPointEditor::STATE_SELECTED : SetPointEditor::STATE_DEFAULT;
    };
    m_heatEditor->setCurrentState(state(ActivityEditing::EDITOR_HEAT));
    m_coolEditor->setCurrentState(state(ActivityEditing::EDITOR_COOL));
    m_fanEditor->setCurrentState(state(ActivityEditing::EDITOR_FAN));
}

void ActivityView::editorChangeHandler(SetPointEditor *editor)
{
    // Without a record there is nothing to write, and nothing to save.
    if (!Model::systemData())
        return;
    // A step at the end of a list counts too.
    setViewHasChanges(true);
    // The editor already holds the stepped value here. The last branch can only be the cool
    // editor, since just these three are connected to this handler.
    if (editor == m_fanEditor)
        ActivityEditing::stepFan(m_zone, m_activity, editor->selectedValue().toString());
    else if (editor == m_heatEditor)
        ActivityEditing::stepHeat(m_zone, m_activity, editor->selectedValue().toDouble());
    else
        ActivityEditing::stepCool(m_zone, m_activity, editor->selectedValue().toDouble());
    updateSetPoints();
}

// Writes the chosen setback first and reloads afterwards, because the reload takes the setback,
// the set points and the captions from the configuration.
void ActivityView::onRadioChange()
{
    if (!Model::systemData())
        return;
    setViewHasChanges(true);
    ActivityEditing::chooseSetback(m_zone, m_activity, m_radioButtonGroup->selectedValue().toString());
    updateSetPoints();
}
