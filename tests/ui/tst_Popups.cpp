/*
 * Checks alerts, help pages and the busy indicator against a real window with a navigator in it.
 * The alert tests show an AlertPopupContainer over the navigator or its screen area, then ask
 * MySolvanePopupManager what is open. Its static state outlives a single test, so cleanup() closes
 * what is left. The help tests give text to InfoContainer and turn its pages with the skin's
 * buttons. SampleScreen lies behind the pop-ups, and its button, field and key count tell whether
 * input got through.
 */
#include "NavigatorScreen.h"
#include "ScreenFrame.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/ArtButton.h"
#include "components/BusyIndicatorContainer.h"
#include "components/InfoContainer.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/InfoContainerSkin.h"
#include "skins/StyleSheet.h"

#include "TestSupport.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {

using Page = InfoContainer::Page;

// A plain screen with a heading, a field and a button, to show pop-ups over. Counts the menu keys
// that reach it.
class SampleScreen : public NavigatorScreen {
public:
    QPushButton *button = nullptr;
    QLineEdit *field = nullptr;
    int menuKeys = 0;
    SampleScreen()
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(40, 30, 40, 30);
        auto *heading = new QLabel(QStringLiteral("Living Room"), this);
        heading->setStyleSheet(QStringLiteral("font-size: 26px; font-weight: bold;"));
        auto *detail = new QLabel(QStringLiteral("72° · Heating to 70°"), this);
        detail->setStyleSheet(QStringLiteral("font-size: 16px; color: #8A98A8;"));
        button = new QPushButton(QStringLiteral("Behind"), this);
        StyleSheet::setStyleName(button, QStringLiteral("popupButton"));
        field = new QLineEdit(this);
        layout->addWidget(heading);
        layout->addWidget(detail);
        layout->addWidget(field);
        layout->addStretch();
        layout->addWidget(button, 0, Qt::AlignLeft);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Menu)
            ++menuKeys;
        // Passed on for each key, counted or not, so the base class still gets to handle Menu and
        // Back as on other screens.
        NavigatorScreen::keyPressEvent(event);
    }
};

// The window as the application shows it, the sample screen first.
struct Frame : ScreenFrame {
    Frame() { navigator()->setFirstView(ViewNavigator::factory<SampleScreen>()); }
    // The cast is right only while this navigator is given nothing but SampleScreen factories,
    // which is so in the tests below.
    SampleScreen *screen() const { return static_cast<SampleScreen *>(top()); }
};

// The area must be a parent of the child, directly or further up, because QWidget::mapTo()
// requires it. The result serves both to compare centres and to aim clicks.
QPoint centreIn(const QWidget *child, const QWidget *area)
{
    return child->mapTo(area, child->rect().center());
}

} // namespace

