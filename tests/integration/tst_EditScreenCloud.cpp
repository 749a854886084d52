#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "NavigatorScreen.h"
#include "ScreenFrame.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "standin/ZoneNameEditView.h"
#include "text/Texts.h"

#include "TestSupport.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using standin::ZoneNameEditView;

namespace {
const QString POST = QStringLiteral("POST");

void click(QWidget *widget, QPoint pos = {})
{
    if (pos.isNull())
        pos = widget->rect().center();
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(widget->window(), pos));
}

QString configPath()
{
    return FakeCloudScenario::configPath(FakeCloudScenario::systemIds().constFirst());
}

QString systemPath()
{
    return FakeCloudScenario::systemPath(FakeCloudScenario::systemIds().constFirst());
}
} // namespace

// The edit-screen base saving through the fake cloud.
class tst_EditScreenCloud : public QObject {
    Q_OBJECT
    FakeCloud *m_cloud = nullptr;
    QWidget *m_window = nullptr;
    ViewNavigator *m_navigator = nullptr;

    ZoneNameEditView *edit() const
    {
        return qobject_cast<ZoneNameEditView *>(ScreenFrame::topOf(m_navigator));
    }

    void renameAndSave(const QString &name)
    {
        edit()->nameField()->selectAll();
        QTest::keyClicks(edit()->nameField(), name);
        click(edit()->doneButton());
    }

private slots:
    void initTestCase()
    {
        ViewNavigator::setTransitionsEnabled(false);
        qApp->setStyleSheet(StyleSheet::text(0x1B499B));
    }
    void init()
    {
        TestSupport::resetModel();
        m_cloud = new FakeCloud(this);
        QVERIFY(m_cloud->start());
        Seams::setLaunchParameters({{QStringLiteral("apiURL"), m_cloud->baseUrl()}});
        Model::init();
        QVERIFY(TestSupport::signInAndLoad());

        m_window = new QWidget;
        m_window->resize(Model::MAX_CONTENT_WIDTH, Model::MAX_CONTENT_HEIGHT);
        auto *background = new VectorImage(QStringLiteral("appBackground_halvern"), m_window);
        background->setScaleMode(VectorImage::SCALE_ZOOM);
        background->setGeometry(m_window->rect());
        m_navigator = new ViewNavigator(m_window);
        m_navigator->setGeometry(m_window->rect());
        m_window->show();
        m_navigator->setFirstView(ViewNavigator::factory<standin::HomeView>());
        m_navigator->pushView(ViewNavigator::factory<ZoneNameEditView>());
        QVERIFY(edit());
        ZoneNameEditView::completeCount = 0;
        ZoneNameEditView::errorCount = 0;
        m_cloud->clearRequests();
    }
    void cleanup()
    {
        MySolvanePopupManager::closePopup();
        delete m_window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_cloud;
        TestSupport::resetModel();
    }

    void saveShowsTheBusyStateUntilThePostIsAnswered()
    {
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::delay(400));
        renameAndSave(QStringLiteral("Den"));
        ZoneNameEditView *screen = edit();
        QVERIFY(screen);
        QCOMPARE(screen->currentState(), QStringLiteral("loading"));
        QVERIFY(screen->isBusyIndicatorShown());
        QVERIFY(!screen->doneButton()->isEnabled());
        QVERIFY(!screen->backButton()->isEnabled());
        QVERIFY(!screen->contentContainer()->isEnabled());
        Screenshots::save(m_window, QStringLiteral("MySolvaneModalView_saving"));

        // Neither a background tap nor the back key ends the wait of a save in flight.
        click(screen, QPoint(3, screen->height() - 3));
        QCOMPARE(screen->currentState(), QStringLiteral("loading"));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
        QCoreApplication::sendEvent(m_navigator, &press);
        QCoreApplication::sendEvent(m_navigator, &release);
        QCOMPARE(edit(), screen);
        QCOMPARE(Model::systemData()->getZoneName(1), QStringLiteral("Den"));

        QTRY_COMPARE_WITH_TIMEOUT(m_navigator->length(), 1, 5000);
        QCOMPARE(ZoneNameEditView::completeCount, 1);
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 1);
        QVERIFY(m_cloud->lastRequest(POST, configPath())
                    .formValue(QStringLiteral("data"))
                    .contains(QStringLiteral("<name>Den</name>")));
        QVERIFY(m_cloud->document(systemPath()).contains(QStringLiteral("<name>Den</name>")));
        QVERIFY(!Model::systemHasChanges);
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
    }

    void failedSaveShowsTheErrorWithItsSiteCode_data()
    {
        QTest::addColumn<bool>("changedOnServer");
        QTest::addColumn<int>("status");
        QTest::newRow("server error") << false << 500;
        QTest::newRow("changed on the server") << true << 412;
    }
    void failedSaveShowsTheErrorWithItsSiteCode()
    {
        QFETCH(bool, changedOnServer);
        QFETCH(int, status);
        const QString serverName = Model::systemData()->getZoneName(1);
        if (changedOnServer)
            m_cloud->setEtag(systemPath(), QStringLiteral("\"changed-elsewhere\""));
        else
            m_cloud->failOnce(POST, configPath(), FakeCloudFault::status(500));

        renameAndSave(QStringLiteral("Den"));
        QTRY_COMPARE_WITH_TIMEOUT(ZoneNameEditView::errorCount, 1, 5000);
        QCOMPARE(ZoneNameEditView::completeCount, 0);
        // The screen closed; the message stays over the screen below.
        QCOMPARE(m_navigator->length(), 1);
        QVERIFY(MySolvanePopupManager::isPopupOpen());
        auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
        QVERIFY(alert && alert->isVisible());
        QCOMPARE(alert->titleLabel()->text(),
                 Texts::content(QStringLiteral("error2")) + QStringLiteral(" (Code: 9x%1)").arg(status));
        QCOMPARE(alert->closeButton()->text(), Texts::content(QStringLiteral("ok")));
        Screenshots::save(m_window, QStringLiteral("MySolvaneModalView_saveFailed_%1").arg(status));

        if (changedOnServer) {
            // The server wins: the local edit is gone and nothing stays pending.
            QVERIFY(!Model::systemHasChanges);
            QCOMPARE(Model::systemData()->getZoneName(1), serverName);
        } else {
            // The edit stays pending for the next synchronisation.
            QVERIFY(Model::systemHasChanges);
            QCOMPARE(Model::systemData()->getZoneName(1), QStringLiteral("Den"));
        }
        click(alert->closeButton());
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
    }

    void anUnrelatedCompleteDoesNotEndTheSave()
    {
        m_cloud->failOnce(POST, configPath(), FakeCloudFault::delay(800));
        renameAndSave(QStringLiteral("Den"));
        ZoneNameEditView *screen = edit();

        // A status reload of its own completes while the post is still out.
        bool statusDone = false;
        const OperationId status = Model::requestSystemStatus();
        Model::instance()->listenOnce(status, {MySolvaneEvent::COMPLETE, MySolvaneEvent::ERROR}, this,
                                      [&](const MySolvaneEvent &) { statusDone = true; });
        QTRY_VERIFY_WITH_TIMEOUT(statusDone, 5000);
        QCOMPARE(edit(), screen);
        QCOMPARE(screen->currentState(), QStringLiteral("loading"));
        QCOMPARE(ZoneNameEditView::completeCount, 0);

        QTRY_COMPARE_WITH_TIMEOUT(m_navigator->length(), 1, 5000);
        QCOMPARE(ZoneNameEditView::completeCount, 1);
    }
};

QTEST_MAIN(tst_EditScreenCloud)
#include "tst_EditScreenCloud.moc"
