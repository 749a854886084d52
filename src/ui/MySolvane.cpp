#include "MySolvane.h"

#include "DeviceInfo.h"
#include "NavigatorScreen.h"
#include "ViewNavigator.h"
#include "analytics/AnalyticsTracker.h"
#include "data/Model.h"
#include "net/MySolvaneSession.h"
#include "skins/MySolvaneViewNavigatorApplicationSkin.h"
#include "skins/StyleSheet.h"
#include "views/MySolvaneModalView.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QShowEvent>
#include <QWindowStateChangeEvent>

namespace {
QHash<QString, ScreenFactory> &factories()
{
    static QHash<QString, ScreenFactory> registry;
    return registry;
}
QPointer<MySolvane> g_instance;

constexpr int SAFE_AREA_LONG = 2436;
constexpr int SAFE_AREA_SHORT = 1125;
constexpr int SAFE_AREA_BOTTOM = 24;
} // namespace

void MySolvane::setScreenFactory(const QString &name, ScreenFactory factory)
{
    if (factory)
        factories().emplace(name, std::move(factory));
    else
        factories().remove(name);
}

ScreenFactory MySolvane::screenFactory(const QString &name)
{
    return factories().value(name);
}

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
    Model::init();
    // Texts follow Model::localeChain, which init() has set.
    StyleSheet::applyToApplication();
    if (!m_extraStyleSheet.isEmpty())
        qApp->setStyleSheet(qApp->styleSheet() + QLatin1Char('\n') + m_extraStyleSheet);
    if (const ScreenFactory first = screenFactory(FIRST_SCREEN))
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
    // An open edit screen holds a restore point: its edits wait for its Save or Cancel.
    if (Model::systemHasChanges && !MySolvaneModalView::isEditOpen(navigator()))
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
    ViewNavigator *nav = navigator();
    ScreenFactory login = screenFactory(LOGIN_VIEW);
    if (!login)
        login = screenFactory(FIRST_SCREEN);
    nav->popToFirstView();
    nav->replaceView(login, nullptr, ViewNavigator::Transition::SlideRight);
}

void MySolvane::refreshData()
{
    NavigatorScreen *active = navigator()->activeView();
    if (!active)
        return;
    // By its class name, whatever namespace the class is in.
    QString name = QString::fromLatin1(active->metaObject()->className());
    const qsizetype separator = name.lastIndexOf(QStringLiteral("::"));
    if (separator >= 0)
        name = name.mid(separator + 2);
    if (name == QLatin1String("HomeView"))
        QMetaObject::invokeMethod(active, "refreshData", Qt::DirectConnection);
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
