/*
 * Exercises the two sign-in screens, LoginViewScrolling and LoginView, inside a real application
 * window or a resizable frame, without a server. open() builds a fresh MySolvane with the wanted
 * screen as its first, and the tests then click its controls and read back the screen, the
 * navigator and the locally stored login items. Stored items outlive a screen, so a test that
 * wants prefilled fields saves them before open(), and cleanup() clears them. The remaining tests
 * check the logo for each brand and where the busy indicator sits, saving screenshots on the way.
 */
#include "MySolvane.h"
#include "ScreenFrame.h"
#include "Seams.h"
#include "UiSeams.h"
#include "ViewNavigator.h"
#include "components/BusyIndicatorContainer.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "net/MySolvaneSession.h"
#include "views/home/HomeView.h"
#include "views/login/LoginView.h"
#include "views/login/LoginViewData.h"
#include "views/login/LoginViewScrolling.h"

#include "TestSupport.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

// The sign-in screens in the application window, where nothing reaches a server: demo mode, the
// password page, the remember box and the keyboard; and how they look.
class tst_LoginScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<MySolvane> m_app;

    // Screens are built from a factory, with optional data passed to them. Returns null if the
    // window is not exposed in time or the top screen is not a T. A second call in the same test
    // destroys the first application, so pointers to its screens become invalid.
    template <typename T> T *open(ViewData data = nullptr)
    {
        // Assigning make_unique directly would construct the new application while the old one is
        // still alive. The reset makes sure that two never exist at once.
        m_app.reset();
        m_app = std::make_unique<MySolvane>();
        // In place of the application's own first screen, which is then never built.
        m_app->navigator()->leaveAlone(ViewNavigator::factory<T>(), data, ViewNavigator::Transition::None);
        m_app->show();
        if (!QTest::qWaitForWindowExposed(m_app.get()))
            return nullptr;
        return qobject_cast<T *>(ScreenFrame::topOf(m_app->navigator()));
    }

    // A snapshot of the three login items, so a test can compare them before and after an action
    // in one step.
    static QMap<QString, QString> storedItems()
    {
        QMap<QString, QString> items;
        for (const QString &key :
             {Model::LOCAL_STORAGE_USERNAME, Model::LOCAL_STORAGE_PASSWORD, Model::LOCAL_STORAGE_REMEMBER})
            items.insert(key, Model::getLocalItem(key));
        return items;
    }

