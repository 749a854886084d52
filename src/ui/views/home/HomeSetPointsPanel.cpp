// The home screen's temperature control: the heat and cool set points of the selected zone and
// the system mode with its pop-up.
#include "HomeSetPointsPanel.h"

#include "HomeView.h"
#include "views/home/HomeHoldsPanel.h"

#include "components/CaptureTapFilter.h"
#include "components/OverlayAnchor.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/ModeButtonSkin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/HomeSetPoints.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

using SD = MySolvaneSystemData;

// Turns an editor's selection into a number, with NaN standing for "no value". An invalid or
// non-numeric variant gives NaN, while text such as "72" gives 72.0, so callers test with
// std::isnan and never mistake a missing value for 0.
double numberOf(const QVariant &value)
{
    bool ok = false;
    const double n = value.toDouble(&ok);
    return value.isValid() && ok ? n : std::nan("");
}

// Re-styling re-polishes the widget: only when the style changes.
void restyle(QWidget *widget, const QString &name)
{
    if (StyleSheet::styleName(widget) != name)
        StyleSheet::setStyleName(widget, name);
}

// One shared list per units: the editors keep their own selections in it.
SetPointItem::ListPtr valueList(const QString &units)
{
    // Built on the first call for each unit and kept for the life of the program, so later
    // refreshes hand out the same list object. Units other than UNITS_F take the Celsius slot.
    static SetPointItem::ListPtr fahrenheit;
    static SetPointItem::ListPtr celsius;
    const bool f = units == MySolvaneSystemData::UNITS_F;
    SetPointItem::ListPtr &list = f ? fahrenheit : celsius;
    if (!list) {
        QList<std::pair<QVariant, QVariant>> entries;
        for (const HomeSetPoints::Item &item : HomeSetPoints::valueList(units))
            entries.append({item.label, item.value});
        list = SetPointItem::list(entries);
    }
    return list;
}

// An empty optional means "leave it as it is": the widget keeps the visibility that an earlier
// refresh gave it.
void setVisibleIf(QWidget *widget, const std::optional<bool> &visible)
{
    if (visible)
        widget->setVisible(*visible);
}

} // namespace

// Builds the widgets and registers the named refresh steps through which the view drives this
// panel. The texts, styles and tap filters of the editors and the buttons of the mode pop-up are
// left to the first refresh that finds system data. The view is the QObject parent, so the panel
// is destroyed with it.
HomeSetPointsPanel::HomeSetPointsPanel(HomeView *home) : QObject(home), m_home(home)
{
    // The set points: both editors side by side in their group.
    QWidget *area = m_home->area(HomeView::Area::SetPoints);
    m_setPointGroup = new QWidget(area);
    m_setPointGroup->setObjectName(QStringLiteral("setPointEditors"));
    auto *row = new QHBoxLayout(m_setPointGroup);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(18);
    m_heatEditor = new SetPointEditor(m_setPointGroup);
    m_heatEditor->setObjectName(QStringLiteral("heatEditor"));
    m_coolEditor = new SetPointEditor(m_setPointGroup);
    m_coolEditor->setObjectName(QStringLiteral("coolEditor"));
    row->addWidget(m_heatEditor);
    row->addWidget(m_coolEditor);
    area->layout()->addWidget(m_setPointGroup);
    // The lambdas capture the editor, so one pair of handlers serves both and tells heat from cool
    // by comparing pointers.
    for (SetPointEditor *editor : {m_heatEditor, m_coolEditor}) {
        connect(editor, &SetPointEditor::change, this, [this, editor] { editorChangeHandler(editor); });
        connect(editor, &SetPointEditor::select, this, [this, editor] { editorSelectHandler(editor); });
    }

    // The mode toggle and its pop-up.
    QWidget *toggleArea = m_home->area(HomeView::Area::ModeToggle);
    m_modeButton = new QPushButton(toggleArea);
    m_modeButton->setObjectName(QStringLiteral("modeButton"));
    // Checkable, so that a click flips the checked state before clicked is emitted;
    // modeClickHandler relies on reading the new state.
    m_modeButton->setCheckable(true);
    m_modeButton->setProperty("stopsTap", true);
    StyleSheet::setStyleName(m_modeButton, QStringLiteral("homeModeButton"));
    toggleArea->layout()->addWidget(m_modeButton);
    connect(m_modeButton, &QAbstractButton::clicked, this, [this] { modeClickHandler(); });

    m_modesPopup = new QFrame(m_home);
    m_modesPopup->setObjectName(QStringLiteral("modesPopup"));
    StyleSheet::setStyleName(m_modesPopup, QStringLiteral("homePopupFrame"));
    auto *popupLayout = new QVBoxLayout(m_modesPopup);
    popupLayout->setContentsMargins(10, 10, 10, 10);
    // Stays empty until initModeButtons fills it.
    m_modesGroup = new QWidget(m_modesPopup);
    m_modesGroup->setObjectName(QStringLiteral("modesGroup"));
    auto *groupLayout = new QVBoxLayout(m_modesGroup);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->setSpacing(4);
    popupLayout->addWidget(m_modesGroup);
    m_home->addOverlay(HomeView::STATE_MODES, m_modesPopup);
    // Opens upwards from the mode toggle.
    new OverlayAnchor(m_modesPopup, m_modeButton, OverlayAnchor::Above);

    m_home->setRefreshStep(QStringLiteral("updateSetPointMode"), [this] { updateSetPointMode(); });
    m_home->setRefreshStep(QStringLiteral("updateSetPoints"), [this] { updateSetPoints(); });
    m_home->setRefreshStep(QStringLiteral("updateModeButton"), [this] { updateModeButton(); });
    m_home->setRefreshStep(QStringLiteral("updateModeButtons"), [this] { updateModeButtons(); });
    // setChecked does not emit clicked, so releasing the button here does not run modeClickHandler
    // and changes no view state.
    m_home->setRefreshStep(QStringLiteral("releaseModeButton"), [this] { m_modeButton->setChecked(false); });
}

