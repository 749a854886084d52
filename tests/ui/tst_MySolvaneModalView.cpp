#include "NavigatorScreen.h"
#include "ScreenFrame.h"
#include "ViewNavigator.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/StyleSheet.h"
#include "standin/DetailView.h"
#include "standin/HomeView.h"
#include "standin/ZoneNameEditView.h"

#include "TestSupport.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using standin::DetailView;
using standin::ZoneNameEditView;

namespace {

// The demo system under a home screen, with the edit screen pushed over it.
struct EditFrame {
    QWidget window;
    ViewNavigator *navigator = nullptr;
    EditFrame()
    {
        window.resize(Model::MAX_CONTENT_WIDTH, Model::MAX_CONTENT_HEIGHT);
        auto *background = new VectorImage(QStringLiteral("appBackground_halvern"), &window);
        background->setScaleMode(VectorImage::SCALE_ZOOM);
        background->setGeometry(window.rect());
        navigator = new ViewNavigator(&window);
        navigator->setGeometry(window.rect());
        window.show();
        navigator->setFirstView(ViewNavigator::factory<standin::HomeView>());
        navigator->pushView(ViewNavigator::factory<ZoneNameEditView>());
    }
    ZoneNameEditView *edit() const { return qobject_cast<ZoneNameEditView *>(ScreenFrame::topOf(navigator)); }
    DetailView *detail() const { return qobject_cast<DetailView *>(ScreenFrame::topOf(navigator)); }
};

void click(QWidget *widget)
{
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(widget->window(), widget->rect().center()));
}

void rename(ZoneNameEditView *edit, const QString &name)
{
    edit->nameField()->selectAll();
    QTest::keyClicks(edit->nameField(), name);
}

void backKey(ViewNavigator *navigator)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Back, Qt::NoModifier);
    QCoreApplication::sendEvent(navigator, &press);
    QCoreApplication::sendEvent(navigator, &release);
}

QString zoneName()
{
    return Model::systemData() ? Model::systemData()->getZoneName(1) : QString();
}

} // namespace

class tst_MySolvaneModalView : public QObject {
    Q_OBJECT
    QString m_original;

private slots:
    void initTestCase()
    {
        ViewNavigator::setTransitionsEnabled(false);
        qApp->setStyleSheet(StyleSheet::text(0x1B499B));
    }
    void init()
    {
        TestSupport::resetModel();
        Model::initDemoData();
        QVERIFY(Model::systemData());
        m_original = zoneName();
        QVERIFY(!m_original.isEmpty());
        ZoneNameEditView::completeCount = 0;
        ZoneNameEditView::errorCount = 0;
    }
    void cleanup()
    {
        MySolvanePopupManager::closePopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestSupport::resetModel();
    }

    void labelsAndRestorePointOnEntry()
    {
        EditFrame frame;
        ZoneNameEditView *edit = frame.edit();
        QVERIFY(edit);
        QCOMPARE(edit->backButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(edit->doneButton()->text(), QStringLiteral("Save"));
        QVERIFY(Model::systemDataRestorePoint);
        QVERIFY(Model::systemDataRestorePoint != Model::systemData());
        QCOMPARE(Model::systemDataRestorePoint->getZoneName(1), m_original);
        QVERIFY(MySolvaneModalView::isEditOpen(frame.navigator));
        Screenshots::save(&frame.window, QStringLiteral("MySolvaneModalView_ZoneNameEditView"));
    }

    void saveWithoutEditsClosesAtOnce()
    {
        EditFrame frame;
        click(frame.edit()->doneButton());
        QCOMPARE(frame.navigator->length(), 1);
        QCOMPARE(ZoneNameEditView::completeCount, 0);
        QVERIFY(!MySolvaneModalView::isEditOpen(frame.navigator));
    }

    void cancelPutsTheEntryStateBack_data()
    {
        QTest::addColumn<bool>("byBackKey");
        QTest::newRow("cancel button") << false;
        QTest::newRow("device back key") << true;
    }
    void cancelPutsTheEntryStateBack()
    {
        QFETCH(bool, byBackKey);
        EditFrame frame;
        rename(frame.edit(), QStringLiteral("Den"));
        QCOMPARE(zoneName(), QStringLiteral("Den"));
        QVERIFY(frame.edit()->viewHasChanges());
        if (byBackKey)
            backKey(frame.navigator);
        else
            click(frame.edit()->backButton());
        QCOMPARE(frame.navigator->length(), 1);
        QCOMPARE(zoneName(), m_original);
        QVERIFY(!Model::systemHasChanges);
        QCOMPARE(ZoneNameEditView::completeCount, 0);
    }

    void editsBeforeAChildScreenStillCountForSave()
    {
        EditFrame frame;
        rename(frame.edit(), QStringLiteral("Den"));
        click(frame.edit()->detailsButton());
        QVERIFY(frame.detail());
        click(frame.detail()->backButton());

        ZoneNameEditView *rebuilt = frame.edit();
        QVERIFY(rebuilt);
        QVERIFY(rebuilt->viewHasChanges());
        QCOMPARE(rebuilt->nameField()->text(), QStringLiteral("Den"));
        // The restore point of the first entry stays.
        QCOMPARE(Model::systemDataRestorePoint->getZoneName(1), m_original);

        click(rebuilt->doneButton());
        QCOMPARE(ZoneNameEditView::completeCount, 1);
        QCOMPARE(frame.navigator->length(), 1);
        QCOMPARE(zoneName(), QStringLiteral("Den"));
        QVERIFY(!Model::systemHasChanges); // demo mode: cleared without sending
    }

    void aChildsReturnedChangeMarksTheScreen()
    {
        EditFrame frame;
        QVERIFY(!frame.edit()->viewHasChanges());
        click(frame.edit()->detailsButton());
        click(frame.detail()->changeButton());
        click(frame.detail()->backButton());
        QVERIFY(frame.edit()->viewHasChanges());
        click(frame.edit()->doneButton());
        QCOMPARE(ZoneNameEditView::completeCount, 1);
    }

    void cancelAfterAChildStillReturnsToTheFirstEntry()
    {
        EditFrame frame;
        rename(frame.edit(), QStringLiteral("Den"));
        click(frame.edit()->detailsButton());
        click(frame.detail()->backButton());
        QVERIFY(MySolvaneModalView::isEditOpen(frame.navigator));
        click(frame.edit()->backButton());
        QCOMPARE(zoneName(), m_original);
        QVERIFY(!MySolvaneModalView::isEditOpen(frame.navigator));
    }

    void aSecondEditScreenEnteredFreshReplacesTheRestorePoint()
    {
        EditFrame frame;
        rename(frame.edit(), QStringLiteral("Den"));
        frame.navigator->pushView(ViewNavigator::factory<ZoneNameEditView>());
        QVERIFY(frame.edit());
        QCOMPARE(Model::systemDataRestorePoint->getZoneName(1), QStringLiteral("Den"));
        rename(frame.edit(), QStringLiteral("Attic"));
        click(frame.edit()->doneButton());
        QCOMPARE(frame.navigator->length(), 2);
        QCOMPARE(zoneName(), QStringLiteral("Attic"));

        // The first screen, rebuilt, takes no new restore point; its Cancel goes back to the
        // second screen's entry.
        click(frame.edit()->backButton());
        QCOMPARE(zoneName(), QStringLiteral("Den"));
    }
};

QTEST_MAIN(tst_MySolvaneModalView)
#include "tst_MySolvaneModalView.moc"
