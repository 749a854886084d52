// The home screen's utility-event alert: the idle button, the control screen's label, the pop-up
// that explains the event, and the override that is posted at once.
#include "HomeUtilityEventAlert.h"

#include "HomeView.h"
#include "views/home/HomeStatusPanel.h"

#include "components/Alert.h"
#include "components/AlertPopupContainer.h"
#include "components/OverlayAnchor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneUtilityEventsData.h"
#include "net/MySolvaneCall.h"
#include "skins/PillGreenSkin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/home/HomeUtilityEvent.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the button, label and pop-up once and leaves it to the refresh steps registered at the
// end to fill or show them. HomeView must already have its areas, each with a layout, and its
// status panel, because the constructor uses them at once.
HomeUtilityEventAlert::HomeUtilityEventAlert(HomeView *home) : QObject(home), m_home(home)
{
    m_utilityEventButton =
        new SkinnableButton(new PillGreenSkin, m_home->area(HomeView::Area::UtilityEventButton));
    m_utilityEventButton->setObjectName(QStringLiteral("utilityEventButton"));
    m_utilityEventButton->setText(Texts::content(QStringLiteral("home.utilityEvent.button")));
    m_utilityEventButton->setMinimumSize(200, 44);
    m_utilityEventButton->setMaximumWidth(380);
    // Hidden until updateUtilityEvent finds an event to signal. HomeView shows the surrounding
    // area in the idle state only, so the button is seen when both the area and the button are
    // visible.
    m_utilityEventButton->hide();
    m_home->area(HomeView::Area::UtilityEventButton)->layout()->addWidget(m_utilityEventButton);
    m_home->area(HomeView::Area::UtilityEventButton)
        ->layout()
        ->setAlignment(m_utilityEventButton, Qt::AlignLeft);
    connect(m_utilityEventButton, &QAbstractButton::clicked, this,
            &HomeUtilityEventAlert::utilityClickHandler);

    m_utilityEventLabel = new QLabel(Texts::content(QStringLiteral("home.utilityEvent.label")),
                                     m_home->area(HomeView::Area::UtilityEventLabel));
    m_utilityEventLabel->setObjectName(QStringLiteral("utilityEventLabel"));
    m_utilityEventLabel->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(m_utilityEventLabel, QStringLiteral("utilityEventLabel"));
    // The same two conditions hold for the label: its area belongs to the control layout, and
    // updateUtilityEventLabel decides on the label itself.
    m_utilityEventLabel->hide();
    m_home->area(HomeView::Area::UtilityEventLabel)->layout()->addWidget(m_utilityEventLabel);

    // The pop-up: a tap anywhere in it but on Override counts as Accept.
    m_utilityEventPopup = new QFrame(m_home);
    m_utilityEventPopup->setObjectName(QStringLiteral("utilityEventPopup"));
    StyleSheet::setStyleName(m_utilityEventPopup, QStringLiteral("popupFrame"));
    // Only the width is fixed. The height follows from the wrapped message when
    // updateUtilityEventPopup calls adjustSize.
    m_utilityEventPopup->setFixedWidth(460);
    auto *layout = new QVBoxLayout(m_utilityEventPopup);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setSpacing(12);
    m_utilityTitleLabel = new QLabel(m_utilityEventPopup);
    m_utilityTitleLabel->setObjectName(QStringLiteral("utilityTitleLabel"));
    m_utilityTitleLabel->setTextFormat(Qt::PlainText);
    StyleSheet::setStyleName(m_utilityTitleLabel, QStringLiteral("utilityTitle"));
    m_utilityTextArea = new QLabel(m_utilityEventPopup);
    m_utilityTextArea->setObjectName(QStringLiteral("utilityTextArea"));
    // Plain text keeps a "<" in the message a visible character; by default QLabel could take it
    // for markup.
    m_utilityTextArea->setTextFormat(Qt::PlainText);
    m_utilityTextArea->setWordWrap(true);
    StyleSheet::setStyleName(m_utilityTextArea, QStringLiteral("utilityText"));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    m_overrideButton =
        new QPushButton(Texts::content(QStringLiteral("utilityEvent.popup.override")), m_utilityEventPopup);
    m_overrideButton->setObjectName(QStringLiteral("overrideButton"));
    // Accept needs no such mark, because its click and a tap on the screen both end in
    // setActiveState.
    m_overrideButton->setProperty("stopsTap", true);
    StyleSheet::setStyleName(m_overrideButton, QStringLiteral("secondaryPopupButton"));
    m_acceptButton =
        new QPushButton(Texts::content(QStringLiteral("utilityEvent.popup.accept")), m_utilityEventPopup);
    m_acceptButton->setObjectName(QStringLiteral("acceptButton"));
    StyleSheet::setStyleName(m_acceptButton, QStringLiteral("popupButton"));
    buttons->addStretch();
    buttons->addWidget(m_overrideButton);
    buttons->addWidget(m_acceptButton);
    layout->addWidget(m_utilityTitleLabel);
    layout->addWidget(m_utilityTextArea);
    layout->addLayout(buttons);
    connect(m_acceptButton, &QPushButton::clicked, this, [this] { m_home->setActiveState(); });
    connect(m_overrideButton, &QPushButton::clicked, this, &HomeUtilityEventAlert::overrideClickHandler);
    // Ties the pop-up to one state. It is hidden now unless that state is current, and applyState
    // shows and raises it when the state is entered.
    m_home->addOverlay(HomeView::STATE_UTILITY_EVENT, m_utilityEventPopup);
    // Centred, but clear of the offline banner: laid over it, the banner's ends would show beside it.
    auto *anchor = new OverlayAnchor(m_utilityEventPopup, nullptr, OverlayAnchor::Centered);
    // HomeView creates its status panel before this object; in the opposite order the pop-up would
    // not be kept clear of the banner.
    if (HomeStatusPanel *status = m_home->status())
        anchor->setKeepClear({status->disconnectedAlert()});

    // The names must match those in HomeView::refreshSteps, or the step is not run by a state
    // change. The button step belongs to the default state, the label step to the active and
    // location states, and the pop-up step to the utility event state.
    m_home->setRefreshStep(QStringLiteral("updateUtilityEvent"), [this] { updateUtilityEvent(); });
    m_home->setRefreshStep(QStringLiteral("updateUtilityEventLabel"), [this] { updateUtilityEventLabel(); });
    m_home->setRefreshStep(QStringLiteral("updateUtilityEventPopup"), [this] { updateUtilityEventPopup(); });
}

