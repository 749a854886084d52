/*
 * Drives the sign-in form with key strokes and mouse clicks against a fake cloud service, then
 * compares the screen shown, the requests the service received and the items left in the local
 * store. init gives each test a new cloud and an empty store; start builds the model, the window
 * and one of two sign-in screens, and type fills in and submits the form. A test of a second
 * application start calls quit between two calls of start. Faults and stored items must be in
 * place before the step that meets them, because a sign-in begins with the click or, with
 * remembered credentials, as the screen opens.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "ScreenFrame.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "net/MySolvaneSession.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/home/HomeView.h"
#include "views/login/LoginView.h"
#include "views/login/LoginViewData.h"
#include "views/login/LoginViewScrolling.h"

#include "TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Request counts and injected faults are both looked up by this path together with POST, so the
// two must use the same value.
const QString SIGN_IN = QStringLiteral("/users/authenticated");
const QString POST = QStringLiteral("POST");
const QString USER = QString::fromUtf8(FakeCloud::DEMO_USER);
const QString PASSWORD = QString::fromUtf8(FakeCloud::DEMO_PASSWORD);
} // namespace

// Signing in through the sign-in screens' widgets against the fake cloud, up to the home screen.
class tst_SignInCloud : public QObject {
    Q_OBJECT
    std::unique_ptr<SignedInCloud> m_signedIn;
    // Not owned: taken from m_signedIn in init and set to null in cleanup once m_signedIn is
    // released.
    FakeCloud *m_cloud = nullptr;
    std::unique_ptr<ScreenFrame> m_frame;
    // Belongs to m_frame; quit and cleanup set it to null before they drop the frame.
    ViewNavigator *m_navigator = nullptr;

    // A start of the application: the model reads its stores, then the first screen opens.
    LoginViewBase *start(bool scrolling = true, ViewData data = nullptr)
    {
        // The old frame goes first. The assignment below would otherwise build the new frame while
        // the old one still existed, and the old screens would live through a new Model::init.
        m_frame.reset();
        Model::init();
        StyleSheet::applyToApplication();
        m_frame = std::make_unique<ScreenFrame>();
        m_navigator = m_frame->navigator();
        // The factory needs the concrete screen type, hence the branch; afterwards both screens
        // are handled through LoginViewBase.
        if (scrolling)
            m_navigator->setFirstView(ViewNavigator::factory<LoginViewScrolling>(), data);
        else
            m_navigator->setFirstView(ViewNavigator::factory<LoginView>(), data);
        return m_frame->top<LoginViewBase>();
    }

    // The model's memory goes, the keychain keeps what was written: the next start reads it.
    void quit()
    {
        // The window goes before the model and the session, so no screen is left to react to the
        // reset or to read what it removes.
        m_navigator = nullptr;
        m_frame.reset();
        Model::resetForTests();
        MySolvaneSession::resetForTests();
    }

    // The key events add to whatever the fields already hold, so this expects empty fields, as on
    // a start with nothing remembered. A click toggles the check box, so it is clicked only when
    // its state differs from the one wanted. The last click is handled before the function
    // returns, which lets a caller look at the loading state straight away.
    static void type(LoginViewBase *screen, const QString &user, const QString &password, bool remember)
    {
        QTest::keyClicks(screen->usernameInput(), user);
        QTest::keyClicks(screen->passwordInput(), password);
        if (remember != screen->rememberCheckBox()->isChecked())
            QTest::mouseClick(screen->rememberCheckBox(), Qt::LeftButton);
        QTest::mouseClick(screen->loginButton(), Qt::LeftButton);
    }

    // QTRY_VERIFY polls this until it is no longer null. The guard covers the time after quit,
    // when there is no frame to ask.
    HomeView *home() const { return m_frame ? m_frame->home() : nullptr; }

    // An empty result stands for "no open alert", and the tests use it to assert silence. A popup
    // of another type reads as empty too, since the cast then gives null.
    static QString alertMessage()
    {
        auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
        return alert && alert->isOpen() ? alert->message() : QString();
    }

    // For the code 6x401 this gives the "error2" text followed by " (Code: 6x401)".
    static QString siteCode(const QString &code)
    {
        return Texts::content(QStringLiteral("error2")) + QStringLiteral(" (Code: ") + code +
               QStringLiteral(")");
    }

    static QString stored(const QString &key) { return Model::getLocalItem(key); }

private slots:
    // QtTest runs this before each test function and each data row, so request counts cover one
    // row alone.
    void init()
    {
        m_signedIn = std::make_unique<SignedInCloud>(SignedInCloud::Session::Launched);
        QVERIFY(m_signedIn->isStarted());
        m_cloud = &m_signedIn->cloud();
        // Items left from before would fill the form, and a remembered name and password would
        // sign in without a click.
        Model::clearLocalItems();
    }
    // Also runs after a failed check. The popup is closed while the frame still exists, and the
    // frame goes before the cloud that its screens talk to.
    void cleanup()
    {
        MySolvanePopupManager::closePopup();
        m_navigator = nullptr;
        m_frame.reset();
        Model::clearLocalItems();
        m_signedIn.reset();
        m_cloud = nullptr;
    }

    void signInLandsOnIdleHome()
    {
        LoginViewBase *login = start();
        QVERIFY(login);
        QVERIFY(Model::hasEncryptedStore());
        // Blanks around the credentials go neither to the service nor into the store.
        type(login, QStringLiteral("  ") + USER + QStringLiteral(" "), PASSWORD + QStringLiteral("  "), true);
        // No wait stands between the click and these checks, so they see the form while its
        // request is still unanswered.
        QCOMPARE(login->currentState(), LoginViewBase::STATE_LOADING);
        QVERIFY(!login->loginButton()->isEnabled());
        QVERIFY(!login->demoButton()->isEnabled());
        // Trimming applies to what is sent and stored; the field keeps the text as typed.
        QCOMPARE(login->usernameInput()->text(), QStringLiteral("  ") + USER + QStringLiteral(" "));
        QCOMPARE(stored(Model::LOCAL_STORAGE_USERNAME), USER);
        QCOMPARE(stored(Model::LOCAL_STORAGE_PASSWORD), PASSWORD);
        QCOMPARE(stored(Model::LOCAL_STORAGE_REMEMBER), QStringLiteral("true"));

        // The limit covers the sign-in and the first load together, since the home screen opens
        // only after both.
        QTRY_VERIFY_WITH_TIMEOUT(home(), 10000);
        QCOMPARE(m_cloud->requestCount(POST, SIGN_IN), 1);
        QCOMPARE(m_cloud->lastRequest(POST, SIGN_IN).authError, QString());
        QCOMPARE(home()->currentState(), HomeView::STATE_DEFAULT);
        QVERIFY(Model::systemData());
        QCOMPARE(home()->findChild<QPushButton *>(QStringLiteral("zoneButton"))->text(),
                 Model::systemData()->getZoneName(1));
        QVERIFY(!home()->findChild<QLabel *>(QStringLiteral("indoorTempLabel"))->text().isEmpty());
        // A length of 1 shows that the home screen took the place of the sign-in screen and was
        // not pushed on top of it.
        QCOMPARE(m_navigator->length(), 1);

        // The fresh home screen asks for nothing itself (the load's own late requests aside).
        const int systemLoads =
            m_cloud->requestCount(QStringLiteral("GET"), FakeCloudScenario::systemPath("1001"));
        // The event loop runs during this wait, so a reload started by the home screen itself
        // would raise the count above the one just taken.
        QTest::qWait(300);
        QCOMPARE(m_cloud->requestCount(QStringLiteral("GET"), FakeCloudScenario::systemPath("1001")),
                 systemLoads);
        QCOMPARE(m_cloud->requestCount(POST, FakeCloudScenario::configPath("1001")), 0);
        QCOMPARE(home()->currentState(), HomeView::STATE_DEFAULT);
    }

    // Three starts share one store: the first fills it, the second signs in from it without a
    // click, the third is told not to. The request count is the proof: 2 after the second start,
    // and still 2 after the third has opened.
    void rememberedCredentialsSignInAtTheNextStart()
    {
        LoginViewBase *login = start();
        type(login, USER, PASSWORD, true);
        QTRY_VERIFY_WITH_TIMEOUT(home(), 10000);
        quit();

        login = start();
        // These checks come before any wait: the sign-in that the stored credentials start will
        // replace this form with the home screen.
        QVERIFY(login->rememberCheckBox()->isChecked());
        QCOMPARE(login->usernameInput()->text(), USER);
        QCOMPARE(login->passwordInput()->text(), PASSWORD);
        QTRY_VERIFY_WITH_TIMEOUT(home(), 10000);
        QCOMPARE(m_cloud->requestCount(POST, SIGN_IN), 2);
        quit();

        // Back from sign-out or new service addresses: filled in, but nothing is sent.
        login = start(true, std::make_shared<LoginViewData>(true));
        QVERIFY(login->rememberCheckBox()->isChecked());
        QCOMPARE(login->passwordInput()->text(), PASSWORD);
        // An automatic sign-in gets 200 ms to show itself; the unchanged state and count then
        // prove that none began.
        QTest::qWait(200);
        QCOMPARE(login->currentState(), LoginViewBase::STATE_DEFAULT);
        QCOMPARE(m_cloud->requestCount(POST, SIGN_IN), 2);
        QTest::mouseClick(login->loginButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(home(), 10000);
    }

    // remember and password go into the store; filled tells whether the form takes them over. The
    // flag is matched exactly, so "TRUE" counts as not remembered. With "true" but no password the
    // name and the check box are restored, yet nothing can be sent.
    void rememberedButIncompleteOrNotTrue_data()
    {
        QTest::addColumn<QString>("remember");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("filled");
        QTest::newRow("no password stored") << "true"
                                            << "" << true;
        QTest::newRow("remember TRUE") << "TRUE"
                                       << "secret" << false;
        QTest::newRow("remember false") << "false"
                                        << "secret" << false;
    }
    void rememberedButIncompleteOrNotTrue()
    {
        QFETCH(QString, remember);
        QFETCH(QString, password);
        QFETCH(bool, filled);
        // The items are written through a model that quit then discards, so start has to read them
        // back from the store.
        Model::init();
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, USER);
        Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, password);
        Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, remember);
        quit();
        LoginViewBase *login = start();
        QCOMPARE(login->rememberCheckBox()->isChecked(), filled);
        QCOMPARE(login->usernameInput()->text(), filled ? USER : QString());
        QCOMPARE(login->passwordInput()->text(), filled ? password : QString());
        QTest::qWait(200);
        QCOMPARE(login->currentState(), LoginViewBase::STATE_DEFAULT);
        QCOMPARE(alertMessage(), QString());
        QCOMPARE(m_cloud->requestCount(POST, SIGN_IN), 0);
    }

    // Each failure of the sign-in, on both screens, with what stays stored.
    void signInFailures_data()
    {
        QTest::addColumn<bool>("scrolling");
        QTest::addColumn<FakeCloudFault>("fault");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        // True for status 500 and for no answer, which say nothing about the password. In the
        // other rows the stored password is removed.
        QTest::addColumn<bool>("passwordKept");

        // Seven faults on two screens make 14 rows, with tags such as "scrolling 401" and "login
        // 401".
        for (const bool scrolling : {true, false}) {
            const QString screen = scrolling ? QStringLiteral("scrolling ") : QStringLiteral("login ");
            auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(screen + QLatin1String(name)));
            };
            row("wrong password") << scrolling << FakeCloudFault::answer() << "wrong"
                                  << "error3" << false;
            row("locked out") << scrolling << FakeCloudFault::errorDocument("LockedOut") << PASSWORD
                              << "error4" << false;
            // Status 200 with an empty token element: the status alone does not sign in, and the
            // text is the same as for a wrong password.
            row("no access token") << scrolling
                                   << FakeCloudFault::status(200,
                                                             "<authenticated><accessToken/></authenticated>")
                                   << PASSWORD << "error3" << false;
            // The part after the x is the HTTP status, or 0 without an answer. The part before it
            // depends on the screen: 6 or 7 on the scrolling one, 4 or 5 on the other.
            row("401") << scrolling << FakeCloudFault::status(401) << PASSWORD
                       << (scrolling ? "6x401" : "4x401") << false;
            row("500") << scrolling << FakeCloudFault::status(500) << PASSWORD
                       << (scrolling ? "6x500" : "4x500") << true;
            // An answer without a token counts as a refusal, whatever its status.
            row("redirect") << scrolling << FakeCloudFault::redirect(302) << PASSWORD
                            << (scrolling ? "7x302" : "5x302") << false;
            row("no answer") << scrolling << FakeCloudFault::drop() << PASSWORD << (scrolling ? "7x0" : "5x0")
                             << true;
        }
    }
    void signInFailures()
    {
        QFETCH(bool, scrolling);
        QFETCH(FakeCloudFault, fault);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(bool, passwordKept);
        // The kind Answer leaves the service to judge the password itself, so no fault is
        // installed for it.
        if (fault.kind() != FakeCloudFault::Kind::Answer)
            m_cloud->failAlways(POST, SIGN_IN, fault);
        LoginViewBase *login = start(scrolling);
        type(login, USER, password, true);
        // The form is in its loading state since the click, so the return to the default state
        // marks the end of the attempt.
        QTRY_COMPARE_WITH_TIMEOUT(login->currentState(), LoginViewBase::STATE_DEFAULT, 10000);
        // A message key, or the site code after "error2".
        if (message == QLatin1String("error4"))
            message = Texts::content("error4", {MySolvaneSession::forgotPasswordUrl()});
        else if (message.startsWith(QLatin1String("error")))
            message = Texts::content(message);
        else
            message = siteCode(message);
        QTRY_COMPARE(alertMessage(), message);
        // QCOMPARE needs one type on both sides, hence the cast. The same form object must still
        // be on top, not a new one.
        QCOMPARE(ScreenFrame::topOf(m_navigator), static_cast<NavigatorScreen *>(login));
        QVERIFY(login->loginButton()->isEnabled());
        // The field keeps the password even in the rows where the store drops it.
        QCOMPARE(login->passwordInput()->text(), password);
        QVERIFY(MySolvaneSession::instance()->oauthTokenSecret().isEmpty());
        // The name and the flag stay; a password the service refused is not replayed.
        QCOMPARE(stored(Model::LOCAL_STORAGE_USERNAME), USER);
        QCOMPARE(stored(Model::LOCAL_STORAGE_REMEMBER), QStringLiteral("true"));
        QCOMPARE(stored(Model::LOCAL_STORAGE_PASSWORD), passwordKept ? password : QString());
    }

    void refusedBeforeAnythingIsSent_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("storedUser");
        QTest::addColumn<QString>("storedRemember");
        // Blanks only: stored as trimmed, then refused by the session.
        QTest::newRow("blank user") << "   "
                                    << "pw"
                                    << ""
                                    << "true";
        // Characters the request cannot carry: refused before anything is stored.
        QTest::newRow("quote in user") << "a\"b@example.com"
                                       << "pw" << QString() << QString();
        QTest::newRow("backslash in user") << "a\\b"
                                           << "pw" << QString() << QString();
        QTest::newRow("tab in password") << "pat"
                                         << "p\tw" << QString() << QString();
    }
    void refusedBeforeAnythingIsSent()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, storedUser);
        QFETCH(QString, storedRemember);
        LoginViewBase *login = start();
        // The text is set directly because a typed tab would move the focus and not enter a tab
        // character.
        login->usernameInput()->setText(user);
        login->passwordInput()->setText(password);
        QTest::mouseClick(login->rememberCheckBox(), Qt::LeftButton);
        QTest::mouseClick(login->loginButton(), Qt::LeftButton);
        // No wait is needed: the refusal happens within the click, and no loading state remains.
        QCOMPARE(login->currentState(), LoginViewBase::STATE_DEFAULT);
        QCOMPARE(alertMessage(), Texts::content("error3"));
        // A null and an empty QString compare equal, so the name alone does not tell "stored as
        // blank" from "not stored". The flag does: it is "true" for the blank user and empty in
        // the other rows.
        QCOMPARE(stored(Model::LOCAL_STORAGE_USERNAME), storedUser);
        QCOMPARE(stored(Model::LOCAL_STORAGE_REMEMBER), storedRemember);
        QTest::qWait(100);
        QCOMPARE(m_cloud->requestCount(POST, SIGN_IN), 0);
    }

    // An empty field makes the click do nothing at all, unlike a field of blanks, which brings up
    // the "error3" alert.
    void emptyFieldDoesNothing()
    {
        LoginViewBase *login = start();
        QTest::keyClicks(login->usernameInput(), USER);
        QTest::mouseClick(login->loginButton(), Qt::LeftButton);
        QCOMPARE(login->currentState(), LoginViewBase::STATE_DEFAULT);
        QCOMPARE(alertMessage(), QString());
        QCOMPARE(m_cloud->requestCount(POST, SIGN_IN), 0);
    }

    // Signed in, but the first load fails: the first screen says so and forgets the token; the
    // screen after a failed session check returns to its form in silence.
    void firstLoadFails_data()
    {
        QTest::addColumn<bool>("scrolling");
        QTest::addColumn<bool>("noSystem");
        QTest::addColumn<QString>("message");
        // The code ends in 0 although the injected fault is a 503: the status of the failed load
        // does not reach this message.
        QTest::newRow("scrolling, load error") << true << false << siteCode("8x0");
        QTest::newRow("scrolling, no system") << true << true << Texts::content("error8");
        QTest::newRow("login, load error") << false << false << QString();
        QTest::newRow("login, no system") << false << true << QString();
    }
    void firstLoadFails()
    {
        QFETCH(bool, scrolling);
        QFETCH(bool, noSystem);
        QFETCH(QString, message);
        // Either the location list is answered properly but holds no system, or the list names a
        // system whose document fails each time.
        if (noSystem) {
            m_cloud->setDocument(
                FakeCloudScenario::locationsPath(),
                QStringLiteral("<locations xmlns:atom=\"http://www.w3.org/2005/Atom\"><location>"
                               "<atom:link rel=\"self\" href=\"https://demo.invalid/locations/103\" "
                               "title=\"Workshop\"/><systems/></location></locations>"));
        } else {
            m_cloud->failAlways(QStringLiteral("GET"), FakeCloudScenario::systemPath("1001"),
                                FakeCloudFault::status(503));
        }
        LoginViewBase *login = start(scrolling);
        type(login, USER, PASSWORD, false);
        QTRY_COMPARE_WITH_TIMEOUT(login->currentState(), LoginViewBase::STATE_DEFAULT, 10000);
        // An alert could still follow the change of state; without this pause the rows that expect
        // silence would prove little.
        QTest::qWait(100);
        QCOMPARE(alertMessage(), message);
        QCOMPARE(ScreenFrame::topOf(m_navigator), static_cast<NavigatorScreen *>(login));
        // The expected value is the flag itself: the scrolling screen drops the token secret, the
        // other one keeps it.
        QCOMPARE(MySolvaneSession::instance()->oauthTokenSecret().isEmpty(), scrolling);
        QVERIFY(login->loginButton()->isEnabled());
    }
};

// Creates the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_SignInCloud)
#include "tst_SignInCloud.moc"
