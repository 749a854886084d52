/*
 * Builds the common frame of a screen and drives it through its states. setContent() only collects
 * widgets; creationComplete() then lays them out, runs init() and last update(), so a screen has
 * read its data before it fills itself. Model operations go through waitFor(), which remembers one
 * operation id and lets an outcome through only while that id is still awaited and the screen is
 * active. The same id blocks the device back key, and background taps while the state is
 * "loading".
 */
#include "MySolvaneView.h"

#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/ArtButton.h"
#include "components/InfoContainer.h"
#include "data/Model.h"
#include "managers/MySolvanePopupManager.h"
#include "net/MySolvaneCall.h"
#include "skins/InfoButtonSkin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int TOP_BAR_HEIGHT = 60;
constexpr int BUTTON_HEIGHT = 40;
constexpr int BUTTON_MIN_WIDTH = 96;
constexpr int INFO_BUTTON_SIZE = 40;
constexpr int FRAME_PADDING = 12;
constexpr int INFO_MARGIN = 16;

QPushButton *makeTopBarButton(const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    StyleSheet::setStyleName(button, QStringLiteral("topBarButton"));
    button->setMinimumSize(BUTTON_MIN_WIDTH, BUTTON_HEIGHT);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

MySolvaneView::MySolvaneView(QWidget *parent) : NavigatorScreen(parent)
{
    setTitle(QStringLiteral("MySolvaneView"));
    m_states = {STATE_DEFAULT, STATE_INFO, STATE_LOADING};

    // The application's background art shows through the screen.
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("viewFrame"));

    m_topBar = new QWidget(m_frame);
    m_topBar->setObjectName(QStringLiteral("topBar"));
    m_topBar->setFixedHeight(TOP_BAR_HEIGHT);
    m_backButton = makeTopBarButton(QStringLiteral("backButton"), m_topBar);
    m_backButton->setText(Texts::content(QStringLiteral("back")));
    m_doneButton = makeTopBarButton(QStringLiteral("doneButton"), m_topBar);
    m_doneButton->setText(Texts::content(QStringLiteral("done")));
    StyleSheet::setStyleName(m_doneButton, QStringLiteral("topBarDoneButton"));
    m_infoButton = new ArtButton(m_topBar);
    m_infoButton->setObjectName(QStringLiteral("infoButton"));
    InfoButtonSkin::apply(m_infoButton);
    m_infoButton->setFixedSize(INFO_BUTTON_SIZE, INFO_BUTTON_SIZE);
    m_infoButton->setFocusPolicy(Qt::NoFocus);
    // Its tap toggles the help and goes no further.
    m_infoButton->setProperty("stopsTap", true);

    auto *bar = new QHBoxLayout(m_topBar);
    // Margins of 10 above and below leave 40 of the bar's 60, which is the minimum height of its
    // text buttons.
    bar->setContentsMargins(FRAME_PADDING, 10, FRAME_PADDING, 10);
    bar->setSpacing(12);
    bar->addWidget(m_backButton);
    // The stretch keeps the back button at the left and pushes help and done to the right edge.
    bar->addStretch();
    bar->addWidget(m_infoButton);
    bar->addWidget(m_doneButton);

    m_contentContainer = new QWidget(m_frame);
    m_contentContainer->setObjectName(QStringLiteral("contentContainer"));
    auto *contentLayout = new QVBoxLayout(m_contentContainer);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);

    auto *column = new QVBoxLayout(m_frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_topBar);
    column->addWidget(m_contentContainer, 1);

    // A screen that a change of the stack has left takes no more taps.
    connect(m_backButton, &QPushButton::clicked, this, [this] {
        if (isActiveScreen())
            backClickHandler();
    });
    connect(m_infoButton, &QAbstractButton::clicked, this, [this] { toggleCurrentState(STATE_INFO); });
    connect(Model::staticEventDispatcher(), &MySolvaneEventDispatcher::propertyChange, this,
            [this](const QString &name) {
                // Within this class both values are used in layoutFrame() alone, so a new layout
                // is enough for either change.
                if (name == QLatin1String("displaysContentBorder") || name == QLatin1String("bottomSafeArea"))
                    layoutFrame();
            });
    layoutFrame();
}

MySolvaneView::~MySolvaneView() = default;

void MySolvaneView::setContent(const QList<QWidget *> &elements)
{
    m_content = elements;
    // Kept apart from the list, so that an empty list still counts as content and the done button
    // gets its action.
    m_contentSet = true;
    for (QWidget *element : elements) {
        if (element)
            element->setParent(m_contentContainer);
    }
}

void MySolvaneView::addStates(const QStringList &states)
{
    for (const QString &state : states) {
        if (!m_states.contains(state))
            m_states.append(state);
    }
}

void MySolvaneView::popToViewIndex(int n)
{
    // An n equal to or above the stack's length pops nothing: with 3 screens, 3 is ignored and 2
    // goes to the navigator.
    if (navigator() && n < navigator()->length())
        navigator()->popTo(n);
}