private slots:
    void init()
    {
        TestSupport::resetModel();
        UiSeams::reset();
        ViewNavigator::setTransitionsEnabled(false);
        // Nothing may leave the machine: every request would fail at once.
        Seams::setLaunchParameters({{QStringLiteral("apiURL"), QStringLiteral("http://127.0.0.1:9")}});
    }
    void cleanup()
    {
        m_app.reset();
        // Objects released with deleteLater() would wait for an event loop that may not run again
        // in this test. Delivering their delete events here destroys them before the stored items
        // and the Model are reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Otherwise a saved name or password could prefill the login screen of the next test.
        Model::clearLocalItems();
        UiSeams::reset();
        TestSupport::resetModel();
    }

    void demoNeedsNoAccountAndChangesNothingStored()
    {
        LoginViewScrolling *login = open<LoginViewScrolling>();
        QVERIFY(login);
        // Saved after the screen has opened, so the name exists in storage alone. It gives the
        // comparison below something that demo mode could wrongly overwrite or clear.
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, QStringLiteral("pat"));
        const auto before = storedItems();
        QTest::mouseClick(login->demoButton(), Qt::LeftButton);
        auto *home = qobject_cast<HomeView *>(ScreenFrame::topOf(m_app->navigator()));
        QVERIFY(home);
        // A length of 1 shows that the home screen took the place of the login screen; had it been
        // pushed on top, the length would be 2.
        QCOMPARE(m_app->navigator()->length(), 1);
        QVERIFY(Model::demoMode());
        QCOMPARE(home->currentState(), HomeView::STATE_DEFAULT);
        QVERIFY(!home->zoneButton()->text().isEmpty());
        QCOMPARE(storedItems(), before);
        // Demo mode must not leave a signed-in session behind, so the token secret stays empty.
        QVERIFY(MySolvaneSession::instance()->oauthTokenSecret().isEmpty());
    }

    void forgotPasswordOpensTheBrowser()
    {
        QList<QUrl> opened;
        // The opener records the address instead of starting a browser, and reports success. It
        // holds a reference to a local list, so it must not outlive this test; cleanup() resets
        // it.
        UiSeams::setUrlOpener([&opened](const QUrl &url) {
            opened << url;
            return true;
        });
        LoginViewScrolling *login = open<LoginViewScrolling>();
        QTest::mouseClick(login->forgotButton(), Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().toString(), MySolvaneSession::forgotPasswordUrl());
        QVERIFY(opened.first().path().endsWith(QLatin1String("/Account/ForgotPassword")));
        QCOMPARE(login->currentState(), LoginViewBase::STATE_DEFAULT);
        // QCOMPARE needs both sides to have the same type, hence the cast to the base class. The
        // login screen must still be on top after the browser was asked for.
        QCOMPARE(ScreenFrame::topOf(m_app->navigator()), static_cast<NavigatorScreen *>(login));
    }

    void untickingForgetsAtOnce()
    {
        Model::init();
        // The items are stored before the screen is built, because it takes its fields and the
        // tick from them on opening.
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, QStringLiteral("pat"));
        Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, QStringLiteral("secret"));
        Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("true"));
        LoginView *login = open<LoginView>(std::make_shared<LoginViewData>(true));
        QVERIFY(login);
        QVERIFY(login->rememberCheckBox()->isChecked());
        QTest::mouseClick(login->rememberCheckBox(), Qt::LeftButton);
        QVERIFY(!login->rememberCheckBox()->isChecked());
        // Name and password read back as empty, while the remember item is kept with the value
        // "false". QString treats null and empty as equal, so either form would pass for the first
        // two.
        const QMap<QString, QString> forgotten = {{Model::LOCAL_STORAGE_USERNAME, QString()},
                                                  {Model::LOCAL_STORAGE_PASSWORD, QString()},
                                                  {Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("false")}};
        QCOMPARE(storedItems(), forgotten);
        // Ticking again stores nothing until the next sign-in.
        QTest::mouseClick(login->rememberCheckBox(), Qt::LeftButton);
        // Reading "false" while the box is ticked is intended here: the tick by itself must not
        // bring back the forgotten items.
        QCOMPARE(storedItems(), forgotten);
        // The fields keep what they show.
        QCOMPARE(login->usernameInput()->text(), QStringLiteral("pat"));
    }

    void enterAndBackgroundTapCloseTheKeyboard()
    {
        LoginViewScrolling *login = open<LoginViewScrolling>();
        login->usernameInput()->setFocus();
        QTest::keyClicks(login->usernameInput(), QStringLiteral("pat"));
        login->passwordInput()->setFocus();
        QTest::keyClicks(login->passwordInput(), QStringLiteral("secret"));
        // Confirms that the field really has the focus; otherwise the check after Enter would pass
        // without proving a thing.
        QVERIFY(login->passwordInput()->hasFocus());
        // Enter takes the focus away and does not sign in.
        QTest::keyClick(login->passwordInput(), Qt::Key_Return);
        QVERIFY(!login->passwordInput()->hasFocus());
        QCOMPARE(login->currentState(), LoginViewBase::STATE_DEFAULT);

        // A tap on the form's background does the same; a tap on a field keeps its focus.
        login->usernameInput()->setFocus();
        // The form lies on the scroll area's content widget, so that widget's coordinates are used
        // to find a free spot.
        auto *scroller = login->findChild<QScrollArea *>();
        QVERIFY(scroller);
        QWidget *background = scroller->widget();
        // The click goes to the window, so Qt decides which widget receives it. The spot is 20
        // pixels in from the left and bottom edges of the content, and it must be both visible and
        // free of controls.
        QTest::mouseClick(m_app->windowHandle(), Qt::LeftButton, {},
                          background->mapTo(m_app.get(), QPoint(20, background->height() - 20)));
        QTRY_VERIFY(!login->usernameInput()->hasFocus());
        QTest::mouseClick(login->usernameInput(), Qt::LeftButton);
        // The focus is expected to stay, so there is nothing to poll for; the wait lets a late
        // handler take it away if it wrongly would.
        QTest::qWait(20);
        QVERIFY(login->usernameInput()->hasFocus());
    }

    void logoAndTitleFollowTheBrand_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("logo");
        QTest::newRow("first") << Model::BRAND_HALVERN << "logo_halvern";
        QTest::newRow("second") << Model::BRAND_TOLMEK << "logo_tolmek";
        // The third brand shares its logo with the "unknown" row, so a brand the screens do not
        // recognise ends up with "logo_urvo" as well.
        QTest::newRow("third") << Model::BRAND_PEMRA << "logo_urvo";
        QTest::newRow("unknown") << "other"
                                 << "logo_urvo";
    }
    void logoAndTitleFollowTheBrand()
    {
        QFETCH(QString, brand);
        QFETCH(QString, logo);
        // Set before open(), since the logo is chosen while the application and its screen are
        // built.
        Seams::setBuildBrand(brand);
        LoginViewScrolling *scrolling = open<LoginViewScrolling>();
        QCOMPARE(scrolling->logo()->source(), logo);
        QCOMPARE(scrolling->getAnalyticsData().title(), QStringLiteral("Login Scrolling"));
        QVERIFY(scrolling->getAnalyticsData().parameters().isEmpty());
        QVERIFY(scrolling->findChild<QScrollArea *>());
        Screenshots::save(m_app.get(), QStringLiteral("LoginViewScrolling_") + brand);

        // This second open() destroys the first application, so the scrolling pointer must not be
        // used from here on.
        LoginView *login = open<LoginView>();
        QCOMPARE(login->logo()->source(), logo);
        QCOMPARE(login->getAnalyticsData().title(), QStringLiteral("Login"));
        // The scroll area is what tells the two screens apart: one must have it and the other must
        // not.
        QVERIFY(!login->findChild<QScrollArea *>());
        login->usernameInput()->setText(QStringLiteral("pat@example.com"));
        login->passwordInput()->setText(QStringLiteral("secret"));
        login->rememberCheckBox()->setChecked(true);
        Screenshots::save(m_app.get(), QStringLiteral("LoginView_") + brand);
        login->setCurrentState(LoginViewBase::STATE_LOADING);
        Screenshots::save(m_app.get(), QStringLiteral("LoginView_loading_") + brand);
    }

    // While signing in, the busy indicator sits over the form's card, where the controls wait, on
    // the desktop window and on a phone alike.
    void busyIndicatorOverTheForm_data()
    {
        QTest::addColumn<bool>("scrolling");
        QTest::addColumn<QSize>("size");
        QTest::newRow("scrolling 960x540") << true << QSize(960, 540);
        QTest::newRow("scrolling phone") << true << QSize(640, 360);
        QTest::newRow("fixed 960x540") << false << QSize(960, 540);
        QTest::newRow("fixed phone") << false << QSize(640, 360);
    }
    void busyIndicatorOverTheForm()
    {
        QFETCH(bool, scrolling);
        QFETCH(QSize, size);
        // A ScreenFrame is used here instead of the application, so the window can be given any of
        // the sizes in the table.
        ScreenFrame frame;
        frame.window()->resize(size);
        // The navigator gets its size before the first view goes in, so the form is laid out for
        // the tested size from the start.
        frame.navigator()->setGeometry(frame.window()->rect());
        frame.navigator()->setFirstView(scrolling ? ViewNavigator::factory<LoginViewScrolling>()
                                                  : ViewNavigator::factory<LoginView>());
        auto *login = qobject_cast<LoginViewBase *>(frame.top());
        QVERIFY(login);
        QVERIFY(QTest::qWaitForWindowExposed(frame.window()));
        login->setCurrentState(LoginViewBase::STATE_LOADING);
        // The change of state may leave layout work in the event queue; positions read before it
        // has run could be outdated.
        QCoreApplication::processEvents();
        BusyIndicatorContainer *busy = login->busyIndicator();
        QVERIFY(busy && busy->isVisibleTo(login));
        auto *card = login->findChild<QFrame *>(QStringLiteral("loginCard"));
        QVERIFY(card);
        // The card and the indicator sit at different depths of the widget tree. Both are mapped
        // into the login screen's coordinates, as positions relative to different parents could
        // not be compared.
        const QRect form(card->mapTo(login, QPoint()), card->size());
        const QPoint centre = busy->mapTo(login, busy->rect().center());
        const QString where = QStringLiteral("indicator at (%1, %2), form (%3, %4, %5 x %6)")
                                  .arg(centre.x())
                                  .arg(centre.y())
                                  .arg(form.x())
                                  .arg(form.y())
                                  .arg(form.width())
                                  .arg(form.height());
        QVERIFY2(form.contains(centre), qPrintable(where));
        // The horizontal and vertical offsets are added together: 2 and 2 gives 4 and passes, 3
        // and 2 gives 5 and fails. The small allowance absorbs whole-pixel rounding of the
        // centres.
        QVERIFY2((centre - form.center()).manhattanLength() <= 4, qPrintable(where));
        Screenshots::save(
            frame.window(),
            QStringLiteral("%1_loading_%2x%3").arg(login->objectName()).arg(size.width()).arg(size.height()));
    }
};

QTEST_MAIN(tst_LoginScreens)
#include "tst_LoginScreens.moc"