// ---- Set points ----

void HomeSetPointsPanel::initEditors()
{
    // Guards the one-time setup: a second run would stack another tap filter on each editor.
    m_editorsInit = true;
    m_heatEditor->setWrapValues(false);
    m_coolEditor->setWrapValues(false);
    m_heatEditor->setLabel(Texts::content(QStringLiteral("heatto")).toUpper());
    m_coolEditor->setLabel(Texts::content(QStringLiteral("coolto")).toUpper());
    StyleSheet::setStyleName(m_heatEditor->setPointButton(), QStringLiteral("redWhiteButton"));
    StyleSheet::setStyleName(m_coolEditor->setPointButton(), QStringLiteral("blueWhiteButton"));
    // A stored set point between the list's steps is shown and stepped from as it is.
    for (SetPointEditor *editor : {m_heatEditor, m_coolEditor}) {
        editor->setKeepsUnlistedValue(true);
        // The units are read at the time of the call, not captured, so the label of an unlisted
        // value follows a later change of units.
        editor->setUnlistedLabelFunction([](const QVariant &value) {
            const auto system = Model::systemData();
            return HomeSetPoints::labelOf(numberOf(value), system ? system->cfgem() : QString());
        });
        // Taps on the editors reach the group's handler before the editors.
        new CaptureTapFilter(editor,
                             [this](QWidget *, QEvent *event) { return editorGroupClickHandler(event); });
    }
}

// Shows the selected zone's set points in both editors. Without system data it returns early and
// the editors keep what they last showed.
void HomeSetPointsPanel::updateSetPoints()
{
    const auto system = Model::systemData();
    if (!system)
        return;
    if (!m_editorsInit)
        initEditors();
    const SetPointItem::ListPtr list = valueList(system->cfgem());
    const HomeSetPoints::Shown shown = HomeSetPoints::shownValues(Model::zoneIndex());
    const std::pair<SetPointEditor *, double> values[] = {{m_heatEditor, shown.heat},
                                                          {m_coolEditor, shown.cool}};
    for (const auto &[editor, value] : values) {
        // Set on every refresh because the units may have changed since the last one. The list
        // goes in before the selection, so that the value is selected against the current units.
        editor->setDataProvider(list);
        if (std::isnan(value))
            editor->setSelectedIndex(-1); // nothing known: no value rather than the lowest
        else
            editor->setSelectedValue(value);
    }
    // During a utility event both buttons turn green; otherwise heat goes back to red and cool to
    // blue. This runs on each refresh, and restyle keeps it cheap while the style stays the same.
    restyle(m_heatEditor->setPointButton(),
            shown.utilityEvent ? QStringLiteral("greenButton") : QStringLiteral("redWhiteButton"));
    restyle(m_coolEditor->setPointButton(),
            shown.utilityEvent ? QStringLiteral("greenButton") : QStringLiteral("blueWhiteButton"));
}