ViewData MySolvaneView::createReturnObject()
{
    // An object goes down even when the screen had no data, because an edit screen below takes a
    // null one for a fresh entry (MySolvaneModalView::initRestorePoint()).
    return data() ? data() : std::make_shared<EmptyViewData>();
}

AnalyticsViewData MySolvaneView::getAnalyticsData() const
{
    return AnalyticsViewData(title());
}

void MySolvaneView::createChildren()
{
    if (!m_contentSet)
        return;
    for (QWidget *element : std::as_const(m_content)) {
        if (element)
            m_contentContainer->layout()->addWidget(element);
    }
    connect(m_doneButton, &QPushButton::clicked, this, [this] {
        if (isActiveScreen())
            doneClickHandler();
    });
}

void MySolvaneView::creationComplete()
{
    // These calls are virtual and so cannot be made from the constructor, where a subclass's
    // overrides are not in place yet.
    createChildren();
    init();
    update();
}

void MySolvaneView::setDefaultState()
{
    setCurrentState(STATE_DEFAULT);
}

void MySolvaneView::toggleCurrentState(const QString &state)
{
    setCurrentState(currentState() == state ? STATE_DEFAULT : state);
}

void MySolvaneView::tapHandler(QWidget *target)
{
    clickHandler(target);
}

bool MySolvaneView::isBackground(const QWidget *target) const
{
    if (!target)
        return false;
    if (target == this)
        return true;
    // Plain groups (the frame, the top bar, the containers of the content) are the look, not controls.
    const QMetaObject *meta = target->metaObject();
    // The exact class is compared, not the inheritance: a QLabel is a QFrame too, but counts as a
    // control here. A QWidget subclass without Q_OBJECT shares QWidget's meta-object and therefore
    // counts as background.
    return meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject;
}

void MySolvaneView::clickHandler(QWidget *target)
{
    if (!isBackground(target))
        return;
    // The busy state stays while this screen waits for its operation.
    if (currentState() == STATE_LOADING && isWaiting())
        return;
    // From "info" this closes the help. It also ends a "loading" that was set without waitFor(),
    // which is why MySolvaneModalView guards its wait for the record in its own override.
    setDefaultState();
}

void MySolvaneView::backClickHandler()
{
    if (navigator())
        navigator()->popView();
}

void MySolvaneView::doneClickHandler()
{
    if (!navigator())
        return;
    if (data() && data()->avoidPopToFirst())
        navigator()->popView();
    else
        navigator()->popToFirstView();
}

void MySolvaneView::init()
{
    initData();
    if (m_helpID.isEmpty())
        m_infoButton->hide();
}

void MySolvaneView::initData()
{
    // This only sets the flag: data without changes does not clear edits that are already noted.
    if (data() && data()->viewHasChanges())
        setViewHasChanges(true);
}

ViewData MySolvaneView::getReturnedObject() const
{
    // Nothing returned and a returned null both become null here; code that must tell them apart
    // asks returnedObject().
    return returnedObject().value_or(nullptr);
}

void MySolvaneView::applyState(const QString &state)
{
    const bool loading = state == STATE_LOADING;
    setBusyIndicatorShown(loading);
    // Each state but "loading" enables all four again, even a button the screen had disabled
    // itself. Such a screen must disable it after calling this base version.
    m_contentContainer->setEnabled(!loading);
    m_infoButton->setEnabled(!loading);
    m_backButton->setEnabled(!loading);
    m_doneButton->setEnabled(!loading);

    if (state == STATE_INFO) {
        showHelp();
    } else if (m_infoPopup) {
        m_infoPopup->hide();
    }
}

void MySolvaneView::showHelp()
{
    if (!m_infoPopup) {
        m_infoPopup = new InfoContainer(this);
        m_infoPopup->setObjectName(QStringLiteral("infoPopup"));
        // The text is looked up once per screen.
        if (!m_helpID.isEmpty()) {
            const QString text = Texts::help(m_helpID);
            if (!text.isEmpty())
                m_infoPopup->setContent(text);
        }
    }
    // Earlier layouts skipped the pop-up while it did not exist, so it gets its place now, before
    // it is shown.
    layoutFrame();
    m_infoPopup->show();
    m_infoPopup->raise();
}

void MySolvaneView::resizeEvent(QResizeEvent *event)
{
    NavigatorScreen::resizeEvent(event);
    layoutFrame();
}

