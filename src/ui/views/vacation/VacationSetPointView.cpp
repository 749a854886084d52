/*
 * Edits the fan mode and the heat and cool set points directly in the configuration, with no copy
 * of the values in the view. init() gives the steppers their lists, and update() fills in defaults
 * and selects the stored values. A step writes one value through its setter and then runs
 * update(), so the steppers show what the configuration holds afterwards, including a change the
 * setter made to the other set point. Nothing is left to write when the user moves on to the
 * return screen.
 */
#include "VacationSetPointView.h"

#include "ViewNavigator.h"
#include "components/SetPointEditor.h"
#include "components/SetPointItem.h"
#include "components/SkinnableButton.h"
#include "components/ValueMatch.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/ButtonGreySkin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "utils/VersionUtil.h"
#include "viewModels/ActivityEditing.h"
#include "viewModels/HomeSetPoints.h"
#include "viewModels/VacationPlan.h"
#include "views/humidity/HumidityMenuData.h"
#include "views/humidity/HumidityMenuView.h"
#include "views/vacation/VacationReturnView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

using SD = MySolvaneSystemData;

namespace {
constexpr int EDITOR_WIDTH = 200;
constexpr int EDITOR_HEIGHT = 250;

// The editor has no parent yet; it gets one when the constructor adds its row to the layout of
// root. The width may grow from 200 to 240, and the stretches at both ends of the row take up the
// rest.
SetPointEditor *makeEditor(const QString &name)
{
    auto *editor = new SetPointEditor;
    editor->setObjectName(name);
    editor->setMinimumSize(EDITOR_WIDTH, EDITOR_HEIGHT);
    editor->setMaximumWidth(240);
    return editor;
}
} // namespace

VacationSetPointView::VacationSetPointView(QWidget *parent)
    : MySolvaneView(parent), m_titleLabel(new QLabel),
      m_fanEditor(makeEditor(QStringLiteral("setPointEditor1"))),
      m_heatEditor(makeEditor(QStringLiteral("setPointEditor2"))),
      m_coolEditor(makeEditor(QStringLiteral("setPointEditor3"))), m_humidityGroup(new QWidget),
      m_humidityButton(new SkinnableButton(new ButtonGreySkin))
{
    setObjectName(QStringLiteral("VacationSetPointView"));
    setTitle(QStringLiteral("Vacation - SetPoints"));
    setHelpID(QStringLiteral("SCHEDULING-SCS-13-0"));

    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setText(Texts::content(QStringLiteral("vacation.setPoints.title")));
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("whiteLabel largeLabel"));

    // The button sits in a group of its own so that init() can hide it together with its row on
    // firmware without this entry.
    m_humidityGroup->setObjectName(QStringLiteral("humidityGroup"));
    m_humidityButton->setObjectName(QStringLiteral("humidityButton"));
    m_humidityButton->setText(Texts::content(QStringLiteral("vacation.humidity")));
    m_humidityButton->setFixedSize(260, 48);
    // A tap does not move the keyboard focus to the button.
    m_humidityButton->setFocusPolicy(Qt::NoFocus);
    auto *humidityRow = new QHBoxLayout(m_humidityGroup);
    humidityRow->setContentsMargins(0, 0, 0, 0);
    humidityRow->addStretch(1);
    humidityRow->addWidget(m_humidityButton);
    humidityRow->addStretch(1);

    auto *root = new QWidget;
    auto *column = new QVBoxLayout(root);
    column->setContentsMargins(12, 4, 12, 16);
    column->setSpacing(12);
    column->addWidget(m_titleLabel);
    auto *row = new QHBoxLayout;
    row->setSpacing(24);
    row->addStretch(1);
    for (SetPointEditor *editor : {m_fanEditor, m_heatEditor, m_coolEditor}) {
        row->addWidget(editor, 2);
        // Both handlers receive the stepper itself and tell the three apart by comparing pointers.
        connect(editor, &SetPointEditor::change, this, [this, editor] { editorChangeHandler(editor); });
        connect(editor, &SetPointEditor::select, this, [this, editor] { changeSelectedEditor(editor); });
    }
    row->addStretch(1);
    column->addStretch(1);
    column->addLayout(row);
    column->addSpacing(12);
    column->addWidget(m_humidityGroup);
    column->addStretch(1);
    setContent({root});

    connect(m_humidityButton, &QPushButton::clicked, this, &VacationSetPointView::openHumidity);
}

ViewData VacationSetPointView::createReturnObject()
{
    return std::make_shared<EmptyViewData>();
}

