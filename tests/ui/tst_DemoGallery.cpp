#include "MySolvane.h"
#include "MySolvaneScreens.h"
#include "ScreenFrame.h"
#include "Seams.h"
#include "UiSeams.h"
#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/FeaturesButton.h"
#include "components/FloatingPointLabel.h"
#include "components/InfoContainer.h"
#include "components/PopoverTileItemRenderer.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/PopoverTileSkin.h"
#include "skins/Skin.h"
#include "text/Texts.h"
#include "views/home/FanView.h"
#include "views/home/HomeView.h"
#include "views/login/LoginViewScrolling.h"
#include "views/menu/MenuItemList.h"
#include "views/menu/MenuItemRenderer.h"
#include "views/menu/MenuView.h"
#include "views/weather/WeatherForecastDay.h"
#include "views/weather/WeatherView.h"

#include "TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

// The whole application in demo mode, walked as a user would: signed in with the Demo button, every
// state of the home screen, the menu, the weather and fan screens, and signed out again. Each step
// checks what shows and saves a picture (MYSOLVANE_SCREENSHOTS=<dir>).
class tst_DemoGallery : public QObject {
    Q_OBJECT
    std::unique_ptr<MySolvane> m_app;

    ViewNavigator *navigator() const { return m_app->navigator(); }
    template <typename T> T *top() const { return qobject_cast<T *>(ScreenFrame::topOf(navigator())); }
    HomeView *home() const { return top<HomeView>(); }

    // A press and release through the window, so the application's tap router sees it.
    void tap(QWidget *widget, QPoint pos = {})
    {
        QVERIFY(widget);
        QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
        for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
            if (auto *scroller = qobject_cast<QScrollArea *>(w)) {
                scroller->ensureWidgetVisible(widget);
                break;
            }
        }
        if (pos.isNull())
            pos = widget->rect().center();
        QTest::mouseClick(m_app->windowHandle(), Qt::LeftButton, {}, widget->mapTo(m_app.get(), pos));
        QCoreApplication::processEvents();
    }
    void shot(const QString &name)
    {
        QCoreApplication::processEvents();
        Screenshots::save(m_app.get(), QStringLiteral("Gallery_") + name);
    }
    // Opens a home overlay with its control, checks and pictures it, then closes it again.
    void homeOverlay(QWidget *control, const QString &state, const QString &name)
    {
        tap(control);
        QTRY_COMPARE(home()->currentState(), state);
        shot(QStringLiteral("HomeView_") + name);
        tap(control);
        QTRY_COMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
    }
    void toMenu()
    {
        QVERIFY(home());
        if (home()->currentState() == HomeView::STATE_DEFAULT) {
            tap(home(), QPoint(4, 4));
            QTRY_COMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        }
        tap(home()->menuButton());
        QTRY_VERIFY(top<MenuView>());
    }