void MySolvaneView::layoutFrame()
{
    // The frame is capped and centred: if the limit were 1000, a screen 1200 wide would put it at
    // x = (1200 - 1000) / 2 = 100.
    const int w = std::min(width(), Model::MAX_CONTENT_WIDTH);
    const int h = std::min(height(), Model::MAX_CONTENT_HEIGHT);
    const QRect box((width() - w) / 2, (height() - h) / 2, w, h);
    m_frame->setGeometry(box);
    const bool border = Model::displaysContentBorder();
    // This runs on every resize, so the style name is set only when it differs.
    if (StyleSheet::styleName(m_frame) != (border ? QStringLiteral("contentBorder") : QString()))
        StyleSheet::setStyleName(m_frame, border ? QStringLiteral("contentBorder") : QString());
    m_contentContainer->layout()->setContentsMargins(FRAME_PADDING, 0, FRAME_PADDING,
                                                     Model::bottomSafeArea());

    if (m_infoPopup) {
        // In a box of 800 by 600 at the origin the pop-up gets at most 768 by 524. A hint of 400
        // by 300 fits and lands at x = 200 and y = 60 + (540 - 300) / 2 = 180, centred below the
        // top bar.
        const QSize hint = m_infoPopup->sizeHint();
        const QSize size(std::min(hint.width(), box.width() - 2 * INFO_MARGIN),
                         std::min(hint.height(), box.height() - TOP_BAR_HEIGHT - INFO_MARGIN));
        m_infoPopup->setGeometry(box.x() + (box.width() - size.width()) / 2,
                                 box.y() + TOP_BAR_HEIGHT +
                                     (box.height() - TOP_BAR_HEIGHT - size.height()) / 2,
                                 size.width(), size.height());
    }
}

bool MySolvaneView::waitFor(OperationId operation, OutcomeHandler onComplete, OutcomeHandler onError)
{
    // Id 0 stands for no wait, so it cannot be waited for. On false neither handler will run.
    if (isWaiting() || operation == 0)
        return false;
    // The id and the state are set before listening, because the outcome can arrive inside
    // listenOnce(). Set afterwards, they would leave the screen waiting for an operation that is
    // over.
    m_waitOperation = operation;
    setCurrentState(STATE_LOADING);
    // An operation that has ended already is handled now, before this returns.
    Model::instance()->listenOnce(
        operation, {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR, MySolvaneEvent::LOCATION_ERROR}, this,
        [this, operation, onComplete = std::move(onComplete),
         onError = std::move(onError)](const MySolvaneEvent &event) {
            if (m_waitOperation != operation)
                return; // no longer waited for
            // Cleared before the handler runs, so that the handler can start a wait of its own.
            m_waitOperation = 0;
            // Replaced on the stack meanwhile (a sign-out, a failed session check): not this
            // screen's business any more.
            if (!isActiveScreen())
                return;
            // The state goes back before the handler too; the other way round, this would wipe out
            // the "loading" of a wait begun in the handler.
            setDefaultState();
            const OutcomeHandler &handler = event.type == MySolvaneEvent::COMPLETE ? onComplete : onError;
            if (handler)
                handler(event);
        });
    // True means that the wait was accepted, not that it still goes on: the outcome may have been
    // handled already.
    return true;
}

void MySolvaneView::stopWaiting()
{
    // The one-shot listener finds no wait of its own when the outcome comes.
    m_waitOperation = 0;
}

void MySolvaneView::syncSystemData(bool handOver)
{
    // Asking again while this screen waits starts nothing; edits handed over go with a later post.
    if (isWaiting()) {
        if (handOver)
            Model::setSystemHasChanges(true);
        return;
    }
    // Model::syncData() runs while the arguments are evaluated, before waitFor() could refuse. The
    // check above is therefore what keeps a second synchronisation from starting.
    waitFor(
        Model::syncData(handOver),
        [this](const MySolvaneEvent &event) { syncSystemDataCompleteHandler(event); },
        [this](const MySolvaneEvent &event) { syncSystemDataErrorHandler(event); });
}

void MySolvaneView::removeSyncDataHandlers()
{
    // The operation itself is not cancelled; only this screen's reaction to it is dropped.
    stopWaiting();
}

void MySolvaneView::syncSystemDataCompleteHandler(const MySolvaneEvent &event)
{
    syncDidComplete(event);
}

void MySolvaneView::syncSystemDataErrorHandler(const MySolvaneEvent &event)
{
    syncDidError(event);
}

void MySolvaneView::syncDidError(const MySolvaneEvent &event)
{
    // With HTTP status 503 the message ends in " (Code: 9x503)".
    showErrorPopup(event, QStringLiteral(" (Code: 9x{0})"));
}

void MySolvaneView::showErrorPopup(const MySolvaneEvent &event, const QString &siteCode)
{
    // The status is read now and captured as a number, so the callback does not depend on how long
    // the event and its call live.
    const int status = event.call ? event.call->HTTPStatus() : 0;
    auto *alert = new AlertPopupContainer;
    MySolvanePopupManager::openPopup(alert, popupOwner(), true, [alert, status, siteCode] {
        alert->setMessage(Texts::content(QStringLiteral("error2")) +
                          Texts::format(siteCode, {QString::number(status)}));
        alert->setCloseLabel(Texts::content(QStringLiteral("ok")));
    });
}

// Final, so that no screen can get round the check for a wait; screens override
// backKeyPressedHandler() instead.
bool MySolvaneView::backKeyPressed()
{
    // While the screen waits for its operation the key does nothing.
    if (isWaiting())
        return true;
    return backKeyPressedHandler();
}
