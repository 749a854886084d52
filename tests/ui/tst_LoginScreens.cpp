#include "UiSeams.h"
#include "ViewNavigator.h"
#include "data/Model.h"
#include "net/MySolvaneSession.h"
#include "skins/StyleSheet.h"
#include "views/home/HomeView.h"
#include "views/login/LoginView.h"
#include "views/login/LoginViewScrolling.h"

#include "Seams.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The sign-in screens on their own: what needs no server (demo mode, the password page, the remember
// box, the keyboard), and how they look.
class tst_LoginScreens : public QObject {
    Q_OBJECT
    ViewNavigator *m_navigator = nullptr;

    template <typename T> T *open(ViewData data = nullptr)
    {
        delete m_navigator;
        m_navigator = new ViewNavigator;
        m_navigator->resize(Model::MAX_CONTENT_WIDTH, Model::MAX_CONTENT_HEIGHT);
        m_navigator->setFirstView(ViewNavigator::factory<T>(), data);
        m_navigator->show();
        if (!QTest::qWaitForWindowExposed(m_navigator))
            return nullptr;
        return qobject_cast<T *>(m_navigator->activeView());
    }

private slots:
    void init()
    {
        TestSupport::resetModel();
        UiSeams::reset();
        ViewNavigator::setTransitionsEnabled(false);
        Model::init();
        StyleSheet::applyToApplication();
    }
    void cleanup()
    {
        delete m_navigator;
        m_navigator = nullptr;
        UiSeams::reset();
        TestSupport::resetModel();
    }

    void looks()
    {
        for (const QString &brand : {Model::BRAND_HALVERN, Model::BRAND_TOLMEK, Model::BRAND_PEMRA}) {
            Seams::setBuildBrand(brand);
            LoginViewScrolling *scrolling = open<LoginViewScrolling>();
            QVERIFY(scrolling);
            Screenshots::save(m_navigator, QStringLiteral("LoginViewScrolling_") + brand);
            LoginView *login = open<LoginView>();
            QVERIFY(login);
            login->usernameInput()->setText(QStringLiteral("pat@example.com"));
            login->passwordInput()->setText(QStringLiteral("secret"));
            login->rememberCheckBox()->setChecked(true);
            Screenshots::save(m_navigator, QStringLiteral("LoginView_") + brand);
        }
    }
};

QTEST_MAIN(tst_LoginScreens)
#include "tst_LoginScreens.moc"