// Decides what this opening offers: the humidity entry by firmware, and the lists by unit. The
// lists must be in place before update() selects values in them.
void VacationSetPointView::init()
{
    MySolvaneView::init();
    doneButton()->setText(Texts::content(QStringLiteral("next")));
    const auto system = Model::systemData();
    // Missing system data is passed on as nullopt instead of an invented version, which leaves
    // that case to the version check.
    m_humidityGroup->setVisible(
        !VersionUtil::isPreQ4_2013Zel(system ? std::optional(system->firmware()) : std::nullopt));
    initEditors();
    changeSelectedEditor(m_fanEditor);
}

void VacationSetPointView::initEditors()
{
    m_fanEditor->setLabel(ActivityEditing::fanCaption());
    m_heatEditor->setLabel(Texts::content(QStringLiteral("heatto")).toUpper());
    m_coolEditor->setLabel(Texts::content(QStringLiteral("coolto")).toUpper());
    // Colours only the set-point buttons, red for heat and blue for cool; the fan stepper keeps
    // its default style.
    StyleSheet::setStyleName(m_heatEditor->setPointButton(), QStringLiteral("redWhiteButton"));
    StyleSheet::setStyleName(m_coolEditor->setPointButton(), QStringLiteral("blueWhiteButton"));

    // The fan steps round its modes; the set points stop at the ends.
    QList<std::pair<QVariant, QVariant>> fans;
    for (const ActivityEditing::FanItem &item : ActivityEditing::fanList())
        fans.append({item.label, item.value});
    m_fanEditor->setDataProvider(SetPointItem::list(fans));

    const auto system = Model::systemData();
    // Falls back to Fahrenheit without system data, so the steppers still get a list. The unit is
    // read once here, for both the rows and the labels of unlisted values.
    const QString units = system ? system->cfgem() : SD::UNITS_F;
    QList<std::pair<QVariant, QVariant>> temperatures;
    for (const HomeSetPoints::Item &item : HomeSetPoints::valueList(units))
        temperatures.append({item.label, item.value});
    // Heat and cool use the same list, so both offer the same temperatures; keeping them apart is
    // left to the setters.
    const SetPointItem::ListPtr list = SetPointItem::list(temperatures);
    for (SetPointEditor *editor : {m_heatEditor, m_coolEditor}) {
        editor->setWrapValues(false);
        // A stored set point between the list's steps shows as stored and steps onto the list.
        editor->setKeepsUnlistedValue(true);
        // The unit is captured by value because the stepper calls this function after
        // initEditors() has returned. A value that is not a number goes on as NaN, so the label
        // function has to cope with it.
        editor->setUnlistedLabelFunction([units](const QVariant &value) {
            return ActivityEditing::unlistedLabel(ValueMatch::numberOf(value).value_or(std::nan("")), units);
        });
        editor->setDataProvider(list);
    }
}

// Runs after every step as well as when the screen shows, so the defaults are checked again each
// time. They must be applied before the values are read, or an unset set point would be selected
// as it stands.
void VacationSetPointView::update()
{
    const auto system = Model::systemData();
    if (!system)
        return;
    // The defaults go into the configuration as soon as the screen shows.
    VacationPlan::applySetPointDefaults(*system);
    m_fanEditor->setSelectedValue(system->vacfan());
    m_heatEditor->setSelectedValue(system->vacmint());
    m_coolEditor->setSelectedValue(system->vacmaxt());
}

// The fan mode is stored as text and the set points as numbers. A set-point value that cannot be
// read as a number writes nothing, and the closing update() puts the stored value back.
void VacationSetPointView::editorChangeHandler(SetPointEditor *editor)
{
    const auto system = Model::systemData();
    if (!system)
        return;
    const QVariant value = editor->selectedValue();
    if (editor == m_fanEditor) {
        system->setVacfan(value.toString());
    } else if (const std::optional<double> number = ValueMatch::numberOf(value)) {
        if (editor == m_heatEditor)
            system->setVacmint(*number);
        else
            system->setVacmaxt(*number);
    }
    // Reads back all three values, not just the one stepped, because setting one set point may
    // move the other.
    update();
}

// Changes only which stepper is marked; the configuration is not touched.
void VacationSetPointView::changeSelectedEditor(SetPointEditor *editor)
{
    m_selectedEditor = editor;
    for (SetPointEditor *each : {m_fanEditor, m_heatEditor, m_coolEditor})
        each->setCurrentState(each == editor ? SetPointEditor::STATE_SELECTED
                                             : SetPointEditor::STATE_DEFAULT);
}

void VacationSetPointView::openHumidity()
{
    // A tap that arrives when this screen is no longer the active one is ignored, so the humidity
    // screen is not pushed on top of another.
    if (navigator() && isActiveScreen()) {
        navigator()->pushView(ViewNavigator::factory<HumidityMenuView>(),
                              std::make_shared<HumidityMenuData>(SD::ACTIVITY_VACATION, true));
    }
}

// Needs no write of its own: update() has stored the defaults and each step its value.
void VacationSetPointView::doneClickHandler()
{
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<VacationReturnView>());
}