// Lets the system mode and configuration type decide which editors and whether the hold controls
// are visible, then works out which editor has the arrows.
void HomeSetPointsPanel::updateSetPointMode()
{
    const auto system = Model::systemData();
    if (!system)
        return;
    const QString mode = system->mode();
    const HomeSetPoints::Visibility v = HomeSetPoints::editorVisibility(mode, system->cfgtype());
    setVisibleIf(m_heatEditor, v.heat);
    setVisibleIf(m_coolEditor, v.cool);
    // The hold group belongs to the holds panel, so it is reached through the view and skipped
    // while there is no such panel.
    if (HomeHoldsPanel *holds = m_home->holds())
        setVisibleIf(holds->holdGroupInternal(), v.hold);
    // The current set-point mode is passed in along with the system mode, so a choice the user
    // made by selecting an editor can be taken into account.
    applySetPointMode(HomeSetPoints::setPointModeFor(mode, m_setPointMode));
}

// Keeps one editor selected and the other in its default state. Anything but MODE_COOL selects the
// heat editor, yet the mode is stored just as it was given.
void HomeSetPointsPanel::applySetPointMode(const QString &mode)
{
    m_setPointMode = mode;
    const bool cool = mode == SD::MODE_COOL;
    m_coolEditor->setCurrentState(cool ? SetPointEditor::STATE_SELECTED : SetPointEditor::STATE_DEFAULT);
    m_heatEditor->setCurrentState(cool ? SetPointEditor::STATE_DEFAULT : SetPointEditor::STATE_SELECTED);
}

void HomeSetPointsPanel::editorSelectHandler(SetPointEditor *editor)
{
    applySetPointMode(editor == m_coolEditor ? SD::MODE_COOL : SD::MODE_HEAT);
}

// Carries an edit from either editor into the model. Both values are passed along with a flag for
// the one that was edited; an editor without a selection contributes NaN.
void HomeSetPointsPanel::editorChangeHandler(SetPointEditor *editor)
{
    if (!Model::systemData())
        return;
    m_home->setViewHasChanges(true);
    const bool holdUntil = HomeSetPoints::editSetPoint(Model::zoneIndex(), editor == m_heatEditor,
                                                       numberOf(m_heatEditor->selectedValue()),
                                                       numberOf(m_coolEditor->selectedValue()));
    // The edit itself reports whether the hold needs an end time; the pop-up then opens on top of
    // the set point just written.
    if (holdUntil)
        m_home->holds()->showHoldUntilPopup();
    // Comes last, so that the view is updated with the edit already in place.
    m_home->update();
}

bool HomeSetPointsPanel::editorGroupClickHandler(QEvent *event)
{
    // While an event or the all-zones hold is in force the set points are not edited here: the
    // press is swallowed and its release opens the pop-up that explains or changes it.
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    // Qt reports a quick second tap as a double-click followed by a release. Counting the
    // double-click as a press gives that release its own fresh decision; otherwise it would find
    // no redirect and reach the editor.
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (!press && !release)
        return false;
    if (press) {
        const auto system = Model::systemData();
        // The press alone decides, and the utility event wins over the all-zones hold when both
        // are in force. The result is remembered for the release, so both halves of a tap are
        // treated alike even if the state changes in between.
        m_setPointRedirect = HomeSetPoints::utilityEventInForce()
                                 ? Redirect::UtilityEvent
                                 : (system && system->wholeHouseHold() ? Redirect::Hold : Redirect::None);
        return m_setPointRedirect != Redirect::None;
    }
    // Read and reset in one step: a release without a preceding press finds None and passes
    // through to the editor.
    const Redirect redirect = std::exchange(m_setPointRedirect, Redirect::None);
    if (redirect == Redirect::UtilityEvent)
        m_home->setCurrentState(HomeView::STATE_UTILITY_EVENT);
    else if (redirect == Redirect::Hold)
        m_home->toggleCurrentState(HomeView::STATE_HOLD);
    return redirect != Redirect::None;
}

