// The home screen's activity and hold control for the selected zone: the activity button and
// pop-up, the all-zones away and home hold, the hold display and the hold, vacation-hold and
// hold-until pop-ups.
#include "HomeHoldsPanel.h"

#include "HomeView.h"

#include "StatusCache.h"
#include "components/OverlayAnchor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "skins/ActivityButtonSkins.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "utils/HoldTimeUtil.h"
#include "viewModels/HomeHolds.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using SD = MySolvaneSystemData;

// Re-styling re-polishes the widget: only when the style changes.
void restyle(QWidget *widget, const QString &name)
{
    if (StyleSheet::styleName(widget) != name)
        StyleSheet::setStyleName(widget, name);
}

// The keepsTaps flag decides what a tap on the frame's own background does. The activity overlay
// passes false, so the tap reaches the screen and closes the pop-up; the three hold pop-ups pass
// true, so a tap beside a choice does not.
QFrame *popupFrame(const QString &name, QWidget *parent, bool keepsTaps)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    StyleSheet::setStyleName(frame, QStringLiteral("homePopupFrame"));
    if (keepsTaps)
        frame->setProperty("stopsTap", true);
    return frame;
}

// The shared look of the pop-ups' choices. The hold-until pop-up replaces the style of some of its
// buttons after this call, so the values here are a starting point.
QPushButton *choiceButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setProperty("stopsTap", true);
    button->setMinimumHeight(52);
    StyleSheet::setStyleName(button, QStringLiteral("homePopupChoice"));
    return button;
}

QLabel *titleLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(label, QStringLiteral("homePopupTitle"));
    return label;
}

} // namespace

