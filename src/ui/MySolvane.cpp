#include "MySolvane.h"

#include "DeviceInfo.h"
#include "IRefreshableView.h"
#include "MySolvaneScreens.h"
#include "NavigatorScreen.h"
#include "StartupPreload.h"
#include "ViewNavigator.h"
#include "analytics/AnalyticsTracker.h"
#include "data/Model.h"
#include "net/MySolvaneSession.h"
#include "skins/MySolvaneViewNavigatorApplicationSkin.h"
#include "skins/StyleSheet.h"
#include "views/MySolvaneModalView.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <utility>

namespace {
QPointer<MySolvane> g_instance;

constexpr int SAFE_AREA_LONG = 2436;
constexpr int SAFE_AREA_SHORT = 1125;
constexpr int SAFE_AREA_BOTTOM = 24;
} // namespace

MySolvane *MySolvane::instance()
{
    return g_instance;
}

MySolvane::MySolvane(QWidget *parent) : QWidget(parent)
{
    construct();
}

MySolvane::MySolvane(int authoringDensity, const QString &extraStyleSheet, QWidget *parent)
    : QWidget(parent), m_authoringDensity(authoringDensity), m_extraStyleSheet(extraStyleSheet)
{
    construct();
}

MySolvane::~MySolvane()
{
    stopRefreshListening();
}

void MySolvane::construct()
{
    g_instance = this;
    setWindowTitle(TITLE);
    setObjectName(QStringLiteral("application"));
    // The window keeps its size when a soft keyboard opens; black behind the art.
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    resize(Model::MAX_CONTENT_WIDTH, Model::MAX_CONTENT_HEIGHT);

    m_skin = new MySolvaneViewNavigatorApplicationSkin(this);
    preinitializeHandler();
    creationCompleteHandler();
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &MySolvane::applicationStateHandler);
}

ViewNavigator *MySolvane::navigator() const
{
    return m_skin->navigator();
}

void MySolvane::preinitializeHandler()
{
    init();
}