class tst_Popups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void cleanup()
    {
        MySolvanePopupManager::closePopup();
        // Objects given to deleteLater() would otherwise wait for an event loop. Sending these
        // events by hand deletes them now, before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void alertOpensCentredAndModalAndClosesByItsButton()
    {
        Frame frame;
        QVERIFY(QTest::qWaitForWindowExposed(frame.window()));
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
        MySolvanePopupManager::closePopup(); // nothing open: nothing happens

        auto *alert = AlertPopupContainer::show(
            frame.navigator()->screenArea(), QStringLiteral("The changes could not be saved. (Code: 9x500)"));
        QVERIFY(MySolvanePopupManager::isPopupOpen());
        QCOMPARE(MySolvanePopupManager::popup(), alert);
        QCOMPARE(MySolvanePopupManager::owner(), frame.navigator()->screenArea());
        QCOMPARE(alert->closeButton()->text(), QStringLiteral("OK"));
        QCOMPARE(alert->width(), AlertPopupContainer::WIDTH);
        QVERIFY(alert->isVisible());
        // The alert's owner is the screen area, but the centre is compared with the navigator's,
        // so this holds only while the two share a centre.
        QCOMPARE(centreIn(alert, frame.navigator()), frame.navigator()->rect().center());
        Screenshots::save(frame.window(), QStringLiteral("AlertPopupContainer"));

        // Modal: a click on the screen behind goes nowhere.
        SampleScreen *screen = frame.screen();
        QSignalSpy behind(screen->button, &QPushButton::clicked);
        // The click goes to the native window at the button's position, as a real tap would, so Qt
        // decides who receives it.
        QTest::mouseClick(frame.window()->windowHandle(), Qt::LeftButton, {},
                          centreIn(screen->button, frame.window()));
        QCOMPARE(behind.count(), 0);

        // The owner resized: the pop-up is centred again.
        frame.window()->resize(700, 500);
        frame.navigator()->resize(700, 500);
        QCOMPARE(centreIn(alert, frame.navigator()), frame.navigator()->rect().center());

        QSignalSpy closed(alert, &PopUpContainer::closed);
        QTest::mouseClick(frame.window()->windowHandle(), Qt::LeftButton, {},
                          centreIn(alert->closeButton(), frame.window()));
        QCOMPARE(closed.count(), 1);
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
        QVERIFY(!alert->isVisible());
        // Closing hides the pop-up but does not forget it, so popup() is not null here although
        // nothing is open. Ask isPopupOpen() to learn whether one is up.
        QCOMPARE(MySolvanePopupManager::popup(), alert); // kept until the next one
        // Closing again must not announce it again: the count stays at 1.
        MySolvanePopupManager::closePopup();
        QCOMPARE(closed.count(), 1);
        // Closed, it no longer blocks the screen.
        QTest::mouseClick(frame.window()->windowHandle(), Qt::LeftButton, {},
                          centreIn(screen->button, frame.window()));
        QCOMPARE(behind.count(), 1);
    }

    void modalPopupTakesAllInput()
    {
        Frame frame;
        // A second screen gives Back something to pop. The length is then 2, and a Back key that
        // got past the pop-up would make it 1, as it does at the end of the test.
        frame.navigator()->pushView(ViewNavigator::factory<SampleScreen>());
        SampleScreen *screen = frame.screen();
        frame.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame.window()));
        screen->field->setFocus();
        // Shows that letters and the menu key do arrive without a pop-up; otherwise the unchanged
        // text and count further down would prove nothing.
        QTest::keyClick(screen->field, Qt::Key_A);
        QCOMPARE(screen->field->text(), QStringLiteral("a"));
        QTest::keyClick(screen, Qt::Key_Menu);
        QCOMPARE(screen->menuKeys, 1);

        auto *alert = AlertPopupContainer::show(frame.navigator()->screenArea(), QStringLiteral("Saved."));
        const auto insideAlert = [alert] {
            QWidget *focused = QApplication::focusWidget();
            return focused && (focused == alert || alert->isAncestorOf(focused));
        };
        QVERIFY(insideAlert());
        // The device's keys stop at the pop-up: back pops nothing, menu reaches no screen.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Back);
        // Besides the focused widget, the keys are sent straight to the screen and the navigator.
        // Such keys do not depend on the focus, so a pop-up that merely took the focus would fail
        // here.
        QTest::keyClick(screen, Qt::Key_Back);
        QTest::keyClick(frame.navigator(), Qt::Key_Back);
        QTest::keyClick(screen, Qt::Key_Menu);
        QCOMPARE(frame.navigator()->length(), 2);
        QCOMPARE(screen->menuKeys, 1);
        QVERIFY(MySolvanePopupManager::isPopupOpen());
        // The focus does not reach the controls behind it, nor do their keys.
        screen->field->setFocus();
        // Checked with no event loop turn after setFocus(), so the pop-up must keep the focus or
        // take it back at once.
        QVERIFY(insideAlert());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(insideAlert());
        QTest::keyClick(screen->field, Qt::Key_B);
        QCOMPARE(screen->field->text(), QStringLiteral("a"));

        // Closed, the screens have the keys again.
        MySolvanePopupManager::closePopup();
        screen->field->setFocus();
        // The field goes from "a" to "ac", so the "b" sent while the alert was open was dropped
        // and not merely delayed.
        QTest::keyClick(screen->field, Qt::Key_C);
        QCOMPARE(screen->field->text(), QStringLiteral("ac"));
        QTest::keyClick(frame.navigator(), Qt::Key_Back);
        QCOMPARE(frame.navigator()->length(), 1);
    }

    void secondPopupReplacesTheFirstWithoutClosingIt()
    {
        Frame frame;
        auto *first = AlertPopupContainer::show(frame.navigator(), QStringLiteral("First"));
        QSignalSpy firstClosed(first, &PopUpContainer::closed);
        // Turns null when the alert is deleted, so the test can ask whether it still exists
        // without touching freed memory.
        QPointer<AlertPopupContainer> firstAlive(first);
        auto *second = AlertPopupContainer::show(frame.navigator(), QStringLiteral("Second"));
        QCOMPARE(firstClosed.count(), 0);
        // A replaced alert is hidden at once, but its deletion waits for the events sent below.
        // After those, first must not be used.
        QVERIFY(!first->isVisible());
        QCOMPARE(MySolvanePopupManager::popup(), second);
        QVERIFY(MySolvanePopupManager::isPopupOpen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!firstAlive);
        QCOMPARE(static_cast<AlertPopupContainer *>(MySolvanePopupManager::popup())->message(),
                 QStringLiteral("Second"));
        MySolvanePopupManager::closePopup();
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
    }

    void popupOverTheScreenAreaSurvivesAScreenChange()
    {
        Frame frame;
        auto *alert =
            AlertPopupContainer::show(frame.navigator()->screenArea(), QStringLiteral("Saved with errors"));
        // Only one screen is there, so this has nothing to pop; replaceView() then swaps that
        // screen for a new one. The alert belongs to the screen area and not to a screen, so it
        // must outlast both calls and the pending deletions.
        frame.navigator()->popToFirstView();
        frame.navigator()->replaceView(ViewNavigator::factory<SampleScreen>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(alert->isVisible());
        QVERIFY(MySolvanePopupManager::isPopupOpen());
        // Still on top: the pop-up is what is under its own centre.
        QWidget *hit = frame.window()->childAt(centreIn(alert, frame.window()));
        // childAt() returns the innermost widget at a point, which may be a label inside the
        // alert, hence the second condition.
        QVERIFY(hit == alert || alert->isAncestorOf(hit));
    }

    void heightFollowsTheMessage()
    {
        Frame frame;
        auto *shortAlert = AlertPopupContainer::show(frame.navigator(), QStringLiteral("Done."));
        // Read before the next alert is shown, because that one replaces the first and leads to
        // its deletion.
        const int shortHeight = shortAlert->height();
        auto *longAlert = AlertPopupContainer::show(
            frame.navigator(),
            QStringLiteral("The wall control did not answer. Check that it is connected to the "
                           "internet, then try again in a few minutes."));
        QVERIFY(longAlert->height() > shortHeight + 20);
        QCOMPARE(longAlert->width(), AlertPopupContainer::WIDTH);
        // Server texts are shown as they are, never as markup.
        longAlert->setMessage(QStringLiteral("<b>Zone</b>"));
        // With plain text the tags appear as typed. QLabel's default format would detect the
        // markup and show a bold word.
        QCOMPARE(longAlert->titleLabel()->textFormat(), Qt::PlainText);
    }

    // A line that begins with a brace starts a new page, and its title is that line without its
    // first and last characters. Blank lines are dropped, and a page without a body is left out:
    // "{One}", "{Two}", "Body" gives the single page Two. Text before the first title makes a page
    // whose title is std::nullopt.
    void helpTextSplitsIntoPages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Page>>("pages");
        QTest::newRow("untitled, titled, titled")
            << "Plain line\n{First}\nBody one\n\nBody two\n{Second}\nLast line"
            << QList<Page>{{std::nullopt, "Plain line"},
                           {QStringLiteral("First"), "Body one\nBody two"},
                           {QStringLiteral("Second"), "Last line"}};
        QTest::newRow("two titles in a row")
            << "{One}\n{Two}\nBody" << QList<Page>{{QStringLiteral("Two"), "Body"}};
        QTest::newRow("a title alone") << "{Only}" << QList<Page>{};
        // Lines are split at "\n" alone, so the title line here ends in "\r". The cut takes that
        // character and leaves the brace: "Title}".
        QTest::newRow("carriage returns stay") << "{Title}\r\nBody\r\n"
                                               << QList<Page>{{QStringLiteral("Title}"), "Body\r"}};
        QTest::newRow("empty") << "" << QList<Page>{};
        QTest::newRow("last character cut whatever it is")
            << "{Heat pump\nText" << QList<Page>{{QStringLiteral("Heat pum"), "Text"}};
    }

    void helpTextSplitsIntoPages()
    {
        QFETCH(QString, text);
        QFETCH(QList<Page>, pages);
        QCOMPARE(InfoContainer::parse(text), pages);
        InfoContainer info;
        info.setContent(text);
        QCOMPARE(info.pageCount(), int(pages.size()));
        // Also 0 for the rows without pages, so the index alone does not tell whether there is a
        // page.
        QCOMPARE(info.pageIndex(), 0);
    }

    void pageButtonsTurnWithinTheHelp()
    {
        InfoContainer info;
        // Each signal carries the property's name, its old value and its new value. All properties
        // share this signal, so the loop below picks out the title.
        QSignalSpy changes(&info, &InfoContainer::propertyChange);
        info.setContent(QStringLiteral("Intro\n{Modes}\nHeat or cool\n{Fan}\nAuto or on"));
        QCOMPARE(info.pageCount(), 3);
        QCOMPARE(info.body(), QStringLiteral("Intro"));
        QCOMPARE(info.title(), QString());
        ArtButton *next = info.skin()->next();
        ArtButton *previous = info.skin()->previous();
        previous->click();
        QCOMPARE(info.pageIndex(), 0);
        next->click();
        QCOMPARE(info.pageIndex(), 1);
        QCOMPARE(info.title(), QStringLiteral("Modes"));
        QCOMPARE(info.skin()->titleDisplay()->text(), QStringLiteral("Modes"));
        QCOMPARE(info.skin()->bodyDisplay()->toPlainText(), QStringLiteral("Heat or cool"));
        next->click();
        next->click();
        QCOMPARE(info.pageIndex(), 2);
        // With three pages the valid indexes are 0 to 2. Others are ignored and not moved to the
        // nearest page: -1 would then have led to page 0.
        info.turnToPage(3);
        info.turnToPage(-1);
        QCOMPARE(info.pageIndex(), 2);
        QCOMPARE(info.body(), QStringLiteral("Auto or on"));

        // Each change is announced once, with old and new values.
        QList<QVariantList> titleChanges;
        for (const auto &args : changes)
            if (args.at(0).toString() == QLatin1String("title"))
                titleChanges << QVariantList{args.at(1), args.at(2)};
        // Three pages but two entries: the title was already empty when the untitled intro came
        // up, and clicks that turn no page announce nothing.
        QCOMPARE(titleChanges, (QList<QVariantList>{{QString(), QStringLiteral("Modes")},
                                                    {QStringLiteral("Modes"), QStringLiteral("Fan")}}));

        // A text without pages keeps what was shown; the buttons do nothing.
        changes.clear();
        // A title without a body gives no page, so the count falls from 3 to 0 while index, title
        // and body stay at the last page. Index 2 with a count of 0 is thus a possible state.
        info.setContent(QStringLiteral("{Lonely title}"));
        QCOMPARE(info.pageCount(), 0);
        QCOMPARE(info.title(), QStringLiteral("Fan"));
        QCOMPARE(info.body(), QStringLiteral("Auto or on"));
        next->click();
        previous->click();
        QCOMPARE(info.pageIndex(), 2);
        QCOMPARE(changes.count(), 1); // only pageCount
    }

    void helpAndBusyScreenshots()
    {
        Frame frame;
        QVERIFY(QTest::qWaitForWindowExposed(frame.window()));
        SampleScreen *screen = frame.screen();
        auto *info = new InfoContainer(screen);
        info->setContent(QStringLiteral(
            "{Comfort settings}\nEach zone follows the comfort activity of its schedule: home, away, sleep "
            "or "
            "wake.\n\nChange the heat and cool set points of an activity, and the zone uses them the next "
            "time "
            "that activity starts.\n{Holds}\nA hold keeps a zone at its current activity until the time you "
            "choose.\n{Fan}\nThe fan can run on auto, low, medium or high."));
        // Centres the help by moving a rectangle at the origin by half the space left over: a
        // screen 600 wide and a hint of 400 would move it 100 to the right.
        info->setGeometry(QRect(QPoint(0, 0), info->sizeHint())
                              .translated((screen->width() - info->sizeHint().width()) / 2,
                                          (screen->height() - info->sizeHint().height()) / 2));
        info->show();
        // Turns to the second of three pages, which has a neighbour on either side, so Previous
        // must be enabled.
        info->skin()->next()->click();
        Screenshots::save(frame.window(), QStringLiteral("InfoContainer"));
        QVERIFY(info->skin()->previous()->isEnabled());
        // Removed so that it does not cover the busy indicator in the next picture. A deleted
        // child leaves its parent, so the screen will not delete it again.
        delete info;

        // The indicator is built when first shown; until then this returns null, and a caller has
        // to allow for that.
        QVERIFY(!screen->busyIndicator());
        screen->setBusyIndicatorShown(true);
        BusyIndicatorContainer *busy = screen->busyIndicator();
        QVERIFY(busy && busy->isVisible());
        QCOMPARE(busy->size(), QSize(100, 100));
        QCOMPARE(centreIn(busy, screen), screen->rect().center());
        const int angle = busy->angle();
        // Keeps running the event loop and checking again until the angle differs or the time is
        // up, which gives the animation a chance to move.
        QTRY_VERIFY(busy->angle() != angle); // it turns
        Screenshots::save(frame.window(), QStringLiteral("BusyIndicatorContainer"));
        screen->setBusyIndicatorShown(false);
        QVERIFY(!screen->isBusyIndicatorShown());
        QCOMPARE(screen->busyIndicator(), busy); // built once, reused
    }
};

QTEST_MAIN(tst_Popups)
#include "tst_Popups.moc"
