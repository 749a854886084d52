/*
 * Checks MySolvaneView on a navigator: its default, info and loading states, the help pop-up, the
 * back and done buttons, the frame on large windows, the data objects passed between screens and
 * the hooks of a synchronisation. Screens are handed over as factories, because the navigator
 * builds them itself and does so again when the screen above is popped. HelpScreen adds content
 * and makes two inherited members callable from a test, while FlagData gives fixed answers to what
 * a screen asks of its data. Locale, border and safe area are set in the static Model, so each
 * test ends with a reset.
 */
#include "NavigatorScreen.h"
#include "ScreenFrame.h"
#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/InfoContainer.h"
#include "data/Model.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/MySolvaneView.h"

#include "TestSupport.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A screen with help and a label of content; counts the outcomes of its synchronisations.
class HelpScreen : public MySolvaneView {
public:
    // Not owned through this pointer: setContent() puts the label under the content container,
    // which deletes it along with the screen.
    QLabel *label = nullptr;
    int completes = 0;
    int errors = 0;
    explicit HelpScreen(const QString &helpKey)
    {
        // An empty key is allowed and leaves the help button hidden.
        setHelpID(helpKey);
        label = new QLabel(QStringLiteral("Living Room"));
        label->setStyleSheet(QStringLiteral("font-size: 26px; font-weight: bold;"));
        setContent({label});
    }
    using MySolvaneView::getReturnedObject;
    using MySolvaneView::syncSystemData;

protected:
    // Counting instead of setting a flag lets a test tell one call from two.
    void syncDidComplete(const MySolvaneEvent &) override { ++completes; }
    void syncDidError(const MySolvaneEvent &) override { ++errors; }
};

// A data class that says whether the screen holds edits and whether done avoids the first screen.
class FlagData final : public IViewData {
public:
    FlagData(bool changed, bool avoidPopToFirst) : m_changed(changed), m_avoid(avoidPopToFirst) {}
    bool viewHasChanges() const override { return m_changed; }
    // With true, done closes a single screen, so a stack of three goes to two and not to one.
    bool avoidPopToFirst() const override { return m_avoid; }

private:
    bool m_changed;
    bool m_avoid;
};

// The key is captured by value, since the navigator may run the factory again long after the
// argument, often a temporary, is gone. Each run makes a new screen, so a pointer to an earlier
// one must not be kept across a pop.
ScreenFactory helpScreen(const QString &key)
{
    return [key] { return new HelpScreen(key); };
}

} // namespace