private slots:
    void initTestCase()
    {
        TestSupport::resetModel();
        UiSeams::reset();
        ViewNavigator::setTransitionsEnabled(false);
        // Nothing may leave the machine: a request would fail at once.
        Seams::setLaunchParameters({{QStringLiteral("apiURL"), QStringLiteral("http://127.0.0.1:9")}});
        m_app = std::make_unique<MySolvane>();
        m_app->resize(Model::MAX_CONTENT_WIDTH, Model::MAX_CONTENT_HEIGHT);
        m_app->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_app.get()));
    }
    void cleanupTestCase()
    {
        m_app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Model::clearLocalItems();
        UiSeams::reset();
        TestSupport::resetModel();
    }

    void signInWithDemo()
    {
        auto *login = top<LoginViewScrolling>();
        QVERIFY(login);
        QCOMPARE(login->demoButton()->text(), Texts::content(QStringLiteral("login.demo")));
        shot(QStringLiteral("LoginViewScrolling"));
        tap(login->demoButton());
        QTRY_VERIFY(home());
        QVERIFY(Model::demoMode());
        QCOMPARE(navigator()->length(), 1);
    }

    void homeIdleAndActive()
    {
        HomeView *view = home();
        QCOMPARE(view->currentState(), HomeView::STATE_DEFAULT);
        QCOMPARE(view->zoneButton()->text(), QStringLiteral("Zone 1"));
        QVERIFY(view->indoorTempValue()->text() != QStringLiteral("--"));
        QVERIFY(view->weatherGroup()->isVisible());
        QVERIFY(!view->weatherMessage()->text().isEmpty());
        QVERIFY(!view->statusLabel()->text().isEmpty());
        shot(QStringLiteral("HomeView_idle"));

        tap(view, QPoint(4, 4));
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        QVERIFY(view->heatEditor()->isVisible() || view->coolEditor()->isVisible());
        QVERIFY(!view->modeButton()->text().isEmpty());
        QVERIFY(view->activityButton()->isVisible());
        shot(QStringLiteral("HomeView_active"));
    }

    void homePopups()
    {
        HomeView *view = home();
        homeOverlay(view->modeButton(), HomeView::STATE_MODES, QStringLiteral("modes"));
        // Auto shows both set points side by side; then back to cooling.
        for (const QString &mode : {MySolvaneSystemData::MODE_AUTO, MySolvaneSystemData::MODE_COOL}) {
            tap(view->modeButton());
            QTRY_COMPARE(view->currentState(), HomeView::STATE_MODES);
            tap(view->modeChoiceButton(mode));
            QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
            QCOMPARE(view->heatEditor()->isVisible(), mode == MySolvaneSystemData::MODE_AUTO);
            QVERIFY(view->coolEditor()->isVisible());
            if (mode == MySolvaneSystemData::MODE_AUTO)
                shot(QStringLiteral("HomeView_active_auto"));
        }

        homeOverlay(view->activityButton(), HomeView::STATE_ACTIVITY, QStringLiteral("activity"));
        QVERIFY(view->changeActivityButton(QStringLiteral("away")));

        homeOverlay(view->featuresButton(), HomeView::STATE_FEATURES, QStringLiteral("features"));
        QVERIFY(!view->fanButton()->text().isEmpty());

        tap(view->infoButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_INFO);
        QVERIFY(view->infoPopup() && view->infoPopup()->isVisible());
        shot(QStringLiteral("HomeView_help"));
        tap(view->infoButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);

        // The hold choices, and the time of a hold until a time.
        tap(view->holdButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_HOLD);
        QVERIFY(view->holdUntilButton()->isVisible());
        shot(QStringLiteral("HomeView_hold"));
        tap(view->holdUntilButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_HOLD_UNTIL);
        QVERIFY(!view->holdUntilTimeLabel()->text().isEmpty());
        QVERIFY(!view->holdUntilDayLabel()->text().isEmpty());
        shot(QStringLiteral("HomeView_holdUntil"));
        tap(view, QPoint(4, 4));
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
    }

    void homeChooser()
    {
        HomeView *view = home();
        tap(view->locationButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_LOCATION);
        QCOMPARE(view->currentZoneButton()->text(),
                 Texts::content(QStringLiteral("locationMenu.zoneFormat"), {QStringLiteral("Zone 1")}));
        shot(QStringLiteral("HomeView_chooser_dropdown"));
        tap(view->currentZoneButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_TARGET_SELECTION);
        QVERIFY(view->selectZoneLabel()->isVisible());
        QVERIFY(view->targetList()->items().size() > 1);
        shot(QStringLiteral("HomeView_chooser_zones"));

        // Another zone: the control screen follows it.
        tap(view->targetList()->tiles().at(1));
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        QCOMPARE(Model::zoneIndex(), 2);
        QCOMPARE(view->zoneButton()->text(), QStringLiteral("Zone 2"));
        shot(QStringLiteral("HomeView_active_zone2"));
        tap(view->zoneButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_TARGET_SELECTION);
        tap(view->targetList()->tiles().at(0));
        QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        QCOMPARE(Model::zoneIndex(), 1);
    }

    void menuAndWeather()
    {
        toMenu();
        auto *menu = top<MenuView>();
        QCOMPARE(navigator()->length(), 2);
        MenuItemRenderer *weather = menu->list()->rendererFor(MenuView::MENU_WEATHER);
        QVERIFY(weather && weather->isEnabled());
        QCOMPARE(weather->itemName()->text(), Texts::content(QStringLiteral("menu.item.weather")));
        shot(QStringLiteral("MenuView"));

        tap(weather);
        auto *screen = top<WeatherView>();
        QVERIFY(screen);
        QVERIFY(screen->weatherGroup()->isVisible());
        QVERIFY(!screen->errorLabel()->isVisible());
        QVERIFY(!screen->currentTemp()->text().isEmpty());
        QVERIFY(!screen->timestamp()->text().isEmpty());
        QCOMPARE(screen->forecastDays().size(), WeatherView::FORECAST_DAYS - 1);
        shot(QStringLiteral("WeatherView"));
        tap(screen->backButton());
        QTRY_VERIFY(top<MenuView>());
        tap(top<MenuView>()->backButton());
        QTRY_VERIFY(home());

        // The idle weather summary opens the same screen.
        home()->setDefaultState();
        tap(home()->weatherGroup());
        QTRY_VERIFY(top<WeatherView>());
        tap(top<WeatherView>()->backButton());
        QTRY_VERIFY(home());
    }

    void fanOpenAndCancel()
    {
        HomeView *view = home();
        QVERIFY(view);
        if (view->currentState() == HomeView::STATE_DEFAULT) {
            tap(view, QPoint(4, 4));
            QTRY_COMPARE(view->currentState(), HomeView::STATE_ACTIVE);
        }
        tap(view->featuresButton());
        QTRY_COMPARE(view->currentState(), HomeView::STATE_FEATURES);
        const QString fanBefore = view->fanButton()->text();
        tap(view->fanButton());
        auto *fan = top<FanView>();
        QVERIFY(fan);
        QVERIFY(!fan->titleLabel()->text().isEmpty());
        QCOMPARE(fan->backButton()->text(), Texts::content(QStringLiteral("cancel")));
        QCOMPARE(fan->doneButton()->text(), Texts::content(QStringLiteral("save")));
        shot(QStringLiteral("FanView"));
        tap(fan->backButton());
        QTRY_VERIFY(home());
        QCOMPARE(navigator()->length(), 1);
        tap(home()->featuresButton());
        QTRY_COMPARE(home()->currentState(), HomeView::STATE_FEATURES);
        QCOMPARE(home()->fanButton()->text(), fanBefore);
        tap(home()->featuresButton());
        QTRY_COMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
    }

    void signOut()
    {
        toMenu();
        tap(top<MenuView>()->list()->rendererFor(MenuView::MENU_LOGOUT));
        auto *login = top<LoginViewScrolling>();
        QTRY_VERIFY(top<LoginViewScrolling>());
        login = top<LoginViewScrolling>();
        QCOMPARE(navigator()->length(), 1);
        QVERIFY(login->demoButton()->isVisible());
        shot(QStringLiteral("LoginViewScrolling_signedOut"));
    }
};

QTEST_MAIN(tst_DemoGallery)
#include "tst_DemoGallery.moc"