// ---- Modes ----

void HomeSetPointsPanel::updateModeButton()
{
    const auto system = Model::systemData();
    m_modeButton->setText(system ? Model::getModeLocalized(system->mode()) : QString());
}

// The button has already flipped when this runs: the first click finds it checked and opens the
// pop-up, the next finds it unchecked and returns to the active state.
void HomeSetPointsPanel::modeClickHandler()
{
    if (m_modeButton->isChecked())
        m_home->setCurrentState(HomeView::STATE_MODES);
    else
        m_home->setActiveState();
}

void HomeSetPointsPanel::initModeButtons()
{
    // The cast holds because the constructor gives the group a QVBoxLayout; the two must change
    // together.
    auto *layout = static_cast<QVBoxLayout *>(m_modesGroup->layout());
    for (const QString &mode : SD::MODES) {
        // The dictionary is empty only for the first mode, so lines appear between buttons and not
        // above the first: three modes would give two lines.
        if (!m_modeDictionary.isEmpty()) {
            auto *line = new QFrame(m_modesGroup);
            line->setObjectName(QStringLiteral("modeSeparator"));
            line->setFixedHeight(1);
            StyleSheet::setStyleName(line, QStringLiteral("homeSeparator"));
            layout->addWidget(line);
        }
        auto *button = new SkinnableButton(new ModeButtonSkin, m_modesGroup);
        button->setObjectName(QStringLiteral("mode_") + mode);
        button->setCheckable(true);
        button->setValue(mode);
        StyleSheet::setStyleName(button, QStringLiteral("xLargeLabel"));
        button->setText(Texts::get(QStringLiteral("content"), mode));
        connect(button, &QAbstractButton::clicked, this, [this, button] { modeChangeClickHandler(button); });
        layout->addWidget(button);
        // Buttons are looked up through this hash, but their order on screen comes from SD::MODES,
        // since a QHash has no fixed order.
        m_modeDictionary.insert(button, mode);
        if (mode == SD::MODE_AUTO)
            m_modeAutoButton = button;
        else if (mode == SD::MODE_HEAT)
            m_modeHeatButton = button;
        else if (mode == SD::MODE_COOL)
            m_modeCoolButton = button;
    }
}

void HomeSetPointsPanel::updateModeButtons()
{
    const auto system = Model::systemData();
    if (!system)
        return;
    // An empty dictionary means the buttons have not been built yet, so they are created once and
    // reused by later refreshes.
    if (m_modeDictionary.isEmpty())
        initModeButtons();
    const HomeSetPoints::ModeEnabling e =
        HomeSetPoints::modeEnabling(system->cfgtype(), system->autoEnabled());
    // Only these three depend on the configuration; a button for another mode keeps its enabled
    // state. The pointers are set while walking SD::MODES, so that list must keep heat, cool and
    // auto.
    m_modeHeatButton->setEnabled(e.heat);
    m_modeCoolButton->setEnabled(e.cool);
    m_modeAutoButton->setEnabled(e.autoMode);
}

// The hash is keyed by button, so finding one by mode takes a scan. Returns null for an unknown
// mode or before the buttons are built.
SkinnableButton *HomeSetPointsPanel::modeChoiceButton(const QString &mode) const
{
    for (auto it = m_modeDictionary.cbegin(); it != m_modeDictionary.cend(); ++it) {
        if (it.value() == mode)
            return it.key();
    }
    return nullptr;
}

// Applies the chosen mode and closes the pop-up. The click has just checked the button, so it is
// unchecked to leave no choice marked next time. Changes are flagged only if chooseMode reports
// one, but the view returns to its active state either way.
void HomeSetPointsPanel::modeChangeClickHandler(SkinnableButton *button)
{
    button->setChecked(false);
    if (HomeSetPoints::chooseMode(m_modeDictionary.value(button)))
        m_home->setViewHasChanges(true);
    m_home->setActiveState();
}