void HomeUtilityEventAlert::updateUtilityEvent()
{
    m_utilityEventButton->setVisible(HomeUtilityEvent::isButtonShown());
}

// Also runs after an override: going from loading to active refreshes the screen, so the label is
// judged again from the model's records.
void HomeUtilityEventAlert::updateUtilityEventLabel()
{
    m_utilityEventLabel->setVisible(HomeUtilityEvent::isInForce());
}

void HomeUtilityEventAlert::updateUtilityEventPopup()
{
    m_utilityTitleLabel->setText(HomeUtilityEvent::title());
    m_utilityTextArea->setText(HomeUtilityEvent::message());
    // A "message" event cannot be overridden, so Accept then stands alone in the row.
    m_overrideButton->setVisible(HomeUtilityEvent::canOverride());
    // Comes last because the title, the message and the presence of Override all affect the
    // height.
    m_utilityEventPopup->adjustSize();
}

void HomeUtilityEventAlert::utilityClickHandler()
{
    // Entering the state raises the pop-up and runs updateUtilityEventPopup, so the texts are read
    // afresh at each opening.
    m_home->setCurrentState(HomeView::STATE_UTILITY_EVENT);
}

// Marks the event as overridden in the model, posts it and waits in the loading state for one of
// the two outcomes.
void HomeUtilityEventAlert::overrideClickHandler()
{
    const auto events = Model::systemUtilityEventsData();
    // Does nothing once the screen is given up, without an events record to change, or while
    // another operation has the screen in the loading state.
    if (m_home->isDestroyed() || !events || m_home->currentState() == HomeView::STATE_LOADING)
        return;
    // Switching first hides the pop-up and makes a second press stop at the check above, so one
    // override is posted at a time.
    m_home->setCurrentState(HomeView::STATE_LOADING);
    events->setStatus(MySolvaneUtilityEventsData::UTILITY_STATUS_OVERRIDDEN);
    Model::setSystemUtilityEventsHasChanges(true);
    // The status and the change mark are both set by now, so the sync starts with the override in
    // the record.
    const OperationId operation = Model::syncUtilityEventsData();
    Model::instance()->listenOnce(operation, {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR}, this,
                                  [this](const MySolvaneEvent &event) {
                                      if (event.type == MySolvaneEvent::COMPLETE)
                                          syncUtilityEventsDataCompleteHandler();
                                      else
                                          syncUtilityEventsDataErrorHandler(event);
                                  });
}

void HomeUtilityEventAlert::syncUtilityEventsDataCompleteHandler()
{
    // Restarts the idle timer as well, so the user gets a full period on the control screen after
    // the wait.
    m_home->setActiveState();
}

void HomeUtilityEventAlert::syncUtilityEventsDataErrorHandler(const MySolvaneEvent &event)
{
    // Leaves the loading state before the alert is shown, so the controls are enabled again
    // whatever the error was.
    m_home->setActiveState();
    // An event without a call gives 0. HTTP status 500 reads "(Code: 3x500)" here, while
    // HomeView's own sync errors use the prefix "0x", which tells the two apart.
    const int status = event.call ? event.call->HTTPStatus() : 0;
    AlertPopupContainer::show(m_home->popupOwner(), Texts::format(Texts::content(QStringLiteral("error2")) +
                                                                      QStringLiteral(" (Code: 3x{0})"),
                                                                  {QString::number(status)}));
}