class tst_MySolvaneView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        TestSupport::resetModel();
        Model::setLocaleChain({QStringLiteral("xx_XX"), QStringLiteral("en_US")});
    }
    void cleanup()
    {
        // The frames are locals of the tests and are gone by now. What may remain is a pop-up and
        // widgets waiting for deleteLater(), and both are dealt with before the model is reset.
        MySolvanePopupManager::closePopup();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestSupport::resetModel();
    }

    void bareScreenIsAnEmptyFrameThatGoesBack()
    {
        ScreenFrame frame;
        frame.navigator()->setFirstView(helpScreen(QString()));
        // The class itself without a subclass, pushed over another screen so that back has
        // somewhere to go.
        frame.navigator()->pushView(ViewNavigator::factory<MySolvaneView>());
        MySolvaneView *bare = frame.top<MySolvaneView>();
        QVERIFY(bare);
        // Checks the order as well as the names. The outer parentheses keep the commas of the list
        // from splitting the macro's arguments.
        QCOMPARE(bare->states(), (QStringList{"default", "info", "loading"}));
        QCOMPARE(bare->currentState(), QStringLiteral("default"));
        QCOMPARE(bare->getAnalyticsData().title(), QStringLiteral("MySolvaneView"));
        QVERIFY(bare->getAnalyticsData().parameters().isEmpty());
        // No help key was set, so there is nothing for the button to open, while back and done are
        // shown even on a bare screen.
        QVERIFY(!bare->infoButton()->isVisible());
        QVERIFY(bare->backButton()->isVisible());
        QVERIFY(bare->doneButton()->isVisible());
        Screenshots::save(frame.window(), QStringLiteral("MySolvaneView_bare"));

        // No content: the done button has no action.
        ScreenFrame::click(bare->doneButton());
        QCOMPARE(frame.navigator()->length(), 2);
        // The length alone would also be 2 if the screen had been replaced by another, so the
        // pointer is compared too.
        QCOMPARE(frame.top<MySolvaneView>(), bare);

        ScreenFrame::click(bare->backButton());
        QCOMPARE(frame.navigator()->length(), 1);
    }

    // A screen built and discarded before its creation completed (never on a stack) frees its
    // content with it.
    void contentGoesWithAScreenNeverCreated()
    {
        auto *screen = new HelpScreen(QString());
        // A QPointer turns null when its object is destroyed, which allows the check after the
        // delete. screen->label could no longer be read then.
        const QPointer<QLabel> label = screen->label;
        // The constructor alone has already handed the label over, without any navigator involved.
        QCOMPARE(label->parentWidget(), screen->contentContainer());
        delete screen;
        QVERIFY(label.isNull());
    }

    void doneGoesToTheFirstScreen()
    {
        ScreenFrame frame;
        frame.navigator()->setFirstView(helpScreen(QString()));
        // Four screens in all, so that going back by just one would leave three and fail the
        // check.
        for (int i = 0; i < 3; ++i)
            frame.navigator()->pushView(helpScreen(QString()));
        ScreenFrame::click(frame.top<MySolvaneView>()->doneButton());
        QCOMPARE(frame.navigator()->length(), 1);
    }

    // The index counts from 1 at the bottom and names the last screen that stays: with five on the
    // stack, 2 leaves two and 1 leaves the first. An index equal to the length or beyond it, 5 or
    // 7, leaves the stack as it was.
    void popToViewIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("left");
        QTest::newRow("two of five") << 2 << 2;
        QTest::newRow("beyond the stack") << 7 << 5;
        QTest::newRow("the stack's own length") << 5 << 5;
        QTest::newRow("first") << 1 << 1;
    }
    void popToViewIndex()
    {
        QFETCH(int, index);
        QFETCH(int, left);
        ScreenFrame frame;
        frame.navigator()->setFirstView(helpScreen(QString()));
        for (int i = 0; i < 4; ++i)
            frame.navigator()->pushView(helpScreen(QString()));
        // The screen that receives the call may be among those popped, so the top is looked up
        // again afterwards instead of being kept in a variable.
        frame.top<MySolvaneView>()->popToViewIndex(index);
        QCOMPARE(frame.navigator()->length(), left);
        QVERIFY(frame.top<MySolvaneView>());
    }

    void helpShowsTheKeysPagesAndTapsLeaveIt()
    {
        ScreenFrame frame;
        frame.navigator()->setFirstView(helpScreen(QStringLiteral("pagedHelp")));
        MySolvaneView *screen = frame.top<MySolvaneView>();
        QVERIFY(screen->infoButton()->isVisible());
        // The pop-up is not made with the screen but when the info state is first entered, so
        // callers must expect null until then.
        QVERIFY(!screen->infoPopup());

        ScreenFrame::click(screen->infoButton());
        QCOMPARE(screen->currentState(), QStringLiteral("info"));
        InfoContainer *help = screen->infoPopup();
        QVERIFY(help && help->isVisible());
        // Both sides come from parse(), so this shows only that the right key's text was taken.
        // The page count and the title that follow are fixed values and check the parsing as well.
        QCOMPARE(help->pages(), InfoContainer::parse(Texts::help(QStringLiteral("pagedHelp"))));
        QCOMPARE(help->pageCount(), 2);
        QCOMPARE(help->title(), QStringLiteral("Heating"));
        Screenshots::save(frame.window(), QStringLiteral("MySolvaneView_info"));

        // A tap inside the help changes nothing; one on the background closes it.
        ScreenFrame::click(help);
        QCOMPARE(screen->currentState(), QStringLiteral("info"));
        // A point near the lower left corner that neither the help nor the label may cover, or the
        // tap would count as theirs and the help would stay open.
        ScreenFrame::click(screen->contentContainer(), QPoint(5, screen->contentContainer()->height() - 5));
        QCOMPARE(screen->currentState(), QStringLiteral("default"));
        QVERIFY(!help->isVisible());

        // The help button toggles, and the pop-up is built once.
        ScreenFrame::click(screen->infoButton());
        // The same pointer as before: closing had only hidden the pop-up, which is shown again.
        QCOMPARE(screen->infoPopup(), help);
        ScreenFrame::click(screen->infoButton());
        QCOMPARE(screen->currentState(), QStringLiteral("default"));

        // A tap on a label of the content is no background tap.
        ScreenFrame::click(screen->infoButton());
        // The cast is not checked at run time. It holds because helpScreen() builds nothing but
        // HelpScreen. The help stays open after this tap.
        ScreenFrame::click(static_cast<HelpScreen *>(screen)->label);
        QCOMPARE(screen->currentState(), QStringLiteral("info"));
    }

    // The rows fix two rules. Custom help goes before standard help when a key has both, and the
    // button depends on the key alone: "nowhere" has no text and still shows it, while an empty
    // key hides it.
    void helpTextLookup_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("buttonShown");
        QTest::newRow("custom help wins") << "both"
                                          << "Custom page" << true;
        QTest::newRow("standard help") << "standard"
                                       << "Standard help" << true;
        QTest::newRow("no text anywhere") << "nowhere"
                                          << "" << true;
        QTest::newRow("no key") << ""
                                << "" << false;
    }
    void helpTextLookup()
    {
        QFETCH(QString, key);
        QFETCH(QString, body);
        QFETCH(bool, buttonShown);
        ScreenFrame frame;
        frame.navigator()->setFirstView(helpScreen(key));
        MySolvaneView *screen = frame.top<MySolvaneView>();
        QCOMPARE(screen->infoButton()->isVisible(), buttonShown);
        // Sets the state directly because the row without a key has no visible button to tap.
        screen->setCurrentState(QStringLiteral("info"));
        QCOMPARE(screen->infoPopup()->body(), body);
        // An empty text gives no page at all, not one blank page.
        QCOMPARE(screen->infoPopup()->pageCount(), body.isEmpty() ? 0 : 1);
        // Looked up once: a later key changes nothing.
        screen->setHelpID(QStringLiteral("standard"));
        screen->setCurrentState(QStringLiteral("default"));
        screen->setCurrentState(QStringLiteral("info"));
        QCOMPARE(screen->infoPopup()->body(), body);
    }

    void loadingDisablesTheControlsAndABackgroundTapEndsIt()
    {
        ScreenFrame frame;
        frame.navigator()->setFirstView(helpScreen(QStringLiteral("standard")));
        MySolvaneView *screen = frame.top<MySolvaneView>();
        screen->setCurrentState(QStringLiteral("loading"));
        QVERIFY(screen->isBusyIndicatorShown());
        // The casts bring the buttons and the container to one pointer type, which the braced list
        // needs for its element type to be deduced.
        for (QWidget *w :
             {screen->contentContainer(), static_cast<QWidget *>(screen->infoButton()),
              static_cast<QWidget *>(screen->backButton()), static_cast<QWidget *>(screen->doneButton())})
            QVERIFY(!w->isEnabled());
        Screenshots::save(frame.window(), QStringLiteral("MySolvaneView_loading"));
        // No save of this screen is in flight: a background tap ends the busy state.
        ScreenFrame::click(screen, QPoint(3, screen->height() - 3));
        QCOMPARE(screen->currentState(), QStringLiteral("default"));
        QVERIFY(!screen->isBusyIndicatorShown());
        QVERIFY(screen->backButton()->isEnabled());
        QVERIFY(screen->contentContainer()->isEnabled());
    }

    void largeWindowsFrameTheContent()
    {
        // Border and safe area are set before the screen is built, so this part checks the
        // starting layout. The switch at the end checks that a living screen follows as well.
        Model::setDisplaysContentBorder(true);
        Model::setBottomSafeArea(24);
        ScreenFrame frame(QSize(1024, 768));
        frame.navigator()->setFirstView(helpScreen(QStringLiteral("standard")));
        MySolvaneView *screen = frame.top<MySolvaneView>();
        auto *box = screen->findChild<QWidget *>(QStringLiteral("viewFrame"));
        QVERIFY(box);
        // The size comes from the model's limits and not from the window. The offsets 32 and 114
        // are literals that belong to a 1024 by 768 window, so they need another look if that size
        // or the limits change.
        QCOMPARE(box->geometry(), QRect(32, 114, Model::MAX_CONTENT_WIDTH, Model::MAX_CONTENT_HEIGHT));
        QCOMPARE(StyleSheet::styleName(box), QStringLiteral("contentBorder"));
        // The safe area ends up as the bottom margin inside the content and does not move the
        // frame.
        QCOMPARE(screen->contentContainer()->layout()->contentsMargins().bottom(), 24);
        Screenshots::save(frame.window(), QStringLiteral("MySolvaneView_tablet"));
        // The flag follows the model.
        Model::setDisplaysContentBorder(false);
        QCOMPARE(StyleSheet::styleName(box), QString());
    }

    void returnedObjects()
    {
        ScreenFrame frame;
        frame.navigator()->setFirstView(helpScreen(QString()));
        MySolvaneView *bare = frame.top<MySolvaneView>();
        // A screen that was given no data makes a new object on each call, so the result is never
        // null here and two calls do not share one.
        const ViewData first = bare->createReturnObject();
        const ViewData second = bare->createReturnObject();
        QVERIFY(first && second);
        QVERIFY(first != second);

        const auto data = std::make_shared<FlagData>(false, false);
        frame.navigator()->pushView(helpScreen(QString()), data);
        // Compares shared pointers, so it is identity that counts: a screen with data returns that
        // very object, not a copy. The conversion to ViewData gives both sides one type.
        QCOMPARE(frame.top<MySolvaneView>()->createReturnObject(), ViewData(data));
        frame.navigator()->popView();
        // The rebuilt first screen reads the very data object the popped screen returned.
        QCOMPARE(static_cast<HelpScreen *>(frame.top<MySolvaneView>())->getReturnedObject(), ViewData(data));
        // A pushed screen starts with nothing returned, even though a pop just before had
        // delivered an object to the screen below.
        frame.navigator()->pushView(helpScreen(QString()));
        QVERIFY(!static_cast<HelpScreen *>(frame.top<MySolvaneView>())->getReturnedObject());
    }

    void initDataTakesTheDataObjectsFlag_data()
    {
        QTest::addColumn<ViewData>("data");
        QTest::addColumn<bool>("changed");
        QTest::newRow("none") << ViewData() << false;
        QTest::newRow("empty object") << ViewData(std::make_shared<EmptyViewData>()) << false;
        QTest::newRow("changed") << ViewData(std::make_shared<FlagData>(true, false)) << true;
        // The two flags are opposite in this row and in the one before, so a screen that read
        // avoidPopToFirst() in place of viewHasChanges() would fail both.
        QTest::newRow("unchanged") << ViewData(std::make_shared<FlagData>(false, true)) << false;
    }
    void initDataTakesTheDataObjectsFlag()
    {
        QFETCH(ViewData, data);
        QFETCH(bool, changed);
        ScreenFrame frame;
        frame.navigator()->setFirstView(helpScreen(QString()), data);
        QCOMPARE(frame.top<MySolvaneView>()->viewHasChanges(), changed);
    }

    void doneClosesOnlyThisScreenWhenItsDataSaysSo()
    {
        ScreenFrame frame;
        frame.navigator()->setFirstView(helpScreen(QString()));
        frame.navigator()->pushView(helpScreen(QString()));
        // Only the top screen carries the flag. The first click therefore takes the stack from
        // three to two, where a screen without it would have gone to one at once.
        frame.navigator()->pushView(helpScreen(QString()), std::make_shared<FlagData>(false, true));
        ScreenFrame::click(frame.top<MySolvaneView>()->doneButton());
        QCOMPARE(frame.navigator()->length(), 2);
        ScreenFrame::click(frame.top<MySolvaneView>()->doneButton());
        QCOMPARE(frame.navigator()->length(), 1);
    }

    void syncThatEndsBeforeItReturnsRunsItsHookOnce()
    {
        // In demo mode the model announces "complete" before syncData() returns.
        Model::initDemoData();
        ScreenFrame frame;
        frame.navigator()->setFirstView(helpScreen(QString()));
        auto *screen = static_cast<HelpScreen *>(frame.top<MySolvaneView>());
        screen->syncSystemData();
        // The outcome comes while syncSystemData() is still running, so the screen has to be
        // listening before it calls the model. It must not fall into loading afterwards either,
        // since no further outcome would end that.
        QCOMPARE(screen->completes, 1);
        QCOMPARE(screen->errors, 0);
        QCOMPARE(screen->currentState(), QStringLiteral("default"));
        QVERIFY(!screen->isWaiting());
        // A later outcome of another operation runs nothing.
        Model::syncData();
        QCOMPARE(screen->completes, 1);
    }
};

QTEST_MAIN(tst_MySolvaneView)
#include "tst_MySolvaneView.moc"
