#include "MySolvane.h"
#include "ScreenFrame.h"
#include "Seams.h"
#include "UiSeams.h"
#include "ViewNavigator.h"
#include "components/BusyIndicatorContainer.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "net/MySolvaneSession.h"
#include "skins/StyleSheet.h"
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

    template <typename T> T *open(ViewData data = nullptr)
    {
        m_app.reset();
        m_app = std::make_unique<MySolvane>();
        // In place of the application's own first screen, which is then never built.
        m_app->navigator()->leaveAlone(ViewNavigator::factory<T>(), data, ViewNavigator::Transition::None);
        m_app->show();
        if (!QTest::qWaitForWindowExposed(m_app.get()))
            return nullptr;
        return qobject_cast<T *>(ScreenFrame::topOf(m_app->navigator()));
    }

    static QMap<QString, QString> storedItems()
    {
        QMap<QString, QString> items;
        for (const QString &key :
             {Model::LOCAL_STORAGE_USERNAME, Model::LOCAL_STORAGE_PASSWORD, Model::LOCAL_STORAGE_REMEMBER})
            items.insert(key, Model::getLocalItem(key));
        return items;
    }

    static void resizeFrame(ScreenFrame &frame, QSize size)
    {
        frame.window()->resize(size);
        for (auto *art : frame.window()->findChildren<VectorImage *>(Qt::FindDirectChildrenOnly))
            art->setGeometry(frame.window()->rect());
        frame.navigator()->setGeometry(frame.window()->rect());
        // Layouts settle over a few turns of the event loop.
        QTest::qWait(20);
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Model::clearLocalItems();
        UiSeams::reset();
        TestSupport::resetModel();
    }

    void demoNeedsNoAccountAndChangesNothingStored()
    {
        LoginViewScrolling *login = open<LoginViewScrolling>();
        QVERIFY(login);
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, QStringLiteral("pat"));
        const auto before = storedItems();
        QTest::mouseClick(login->demoButton(), Qt::LeftButton);
        auto *home = qobject_cast<HomeView *>(ScreenFrame::topOf(m_app->navigator()));
        QVERIFY(home);
        QCOMPARE(m_app->navigator()->length(), 1);
        QVERIFY(Model::demoMode());
        QCOMPARE(home->currentState(), HomeView::STATE_DEFAULT);
        QVERIFY(!home->zoneButton()->text().isEmpty());
        QCOMPARE(storedItems(), before);
        QVERIFY(MySolvaneSession::instance()->oauthTokenSecret().isEmpty());
    }

    void forgotPasswordOpensTheBrowser()
    {
        QList<QUrl> opened;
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
        QCOMPARE(ScreenFrame::topOf(m_app->navigator()), static_cast<NavigatorScreen *>(login));
    }

    void untickingForgetsAtOnce()
    {
        Model::init();
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, QStringLiteral("pat"));
        Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, QStringLiteral("secret"));
        Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("true"));
        LoginView *login = open<LoginView>(std::make_shared<LoginViewData>(true));
        QVERIFY(login);
        QVERIFY(login->rememberCheckBox()->isChecked());
        QTest::mouseClick(login->rememberCheckBox(), Qt::LeftButton);
        QVERIFY(!login->rememberCheckBox()->isChecked());
        const QMap<QString, QString> forgotten = {{Model::LOCAL_STORAGE_USERNAME, QString()},
                                                  {Model::LOCAL_STORAGE_PASSWORD, QString()},
                                                  {Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("false")}};
        QCOMPARE(storedItems(), forgotten);
        // Ticking again stores nothing until the next sign-in.
        QTest::mouseClick(login->rememberCheckBox(), Qt::LeftButton);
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
        QVERIFY(login->passwordInput()->hasFocus());
        // Enter takes the focus away and does not sign in.
        QTest::keyClick(login->passwordInput(), Qt::Key_Return);
        QVERIFY(!login->passwordInput()->hasFocus());
        QCOMPARE(login->currentState(), LoginViewBase::STATE_DEFAULT);

        // A tap on the form's background does the same; a tap on a field keeps its focus.
        login->usernameInput()->setFocus();
        auto *scroller = login->findChild<QScrollArea *>();
        QVERIFY(scroller);
        QWidget *background = scroller->widget();
        QTest::mouseClick(m_app->windowHandle(), Qt::LeftButton, {},
                          background->mapTo(m_app.get(), QPoint(20, background->height() - 20)));
        QTRY_VERIFY(!login->usernameInput()->hasFocus());
        QTest::mouseClick(login->usernameInput(), Qt::LeftButton);
        QTest::qWait(20);
        QVERIFY(login->usernameInput()->hasFocus());
    }

    void logoAndTitleFollowTheBrand_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("logo");
        QTest::newRow("first") << Model::BRAND_HALVERN << "logo_halvern";
        QTest::newRow("second") << Model::BRAND_TOLMEK << "logo_tolmek";
        QTest::newRow("third") << Model::BRAND_PEMRA << "logo_urvo";
        QTest::newRow("unknown") << "other"
                                 << "logo_urvo";
    }
    void logoAndTitleFollowTheBrand()
    {
        QFETCH(QString, brand);
        QFETCH(QString, logo);
        Seams::setBuildBrand(brand);
        LoginViewScrolling *scrolling = open<LoginViewScrolling>();
        QCOMPARE(scrolling->logo()->source(), logo);
        QCOMPARE(scrolling->getAnalyticsData().title(), QStringLiteral("Login Scrolling"));
        QVERIFY(scrolling->getAnalyticsData().parameters().isEmpty());
        QVERIFY(scrolling->findChild<QScrollArea *>());
        Screenshots::save(m_app.get(), QStringLiteral("LoginViewScrolling_") + brand);

        LoginView *login = open<LoginView>();
        QCOMPARE(login->logo()->source(), logo);
        QCOMPARE(login->getAnalyticsData().title(), QStringLiteral("Login"));
        QVERIFY(!login->findChild<QScrollArea *>());
        login->usernameInput()->setText(QStringLiteral("pat@example.com"));
        login->passwordInput()->setText(QStringLiteral("secret"));
        login->rememberCheckBox()->setChecked(true);
        Screenshots::save(m_app.get(), QStringLiteral("LoginView_") + brand);
        login->setCurrentState(LoginViewBase::STATE_LOADING);
        Screenshots::save(m_app.get(), QStringLiteral("LoginView_loading_") + brand);
    }

    // The sign-in screens paint under the first part of the style sheet; the rest, parsed once
    // they have painted, changes nothing on them.
    void theFirstPartOfTheStyleSheetIsAllTheSignInScreensUse()
    {
        const auto look = [this](const QString &sheet) {
            qApp->setStyleSheet(sheet);
            return m_app->grab().toImage();
        };
        for (const bool scrolling : {true, false}) {
            if (scrolling)
                QVERIFY(open<LoginViewScrolling>());
            else
                QVERIFY(open<LoginView>()->passwordInput());
            // In the brand's colour, which the application's start-up has set.
            const QString whole = StyleSheet::text(Model::brandColor());
            const QString first = StyleSheet::firstScreenText(Model::brandColor());
            QVERIFY(first.size() < whole.size() / 2);
            // The application puts the whole sheet in place once its window has painted.
            QTRY_COMPARE(qApp->styleSheet(), whole);
            if (QWidget *focused = QApplication::focusWidget())
                focused->clearFocus();
            QCOMPARE(look(first), look(whole));
        }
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
        ScreenFrame frame;
        frame.window()->resize(size);
        frame.navigator()->setGeometry(frame.window()->rect());
        frame.navigator()->setFirstView(scrolling ? ViewNavigator::factory<LoginViewScrolling>()
                                                  : ViewNavigator::factory<LoginView>());
        auto *login = qobject_cast<LoginViewBase *>(frame.top());
        QVERIFY(login);
        QVERIFY(QTest::qWaitForWindowExposed(frame.window()));
        login->setCurrentState(LoginViewBase::STATE_LOADING);
        QCoreApplication::processEvents();
        BusyIndicatorContainer *busy = login->busyIndicator();
        QVERIFY(busy && busy->isVisibleTo(login));
        auto *card = login->findChild<QFrame *>(QStringLiteral("loginCard"));
        QVERIFY(card);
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
        QVERIFY2((centre - form.center()).manhattanLength() <= 4, qPrintable(where));
        Screenshots::save(
            frame.window(),
            QStringLiteral("%1_loading_%2x%3").arg(login->objectName()).arg(size.width()).arg(size.height()));
    }

    // From a phone's landscape window up, the whole card shows: every control whole, at its own
    // size, apart from the others, inside the card and the window, idle and busy, under the
    // desktop's sheet and the phone's.
    void formFitsTheWindow_data()
    {
        QTest::addColumn<bool>("scrolling");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QString>("sheet");
        const QString phone = QStringLiteral(":/style/mysolvane-phone.qss");
        for (const QSize size :
             {QSize(640, 360), QSize(800, 480), QSize(960, 540), QSize(1280, 800), QSize(600, 960)}) {
            for (const bool scrolling : {true, false}) {
                for (const bool busy : {false, true}) {
                    const QString name =
                        QStringLiteral("%1 %2x%3%4")
                            .arg(scrolling ? QStringLiteral("scrolling") : QStringLiteral("fixed"))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(busy ? QStringLiteral(" busy") : QString());
                    QTest::newRow(qPrintable(name)) << scrolling << size << busy << QString();
                }
            }
        }
        QTest::newRow("phone scrolling 640x360") << true << QSize(640, 360) << false << phone;
        QTest::newRow("phone fixed 800x480") << false << QSize(800, 480) << true << phone;
    }
    void formFitsTheWindow()
    {
        QFETCH(bool, scrolling);
        QFETCH(QSize, size);
        QFETCH(bool, busy);
        QFETCH(QString, sheet);
        StyleSheet::applyToApplication(sheet);
        ScreenFrame frame;
        resizeFrame(frame, size);
        frame.navigator()->setFirstView(scrolling ? ViewNavigator::factory<LoginViewScrolling>()
                                                  : ViewNavigator::factory<LoginView>());
        auto *login = qobject_cast<LoginViewBase *>(frame.top());
        QVERIFY(login);
        QVERIFY(QTest::qWaitForWindowExposed(frame.window()));
        login->usernameInput()->setText(QStringLiteral("pat@example.com"));
        if (busy)
            login->setCurrentState(LoginViewBase::STATE_LOADING);
        QCoreApplication::processEvents();
        Screenshots::save(frame.window(), QStringLiteral("%1_fit_%2x%3%4%5")
                                              .arg(login->objectName())
                                              .arg(size.width())
                                              .arg(size.height())
                                              .arg(busy ? QStringLiteral("_loading") : QString())
                                              .arg(sheet.isEmpty() ? QString() : QStringLiteral("_phone")));

        QWidget *window = frame.window();
        auto where = [window](const QWidget *widget) {
            return QRect(widget->mapTo(window, QPoint()), widget->size());
        };
        auto text = [](const QRect &r) {
            return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        auto *card = login->findChild<QFrame *>(QStringLiteral("loginCard"));
        QVERIFY(card && card->isVisible());
        const QRect cardRect = where(card);
        QVERIFY2(window->rect().contains(cardRect), qPrintable(QStringLiteral("card ") + text(cardRect)));
        for (const QWidget *child : card->findChildren<QWidget *>()) {
            if (!child->isVisible())
                continue;
            const QString what = child->objectName() + QLatin1Char(' ') + child->metaObject()->className() +
                                 QLatin1Char(' ') + text(where(child)) + QStringLiteral(" in card ") +
                                 text(cardRect);
            QVERIFY2(cardRect.contains(where(child)), qPrintable(what));
        }

        // The card's own parts, the busy indicator aside, lie apart.
        QList<const QWidget *> parts;
        for (const QWidget *child : card->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !qobject_cast<const BusyIndicatorContainer *>(child))
                parts << child;
        for (qsizetype i = 0; i < parts.size(); ++i)
            for (qsizetype j = i + 1; j < parts.size(); ++j)
                QVERIFY2(!where(parts[i]).intersects(where(parts[j])),
                         qPrintable(parts[i]->objectName() + text(where(parts[i])) +
                                    QStringLiteral(" over ") + parts[j]->objectName() +
                                    text(where(parts[j]))));

        // Every control shows, finger-sized as built and its caption whole.
        const QList<QWidget *> controls = {login->usernameInput(),    login->passwordInput(),
                                           login->rememberCheckBox(), login->loginButton(),
                                           login->forgotButton(),     login->demoButton()};
        for (QWidget *control : controls) {
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
            QVERIFY2(control->height() >= control->minimumSizeHint().height(),
                     qPrintable(control->objectName()));
            if (!qobject_cast<QLineEdit *>(control))
                QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(control->objectName()));
        }
        for (QWidget *field :
             {static_cast<QWidget *>(login->usernameInput()), static_cast<QWidget *>(login->passwordInput()),
              static_cast<QWidget *>(login->loginButton()), static_cast<QWidget *>(login->demoButton())})
            QCOMPARE(field->height(), 46);
    }

    // A window that passes through the phone's sizes and the upright one comes back to the wide
    // layout as it was.
    void wideLayoutComesBack()
    {
        StyleSheet::applyToApplication();
        ScreenFrame frame;
        frame.navigator()->setFirstView(ViewNavigator::factory<LoginViewScrolling>());
        auto *login = qobject_cast<LoginViewBase *>(frame.top());
        QVERIFY(login);
        QVERIFY(QTest::qWaitForWindowExposed(frame.window()));
        QTest::qWait(20);
        auto layout = [&frame, login] {
            QList<QRect> rects;
            for (const QWidget *widget : login->findChildren<QWidget *>())
                if (widget->isVisible())
                    rects << QRect(widget->mapTo(frame.window(), QPoint()), widget->size());
            return rects;
        };
        const QList<QRect> wide = layout();
        for (const QSize size : {QSize(640, 360), QSize(600, 960), QSize(800, 480), QSize(960, 540)})
            resizeFrame(frame, size);
        QTRY_COMPARE(layout(), wide);
    }
};

QTEST_MAIN(tst_LoginScreens)
#include "tst_LoginScreens.moc"