void MySolvane::creationCompleteHandler()
{
    AnalyticsTracker::init(navigator());
    m_skin->setCurrentState(isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled"));
}

void MySolvane::init()
{
    {
        // What the first screen needs loads while the model waits for the keychain.
        const StartupPreload preload;
        Model::init();
    }
    // Texts follow Model::localeChain(), which init() has set. The first screen's part of the
    // sheet goes first; the rest waits for its paint.
    StyleSheet::applyFirstScreenToApplication(m_extraStyleSheet);
    connect(navigator(), &ViewNavigator::viewAboutToBeMade, this, [this] {
        if (std::exchange(m_firstViewMade, true))
            applyWholeStyleSheet();
    });
    if (const ScreenFactory first = MySolvaneScreens::factory(MySolvaneScreens::FIRST_SCREEN))
        navigator()->setFirstView(first);
}

void MySolvane::updateIsTablet()
{
    Model::setIsTablet(width() >= Model::MIN_TABLET_WIDTH_HEIGHT &&
                       height() >= Model::MIN_TABLET_WIDTH_HEIGHT);
}

void MySolvane::updateDisplaysContentBorder()
{
    Model::setDisplaysContentBorder(width() >= Model::MIN_CONTENT_BORDER_WIDTH_HEIGHT &&
                                    height() >= Model::MIN_CONTENT_BORDER_WIDTH_HEIGHT);
}

void MySolvane::updateSafeArea()
{
    const QSize screen = DeviceInfo::screenResolution();
    if (screen == QSize(SAFE_AREA_SHORT, SAFE_AREA_LONG) || screen == QSize(SAFE_AREA_LONG, SAFE_AREA_SHORT))
        Model::setBottomSafeArea(SAFE_AREA_BOTTOM);
}

void MySolvane::addedToStageHandler()
{
    updateIsTablet();
    updateDisplaysContentBorder();
    updateSafeArea();
    // The desktop window stays a resizable landscape window of its own size; Qt renders smoothly
    // already, and the aspect ratio is the window's.
}

void MySolvane::resizeHandler()
{
    updateIsTablet();
    updateDisplaysContentBorder();
    updateSafeArea();
}

void MySolvane::activateHandler()
{
    refreshSession();
}

void MySolvane::deactivateHandler()
{
    // Screens hand their unsaved edits to the model first.
    emit deactivated();
    // Signed out, nothing is posted; an open edit screen holds a restore point: its edits wait for
    // its Save or Cancel.
    const bool signedOut = !Model::demoMode() && MySolvaneSession::instance()->oauthTokenSecret().isEmpty();
    if (Model::systemHasChanges() && !signedOut && !MySolvaneModalView::isEditOpen(navigator()))
        Model::syncData();
}

void MySolvane::refreshSession()
{
    MySolvaneSession *session = MySolvaneSession::instance();
    if (session->oauthTokenSecret().isEmpty())
        return;
    // One check at a time: its answer serves every activation meanwhile.
    if (m_checkPending)
        return;
    m_checkPending = true;
    m_refreshListeners = {
        session->addEventListener(MySolvaneEvent::CONNECT, this,
                                  [this](const MySolvaneEvent &event) { refreshConnectHandler(event); }),
        session->addEventListener(MySolvaneEvent::ERROR, this,
                                  [this](const MySolvaneEvent &event) { refreshErrorHandler(event); }),
        session->addEventListener(MySolvaneEvent::SESSION_ERROR, this,
                                  [this](const MySolvaneEvent &event) { refreshErrorHandler(event); }),
    };
    session->refreshSession();
}

void MySolvane::stopRefreshListening()
{
    for (const auto id : std::as_const(m_refreshListeners))
        MySolvaneSession::instance()->removeEventListener(id);
    m_refreshListeners.clear();
    m_checkPending = false;
}

void MySolvane::refreshConnectHandler(const MySolvaneEvent &event)
{
    Q_UNUSED(event);
    stopRefreshListening();
    refreshData();
}

void MySolvane::refreshErrorHandler(const MySolvaneEvent &event)
{
    Q_UNUSED(event);
    stopRefreshListening();
    ScreenFactory login = MySolvaneScreens::factory(MySolvaneScreens::LOGIN_VIEW);
    if (!login)
        login = MySolvaneScreens::factory(MySolvaneScreens::FIRST_SCREEN);
    returnToSignIn(navigator(), login, nullptr);
}

void MySolvane::returnToSignIn(ViewNavigator *navigator, const ScreenFactory &signIn, ViewData data)
{
    // The screens go first, so that none of them takes the outcomes of the ended session's
    // operations for its own.
    if (navigator && signIn)
        navigator->leaveAlone(signIn, std::move(data), ViewNavigator::Transition::SlideRight);
    Model::endSession();
}

void MySolvane::refreshData()
{
    if (auto *refreshable = dynamic_cast<IRefreshableView *>(navigator()->activeView()))
        refreshable->refreshData();
}

void MySolvane::activate()
{
    if (m_activated)
        return;
    m_activated = true;
    emit activated();
    activateHandler();
}

void MySolvane::deactivate()
{
    if (!m_activated)
        return;
    m_activated = false;
    deactivateHandler();
}

void MySolvane::applicationStateHandler(Qt::ApplicationState state)
{
    // Losing the focus (inactive) is neither.
    if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
        deactivate();
    else if (state == Qt::ApplicationActive && isVisible() && !isMinimized())
        activate();
}

void MySolvane::applyWholeStyleSheet()
{
    if (std::exchange(m_wholeStyleSheet, true))
        return;
    StyleSheet::applyToApplication(m_extraStyleSheet);
}

bool MySolvane::event(QEvent *event)
{
    // The window paints before its children, in the same pass: once a pass shows the first screen,
    // the timer runs after it has painted.
    if (event->type() == QEvent::Paint && !m_wholeStyleSheet) {
        const QWidget *screen = navigator()->activeView();
        if (screen && screen->isVisible())
            QTimer::singleShot(0, this, &MySolvane::applyWholeStyleSheet);
    }
    return QWidget::event(event);
}

void MySolvane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_addedToStage) {
        m_addedToStage = true;
        addedToStageHandler();
    }
    if (!isMinimized())
        activate();
}

void MySolvane::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    deactivate();
}

void MySolvane::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized())
            deactivate();
        else if (isVisible())
            activate();
    } else if (event->type() == QEvent::EnabledChange) {
        m_skin->setCurrentState(isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled"));
    }
}

void MySolvane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_skin->setGeometry(rect());
    resizeHandler();
}