// Builds the hold column and the four pop-ups, ties each pop-up to its state of the home view, and
// registers the refresh steps. Taps go through the handlers at the end, which let HomeHolds change
// the data and then choose the next state.
HomeHoldsPanel::HomeHoldsPanel(HomeView *home) : QObject(home), m_home(home)
{
    // The activity button and the hold display.
    QWidget *area = m_home->area(HomeView::Area::Hold);
    m_activityButton = new SkinnableButton(area);
    m_activityButton->setObjectName(QStringLiteral("activityButton"));
    m_activityButton->setProperty("stopsTap", true);
    m_activityButton->setMinimumSize(150, 64);
    // A look to start with; updateActivityState() dresses the button again once it sees an
    // activity other than the remembered one.
    ActivityButtonSkins::dress(m_activityButton, SD::ACTIVITY_HOME, ActivityButtonSkins::Place::HomeScreen);
    connect(m_activityButton, &QAbstractButton::clicked, this, [this] { activityClickHandler(); });

    // The hold button and the hold label share one parent, so that setZipwellOccupancyOverride()
    // can switch off the mouse for both with a single attribute.
    m_holdGroupInternal = new QWidget(area);
    m_holdGroupInternal->setObjectName(QStringLiteral("holdGroupInternal"));
    auto *holdLayout = new QVBoxLayout(m_holdGroupInternal);
    holdLayout->setContentsMargins(0, 0, 0, 0);
    m_holdButton = new QPushButton(m_holdGroupInternal);
    m_holdButton->setObjectName(QStringLiteral("holdButton"));
    m_holdButton->setProperty("stopsTap", true);
    m_holdButton->setMinimumSize(150, 64);
    m_holdLabel = new QLabel(m_holdGroupInternal);
    m_holdLabel->setObjectName(QStringLiteral("holdLabel"));
    m_holdLabel->setTextFormat(Qt::PlainText);
    m_holdLabel->setAlignment(Qt::AlignCenter);
    m_holdLabel->setMinimumHeight(64);
    StyleSheet::setStyleName(m_holdLabel, QStringLiteral("mediumLabel"));
    holdLayout->addWidget(m_holdButton);
    holdLayout->addWidget(m_holdLabel);
    // The button and the label are alternatives: updateHoldState() shows the one that fits the
    // zone's hold.
    m_holdLabel->hide();
    connect(m_holdButton, &QAbstractButton::clicked, this, [this] { holdClickHandler(); });

    // The cast is unchecked, so the view must have given this area a QVBoxLayout. addStretch() is
    // a member of the box layout, not of QLayout.
    auto *column = static_cast<QVBoxLayout *>(area->layout());
    column->setSpacing(14);
    // Equal stretches above and below keep the two controls in the middle of the column.
    column->addStretch();
    column->addWidget(m_activityButton);
    column->addWidget(m_holdGroupInternal);
    column->addStretch();

    m_allZonesLabel = new QLabel(Texts::content(QStringLiteral("allZonesHold")),
                                 m_home->area(HomeView::Area::AllZonesLabel));
    m_allZonesLabel->setObjectName(QStringLiteral("allZonesLabel"));
    m_allZonesLabel->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(m_allZonesLabel, QStringLiteral("homeAllZonesLabel"));
    m_allZonesLabel->hide();
    m_home->area(HomeView::Area::AllZonesLabel)->layout()->addWidget(m_allZonesLabel);

    // The activity pop-up with the all-zones pop-up beside it, in one frame that covers the set
    // points whole. Their backgrounds let taps through (they close the pop-up); the choices keep
    // theirs.
    m_activityOverlay = popupFrame(QStringLiteral("activityOverlay"), m_home, false);
    auto *overlayRow = new QHBoxLayout(m_activityOverlay);
    overlayRow->setContentsMargins(0, 0, 0, 0);
    overlayRow->setSpacing(0);
    m_activityPopup = new QFrame(m_activityOverlay);
    m_activityPopup->setObjectName(QStringLiteral("activityPopup"));
    auto *activityGrid = new QGridLayout(m_activityPopup);
    activityGrid->setContentsMargins(14, 12, 14, 14);
    activityGrid->setSpacing(10);
    activityGrid->addWidget(titleLabel(Texts::content(QStringLiteral("changeActivity")), m_activityPopup), 0,
                            0, 1, 2);
    const QStringList activities = {SD::ACTIVITY_HOME, SD::ACTIVITY_AWAY, SD::ACTIVITY_SLEEP,
                                    SD::ACTIVITY_WAKE};
    for (int i = 0; i < activities.size(); ++i) {
        const QString &activity = activities.at(i);
        auto *button = new SkinnableButton(m_activityPopup);
        button->setObjectName(QStringLiteral("changeActivity_") + activity);
        button->setProperty("stopsTap", true);
        button->setMinimumSize(130, 56);
        ActivityButtonSkins::dress(button, activity, ActivityButtonSkins::Place::HomeScreen);
        button->setText(HomeHolds::activityLabel(activity));
        // The activity is captured by value. The reference points into a list local to this
        // constructor, which is gone by the time the button is tapped.
        connect(button, &QAbstractButton::clicked, this,
                [this, activity] { activityChangeClickHandler(activity); });
        // Row 0 holds the title across both columns, so the choices start in row 1. Home (i = 0)
        // lands in row 1, column 0, away in row 1, column 1, sleep in row 2, column 0 and wake in
        // row 2, column 1.
        activityGrid->addWidget(button, 1 + i / 2, i % 2);
        m_changeActivityButtons.insert(activity, button);
    }
    m_allZonesSeparator = new QFrame(m_activityOverlay);
    m_allZonesSeparator->setObjectName(QStringLiteral("allZonesSeparator"));
    m_allZonesSeparator->setFixedWidth(1);
    StyleSheet::setStyleName(m_allZonesSeparator, QStringLiteral("homeSeparator"));
    m_allZonesActivityPopup = new QFrame(m_activityOverlay);
    m_allZonesActivityPopup->setObjectName(QStringLiteral("allZonesActivityPopup"));
    auto *allZonesColumn = new QVBoxLayout(m_allZonesActivityPopup);
    allZonesColumn->setContentsMargins(14, 12, 14, 14);
    allZonesColumn->setSpacing(10);
    allZonesColumn->addWidget(
        titleLabel(Texts::content(QStringLiteral("allZones")), m_allZonesActivityPopup));
    // For all zones together only away and home are offered. These buttons have their own handler,
    // since the choice reaches beyond the selected zone.
    for (const QString &activity : {SD::ACTIVITY_AWAY, SD::ACTIVITY_HOME}) {
        auto *button = new SkinnableButton(m_allZonesActivityPopup);
        button->setObjectName(QStringLiteral("changeAllZonesActivity_") + activity);
        button->setProperty("stopsTap", true);
        button->setMinimumSize(130, 56);
        ActivityButtonSkins::dress(button, activity, ActivityButtonSkins::Place::HomeScreen);
        button->setText(HomeHolds::activityLabel(activity));
        connect(button, &QAbstractButton::clicked, this,
                [this, activity] { allZonesActivityChangeClickHandler(activity); });
        allZonesColumn->addWidget(button);
        m_changeAllZonesActivityButtons.insert(activity, button);
    }
    // Centring leaves each pop-up at its own height, while the separator, added without an
    // alignment, runs the full height of the overlay.
    overlayRow->addWidget(m_activityPopup, 0, Qt::AlignVCenter);
    overlayRow->addWidget(m_allZonesSeparator);
    overlayRow->addWidget(m_allZonesActivityPopup, 0, Qt::AlignVCenter);
    m_home->addOverlay(HomeView::STATE_ACTIVITY, m_activityOverlay);
    // The overlay stands to the left of the hold column but is centred on the set points, because
    // those are what it has to cover.
    auto *activityAnchor = new OverlayAnchor(m_activityOverlay, area, OverlayAnchor::LeftOf);
    activityAnchor->setCentredOn(m_home->area(HomeView::Area::SetPoints));

    // The hold pop-up.
    m_holdPopup = popupFrame(QStringLiteral("holdPopup"), m_home, true);
    auto *holdColumn = new QVBoxLayout(m_holdPopup);
    holdColumn->setContentsMargins(14, 12, 14, 14);
    holdColumn->setSpacing(10);
    holdColumn->addWidget(titleLabel(Texts::content(QStringLiteral("hold")), m_holdPopup));
    m_holdScheduleButton = choiceButton(QStringLiteral("holdScheduleButton"),
                                        Texts::content(QStringLiteral("perschedule")), m_holdPopup);
    m_holdPermanentButton = choiceButton(QStringLiteral("holdPermanentButton"),
                                         Texts::content(QStringLiteral("holdPermanent")), m_holdPopup);
    m_holdUntilButton = choiceButton(QStringLiteral("holdUntilButton"),
                                     Texts::content(QStringLiteral("holdUntilButton")), m_holdPopup);
    // Pairs each button with its choice, so that adding it to the layout and connecting it happen
    // in one loop.
    const std::pair<QPushButton *, HomeHolds::HoldChoice> holdChoices[] = {
        {m_holdScheduleButton, HomeHolds::HoldChoice::Schedule},
        {m_holdPermanentButton, HomeHolds::HoldChoice::Permanent},
        {m_holdUntilButton, HomeHolds::HoldChoice::Until}};
    for (const auto &[button, choice] : holdChoices) {
        holdColumn->addWidget(button);
        // A plain copy for the lambda to capture: before C++20 a structured binding cannot be
        // captured.
        const HomeHolds::HoldChoice c = choice;
        // The choice travels as an int and is cast back in the handler, so the number must come
        // from a HoldChoice.
        connect(button, &QAbstractButton::clicked, this, [this, c] { holdChangeClickHandler(int(c)); });
    }
    m_home->addOverlay(HomeView::STATE_HOLD, m_holdPopup);
    besideTheSetPoints(m_holdPopup);

    // The vacation-hold pop-up.
    m_holdVacationPopup = popupFrame(QStringLiteral("holdVacationPopup"), m_home, true);
    auto *vacationColumn = new QVBoxLayout(m_holdVacationPopup);
    vacationColumn->setContentsMargins(14, 12, 14, 14);
    vacationColumn->setSpacing(10);
    vacationColumn->addWidget(
        titleLabel(Texts::content(QStringLiteral("activities.vacation")), m_holdVacationPopup));
    m_holdVacationButton =
        choiceButton(QStringLiteral("holdVacationButton"), Texts::content(QStringLiteral("holdVacationBack")),
                     m_holdVacationPopup);
    m_holdVacationUntilButton =
        choiceButton(QStringLiteral("holdVacationUntilButton"),
                     Texts::content(QStringLiteral("holdUntilButton")), m_holdVacationPopup);
    vacationColumn->addWidget(m_holdVacationButton);
    vacationColumn->addWidget(m_holdVacationUntilButton);
    // Both vacation choices share one handler; the flag says whether an end time is to be picked
    // next.
    connect(m_holdVacationButton, &QAbstractButton::clicked, this,
            [this] { holdVacationChangeHandler(false); });
    connect(m_holdVacationUntilButton, &QAbstractButton::clicked, this,
            [this] { holdVacationChangeHandler(true); });
    m_home->addOverlay(HomeView::STATE_HOLD_VACATION, m_holdVacationPopup);
    besideTheSetPoints(m_holdVacationPopup);

    // The hold-until pop-up: the end time in quarter hours.
    m_holdUntilPopup = popupFrame(QStringLiteral("holdUntilPopup"), m_home, true);
    // Replaces the general frame style that popupFrame() has just set.
    StyleSheet::setStyleName(m_holdUntilPopup, QStringLiteral("holdUntilPopupFrame"));
    auto *untilColumn = new QVBoxLayout(m_holdUntilPopup);
    untilColumn->setContentsMargins(16, 12, 16, 16);
    untilColumn->setSpacing(10);
    auto *untilTitle = new QLabel(Texts::content(QStringLiteral("holdUntilTitle")), m_holdUntilPopup);
    untilTitle->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(untilTitle, QStringLiteral("holdUntilTitle"));
    untilColumn->addWidget(untilTitle);
    auto *stepRow = new QHBoxLayout;
    stepRow->setSpacing(10);
    m_holdUntilDownButton =
        choiceButton(QStringLiteral("holdUntilDownButton"), QStringLiteral("−"), m_holdUntilPopup);
    m_holdUntilUpButton =
        choiceButton(QStringLiteral("holdUntilUpButton"), QStringLiteral("+"), m_holdUntilPopup);
    for (QPushButton *button : {m_holdUntilDownButton, m_holdUntilUpButton}) {
        // The fixed size overrides the minimum height from choiceButton() and makes the two step
        // buttons square.
        button->setFixedSize(56, 56);
        StyleSheet::setStyleName(button, QStringLiteral("holdUntilStepButton"));
    }
    auto *timeColumn = new QVBoxLayout;
    timeColumn->setSpacing(0);
    m_holdUntilTimeLabel = new QLabel(m_holdUntilPopup);
    m_holdUntilTimeLabel->setObjectName(QStringLiteral("holdUntilTimeLabel"));
    m_holdUntilDayLabel = new QLabel(m_holdUntilPopup);
    m_holdUntilDayLabel->setObjectName(QStringLiteral("holdUntilDayLabel"));
    for (QLabel *label : {m_holdUntilTimeLabel, m_holdUntilDayLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(150);
        timeColumn->addWidget(label);
    }
    StyleSheet::setStyleName(m_holdUntilDayLabel, QStringLiteral("blackLabel"));
    stepRow->addWidget(m_holdUntilDownButton);
    // The stretch gives the spare width to the time, so the step buttons stay at the outer edges.
    stepRow->addLayout(timeColumn, 1);
    stepRow->addWidget(m_holdUntilUpButton);
    untilColumn->addLayout(stepRow);
    m_holdUntilDoneButton = choiceButton(QStringLiteral("holdUntilDoneButton"),
                                         Texts::content(QStringLiteral("done")), m_holdUntilPopup);
    StyleSheet::setStyleName(m_holdUntilDoneButton, QStringLiteral("holdUntilDoneButton"));
    untilColumn->addWidget(m_holdUntilDoneButton);
    // Up and down move only the time held in this panel and its label. The data takes the new end
    // when Done is tapped.
    connect(m_holdUntilUpButton, &QAbstractButton::clicked, this, [this] { holdUntilUpClickHandler(); });
    connect(m_holdUntilDownButton, &QAbstractButton::clicked, this, [this] { holdUntilDownClickHandler(); });
    connect(m_holdUntilDoneButton, &QAbstractButton::clicked, this, [this] { holdUntilDoneClickHandler(); });
    m_home->addOverlay(HomeView::STATE_HOLD_UNTIL, m_holdUntilPopup);
    besideTheSetPoints(m_holdUntilPopup);

    // Each step is registered under a name and reads the current model data when it runs, so none
    // of them depends on values from the time of construction.
    m_home->setRefreshStep(QStringLiteral("updateActivityState"), [this] { updateActivityState(); });
    m_home->setRefreshStep(QStringLiteral("updateActivityPopoverState"),
                           [this] { updateActivityPopoverState(); });
    m_home->setRefreshStep(QStringLiteral("updateHoldState"), [this] { updateHoldState(); });
    m_home->setRefreshStep(QStringLiteral("updateHoldPopup"), [this] { updateHoldPopup(); });
    m_home->setRefreshStep(QStringLiteral("updateHoldLabels"), [this] { updateHoldLabels(); });
    m_home->setRefreshStep(QStringLiteral("updateHoldUntilTime"), [this] { updateHoldUntilTime(); });
    m_home->setRefreshStep(QStringLiteral("takeWallControlLocalTime"), [this] {
        // Without status data the stored time is cleared, so a time from an earlier status does
        // not live on.
        const auto status = Model::systemStatusData();
        m_wallControlLocalTime = status ? status->localTime() : std::nullopt;
    });
}

// Shared by the three hold pop-ups. The activity button must exist before this is called, because
// it is passed on as the widget to keep clear.
void HomeHoldsPanel::besideTheSetPoints(QWidget *popup)
{
    // The hold pop-ups open in the hold column beside the set points and under the activity
    // button, so that a value just changed and the activity just chosen stay in sight.
    auto *anchor = new OverlayAnchor(popup, m_home->area(HomeView::Area::SetPoints), OverlayAnchor::RightOf);
    anchor->setKeepClear({m_activityButton});
}

// ---- Display ----

void HomeHoldsPanel::updateActivityState()
{
    // The activity comes from the status cache entry of the selected zone, so the button follows a
    // change of zone as well as a change of activity.
    const QString activity = Model::statusCache().getStatus(Model::zoneIndex()).currentActivity;
    // A new look only for another activity.
    if (m_activityButtonActivity != activity) {
        m_activityButtonActivity = activity;
        ActivityButtonSkins::dress(m_activityButton, activity, ActivityButtonSkins::Place::HomeScreen);
    }
    // The text is set at every refresh, outside the check above, which covers just the look.
    m_activityButton->setText(HomeHolds::activityLabel(activity));
    m_allZonesLabel->setVisible(HomeHolds::allZonesLabelVisible());
}

void HomeHoldsPanel::updateActivityPopoverState()
{
    // The visibility is settled before the overlay is measured, since hidden parts add nothing to
    // its size.
    const bool allZones = HomeHolds::allZonesPopupVisible();
    m_allZonesActivityPopup->setVisible(allZones);
    m_allZonesSeparator->setVisible(allZones);
    // At least as large as the set points beside the hold column, so that none of them shows
    // around or under it.
    const QRect setPoints = m_home->area(HomeView::Area::SetPoints)->geometry();
    const QRect hold = m_home->area(HomeView::Area::Hold)->geometry();
    // The width runs from the left edge of the set points to the gap before the hold column. With
    // the set points at x 100 and the column at x 500 it is 400 less GAP. qMax() keeps it from
    // going below zero while the areas have no proper geometry yet. The subtraction relies on both
    // rectangles using the same parent's coordinates.
    m_activityOverlay->setMinimumSize(qMax(0, hold.left() - OverlayAnchor::GAP - setPoints.left()),
                                      setPoints.height());
    m_activityOverlay->adjustSize();
    // The overlay stands left of the column, so its position depends on its width and has to be
    // worked out again after the resize. The anchor is found as a child of the overlay, which
    // saves keeping a pointer to it.
    if (auto *anchor = m_activityOverlay->findChild<OverlayAnchor *>())
        anchor->place();
}

void HomeHoldsPanel::setZipwellOccupancyOverride(const QString &activity)
{
    // Only whether the string is empty matters here; the activity itself is not shown. An empty
    // one ends the override: the label loses its text, gets its usual size back, and the group
    // takes taps again.
    const bool on = !activity.isEmpty();
    m_holdLabel->setText(on ? Texts::content(QStringLiteral("home.occOverride.override")) : QString());
    restyle(m_holdLabel, on ? QStringLiteral("tinyLabel") : QStringLiteral("mediumLabel"));
    // While the override shows, taps on the hold controls go to the screen.
    m_holdGroupInternal->setAttribute(Qt::WA_TransparentForMouseEvents, on);
}

void HomeHoldsPanel::updateHoldState()
{
    // Shows the zone's hold in one of three ways: as an occupancy override, as a button that can
    // be tapped, or as a plain label. HomeHolds::holdDisplay() makes the decision and this method
    // carries it out.
    const int zone = Model::zoneIndex();
    const HomeHolds::HoldDisplay d = HomeHolds::holdDisplay(zone);
    if (d.occupancyOverride) {
        // The label has to be shown explicitly, because the refresh before may have left the
        // button in its place.
        m_holdButton->hide();
        m_holdLabel->show();
        setZipwellOccupancyOverride(d.overrideActivity);
        return;
    }
    // A former override is ended before the early return below. Otherwise the group would stay
    // transparent for the mouse and the hold button could not be tapped.
    setZipwellOccupancyOverride(QString());
    // Here the choice between button and label stays as the last refresh left it.
    if (d.keepVisibility)
        return;
    // Text and style go to the button if it shows and otherwise to the label. If neither shows,
    // the hidden label takes them, which does no harm.
    m_holdButton->setVisible(d.buttonVisible);
    m_holdLabel->setVisible(d.labelVisible);
    if (d.buttonVisible) {
        m_holdButton->setText(d.text);
        restyle(m_holdButton, d.style);
    } else {
        m_holdLabel->setText(d.text);
        restyle(m_holdLabel, d.style);
    }
}

void HomeHoldsPanel::updateHoldPopup()
{
    // A null label means there is no new caption, and the button keeps the one it has.
    const QString label = HomeHolds::holdScheduleLabel();
    if (!label.isNull())
        m_holdScheduleButton->setText(label);
}

void HomeHoldsPanel::updateHoldLabels()
{
    // With a wall control time the day can be named as well, so the day label appears and the time
    // above it is drawn smaller to leave room. Without one the time stands alone in the larger
    // size.
    const bool wallClock = wallControlLocalTime().has_value();
    restyle(m_holdUntilTimeLabel,
            wallClock ? QStringLiteral("blackLabel largeLabel") : QStringLiteral("blackLabel xxLargeLabel"));
    m_holdUntilDayLabel->setVisible(wallClock);
}

void HomeHoldsPanel::updateHoldUntilTime()
{
    // No end time has been chosen yet, or it was reset by another kind of hold, so there is
    // nothing to format.
    if (!m_holdUntilMinutes)
        return;
    m_holdUntilTimeLabel->setText(HoldTimeUtil::formattedTime(*m_holdUntilMinutes));
    // The day is filled in under the same condition that makes its label visible in
    // updateHoldLabels().
    if (wallControlLocalTime())
        m_holdUntilDayLabel->setText(HomeHolds::holdUntilDayLabel(*m_holdUntilMinutes));
}

// ---- Taps ----

void HomeHoldsPanel::activityClickHandler()
{
    // What a tap means depends on the zone's present hold, and HomeHolds::activityTap() decides
    // it. The same button can open the activities, the hold choices or the vacation choices, or
    // end the vacation at once.
    const int zone = Model::zoneIndex();
    switch (HomeHolds::activityTap(zone)) {
    case HomeHolds::ActivityTap::ToggleHold:
        m_home->toggleCurrentState(HomeView::STATE_HOLD);
        break;
    case HomeHolds::ActivityTap::ToggleActivity:
        m_home->toggleCurrentState(HomeView::STATE_ACTIVITY);
        break;
    case HomeHolds::ActivityTap::LeaveVacation:
        // This is the one case that changes data without a further choice. The vacation is left
        // first, and the pop-up then asks how long the new hold is to last.
        m_home->setViewHasChanges(true);
        HomeHolds::leaveVacation(zone);
        showHoldUntilPopup();
        break;
    case HomeHolds::ActivityTap::OpenHoldVacation:
        m_home->setCurrentState(HomeView::STATE_HOLD_VACATION);
        break;
    }
}

void HomeHoldsPanel::holdClickHandler()
{
    // Both pop-ups are toggled, so a second tap on the hold button closes the one it opened.
    switch (HomeHolds::holdTap(Model::zoneIndex())) {
    case HomeHolds::HoldTap::ToggleHold:
        m_home->toggleCurrentState(HomeView::STATE_HOLD);
        break;
    case HomeHolds::HoldTap::OpenHoldVacation:
        m_home->toggleCurrentState(HomeView::STATE_HOLD_VACATION);
        break;
    case HomeHolds::HoldTap::Nothing:
        break;
    }
}

void HomeHoldsPanel::activityChangeClickHandler(const QString &activity)
{
    switch (HomeHolds::chooseActivity(Model::zoneIndex(), activity)) {
    case HomeHolds::Outcome::Unchanged:
        // Choosing the activity that already applies closes the pop-up without marking a change,
        // so this tap alone gives no cause for a post.
        m_home->setActiveState();
        break;
    case HomeHolds::Outcome::Active:
        m_home->setViewHasChanges(true);
        m_home->setActiveState();
        break;
    case HomeHolds::Outcome::HoldUntil:
        // The activity has already been chosen at this point; what remains open is the end of its
        // hold, so the screen goes on to the time instead of back to the active state.
        m_home->setViewHasChanges(true);
        showHoldUntilPopup();
        break;
    }
}

void HomeHoldsPanel::allZonesActivityChangeClickHandler(const QString &activity)
{
    // There is no outcome to tell apart here: this choice always counts as a change and never asks
    // for an end time.
    m_home->setViewHasChanges(true);
    HomeHolds::chooseAllZonesActivity(Model::zoneIndex(), activity);
    m_home->setActiveState();
}

void HomeHoldsPanel::holdChangeClickHandler(int choice)
{
    // The change is marked before the hold is written, whichever of the three choices was tapped.
    m_home->setViewHasChanges(true);
    const HomeHolds::Outcome outcome =
        HomeHolds::chooseHold(Model::zoneIndex(), static_cast<HomeHolds::HoldChoice>(choice));
    if (outcome == HomeHolds::Outcome::HoldUntil) {
        showHoldUntilPopup();
    } else {
        // The other choices have no end time from this pop-up. Dropping the old one stops
        // updateHoldUntilTime() from showing it again.
        m_holdUntilMinutes.reset();
        m_home->setActiveState();
    }
    // The refresh comes after the state change, so it works with both the new hold and the new
    // state.
    m_home->update();
}

void HomeHoldsPanel::holdVacationChangeHandler(bool until)
{
    m_home->setViewHasChanges(true);
    // With until set, the vacation hold may go on to the time pop-up; otherwise the end time is
    // dropped, as in holdChangeClickHandler().
    if (HomeHolds::chooseVacationHold(Model::zoneIndex(), until) == HomeHolds::Outcome::HoldUntil) {
        showHoldUntilPopup();
    } else {
        m_holdUntilMinutes.reset();
        m_home->setActiveState();
    }
    // The hold display is brought up to date at once on either path, also when the time pop-up has
    // just opened.
    updateHoldState();
}

// The common way into the hold-until pop-up for activity, hold and vacation choices. It takes the
// starting time in minutes from HomeHolds::openHoldUntil(), which replaces whatever time was left
// from an earlier visit.
void HomeHoldsPanel::showHoldUntilPopup()
{
    // Without system data the pop-up does not open, and the screen stays in its present state.
    if (!Model::systemData())
        return;
    // The hold is written as the pop-up opens; Done only moves its end.
    m_holdUntilMinutes = HomeHolds::openHoldUntil(Model::zoneIndex()).minutes;
    // The change counts from this moment, even if Done is never tapped, because the hold already
    // exists.
    m_home->setViewHasChanges(true);
    m_home->setCurrentState(HomeView::STATE_HOLD_UNTIL);
}

void HomeHoldsPanel::holdUntilUpClickHandler()
{
    // The direction is a count of steps, 1 forward here and -1 back in the handler below;
    // HoldTimeUtil works out the resulting minutes. Without a time the tap changes nothing.
    if (m_holdUntilMinutes)
        m_holdUntilMinutes = HoldTimeUtil::stepHoldTime(*m_holdUntilMinutes, 1);
    updateHoldUntilTime();
}

void HomeHoldsPanel::holdUntilDownClickHandler()
{
    if (m_holdUntilMinutes)
        m_holdUntilMinutes = HoldTimeUtil::stepHoldTime(*m_holdUntilMinutes, -1);
    updateHoldUntilTime();
}

void HomeHoldsPanel::holdUntilDoneClickHandler()
{
    // The last stepped time is written to the zone selected now. If the time or the system data is
    // missing, nothing is marked or written, and Done just closes the pop-up.
    if (m_holdUntilMinutes && Model::systemData()) {
        m_home->setViewHasChanges(true);
        HomeHolds::holdUntilDone(Model::zoneIndex(), *m_holdUntilMinutes);
    }
    m_home->setActiveState();
}
