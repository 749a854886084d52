/*
 * Checks the question that asks whether to restore the utility event defaults. A test opens the
 * screen above the setup menu, answers it and compares the held document, the posts received by
 * the fake cloud and the popup. The flag travels inside the ordinary configuration post, so later
 * saves from another screen are used to see whether it is still set. The three outcomes of a save
 * covered here are success, a refusal as stale and no answer at all; they differ in what the model
 * holds afterwards.
 */
#include "FeatureScreenFrame.h"
#include "TestSupport.h"

#include "FakeCloud.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/ArtButton.h"
#include "components/RadioButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/utilityEvents/UtilityEventSetupPriceResponseView.h"
#include "views/utilityEvents/UtilityEventSetupRestoreDefaultsView.h"
#include "views/utilityEvents/UtilityEventSetupView.h"
#include "xml/XmlElementView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
using SD = MySolvaneSystemData;
using View = UtilityEventSetupRestoreDefaultsView;

// Reads the held document, with ABSENT for an element that is not there.
QString utilityText(const QString &name)
{
    return DocumentEdit::systemText(QStringLiteral("config/utilityEvent/") + name).value_or(Fixtures::ABSENT);
}

// Usable only after a post has arrived, since the result of lastPostedConfig() is not checked for
// null.
QString posted(const FeatureScreenFrame &f, const QString &name)
{
    return f.lastPostedConfig()->config().child(QStringLiteral("utilityEvent")).childText(name);
}

// The restore screen over the setup menu, as the menu's last row opens it.
View *open(FeatureScreenFrame &f)
{
    // The menu goes below the question because the answers close just the top screen. The tests
    // then expect to find the menu there.
    f.push<UtilityEventSetupView>();
    f.push<View>();
    return f.frame().top<View>();
}

// Gives an empty string when no popup is open or when it is of another type, since qobject_cast
// yields null for both. A comparison with the expected text then fails instead of crashing.
QString popupMessage()
{
    auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
    return alert ? alert->message() : QString();
}

// Closes the alert through its own button. The popup manager is reached by static calls and not
// through the frame, so an alert left open could still be there for the next test. A failed
// QVERIFY leaves just this helper; the calling test runs on.
void closePopup()
{
    auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
    QVERIFY(alert);
    ScreenFrame::click(alert->closeButton());
    QVERIFY(!MySolvanePopupManager::isPopupOpen());
}
} // namespace

// The restore-defaults question: only its two answers and the back key lead away; Yes posts the
// flag with the configuration as held, and the flag stays "on" afterwards.
class tst_UtilityEventRestoreDefaultsView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }

    void onlyTheTwoAnswers()
    {
        for (const QString &units : {QStringLiteral("F"), QStringLiteral("C")}) {
            FeatureScreenFrame f;
            QVERIFY(f.startDemo());
            Model::systemData()->setCfgem(units);
            View *view = open(f);
            QVERIFY(view);
            // The standard buttons exist but are hidden, which leaves Yes and No as the visible
            // ways out. The empty help ID further down goes with the hidden info button.
            QVERIFY(!view->backButton()->isVisible());
            QVERIFY(!view->doneButton()->isVisible());
            QVERIFY(!view->infoButton()->isVisible());
            QVERIFY(view->yesButton()->isVisible() && view->noButton()->isVisible());
            QVERIFY(view->yesButton()->height() >= 44 && view->noButton()->height() >= 44);
            QCOMPARE(view->titleLabel()->text(),
                     Texts::content(QStringLiteral("utilityEventSetupRestoreDefaultsTitle")));
            QCOMPARE(view->yesButton()->text(),
                     Texts::content(QStringLiteral("utilityEventSetup.restoreDefaults.yes")));
            QCOMPARE(view->noButton()->text(),
                     Texts::content(QStringLiteral("utilityEventSetup.restoreDefaults.no")));
            QVERIFY(view->helpID().isEmpty());
            QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Utility Events - Restore Defaults?"));
            // A tap on the background leaves nothing behind.
            ScreenFrame::click(view->contentContainer(), QPoint(4, 4));
            QVERIFY(f.frame().top<View>());
            Screenshots::save(f.window(), QStringLiteral("UtilityEventSetupRestoreDefaultsView_") + units);
        }
    }

    // Both ways of declining run through the same body, told apart by the backKey flag.
    void noAndTheBackKeyWriteNothing_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("no") << false;
        QTest::newRow("back key") << true;
    }
    void noAndTheBackKeyWriteNothing()
    {
        QFETCH(bool, backKey);
        FeatureScreenFrame f;
        QVERIFY(f.startCloud());
        // Taken before the screen is opened, so a write made on entry would be noticed as well as
        // one made by the answer.
        const QString entry = FeatureScreenFrame::documentText(*Model::systemData());
        View *view = open(f);
        if (backKey)
            QVERIFY(f.navigator()->handleBackKey());
        else
            ScreenFrame::click(view->noButton());
        QVERIFY(f.frame().top<UtilityEventSetupView>());
        // Gives a post that should not exist the time to arrive before the count is read.
        QTest::qWait(50);
        QCOMPARE(f.configPosts(), 0);
        // Comparing the whole document catches a stray write to any element, not just to the flag.
        QCOMPARE(FeatureScreenFrame::documentText(*Model::systemData()), entry);
        QCOMPARE(utilityText(QStringLiteral("restoreDefaults")), QStringLiteral("off"));
        QVERIFY(!Model::systemHasChanges());
    }

    // Yes posts "on" with every other element as held; the flag stays "on", so a later save
    // repeats the request, and one made after the service's configuration changed gets its 412.
    void yesPostsTheFlagAndKeepsIt()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startCloud());
        View *view = open(f);
        ScreenFrame::click(view->yesButton());
        // Yes saves at once, without a separate Save step, and the screen stays in its loading
        // state until the cloud has answered.
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        QTRY_VERIFY(f.frame().top<UtilityEventSetupView>());
        QCOMPARE(f.configPosts(), 1);
        QCOMPARE(posted(f, QStringLiteral("restoreDefaults")), QStringLiteral("on"));
        // Yes does not reset these values locally: they are posted as held, next to the flag.
        QCOMPARE(posted(f, QStringLiteral("priceLimit")), QStringLiteral("50"));
        QCOMPARE(posted(f, QStringLiteral("demandOffset")), QStringLiteral("3"));
        QVERIFY(!MySolvanePopupManager::isPopupOpen());
        // A successful post does not clear the flag. That is what makes the next save below carry
        // "on" again.
        QVERIFY(Model::systemData()->utilityEventRestoreDefaults());
        Screenshots::save(f.window(), QStringLiteral("UtilityEventSetupView_afterRestore"));

        // Someone changes the configuration at the service: the next save is stale.
        f.editServerSystem([](SD &system) { system.setUtilityEventPriceLimit(77); });
        // Pushed above the menu that Yes returned to, so the menu is on top again once this save
        // ends.
        auto *response = f.push<UtilityEventSetupPriceResponseView>();
        ScreenFrame::click(response->absoluteButton());
        ScreenFrame::click(response->doneButton());
        QTRY_VERIFY_WITH_TIMEOUT(MySolvanePopupManager::isPopupOpen(), 10000);
        // Yes made the first post and this save the second. The refused post is not repeated.
        QCOMPARE(f.configPosts(), 2);
        QCOMPARE(posted(f, QStringLiteral("restoreDefaults")), QStringLiteral("on"));
        // The digits after the x are the HTTP status: 412, Precondition Failed, because the post
        // was based on a configuration the service no longer has.
        QCOMPARE(popupMessage(), Texts::content(QStringLiteral("error2")) + QStringLiteral(" (Code: 9x412)"));
        // The screen closes although its save was refused. The record may be null while it is
        // loaded again, which is why the next comparison falls back to -1 and keeps polling until
        // it sees 77.
        QTRY_VERIFY(f.frame().top<UtilityEventSetupView>());
        // The service's configuration is back.
        QTRY_COMPARE(Model::systemData() ? Model::systemData()->utilityEventPriceLimit() : -1, 77);
        // The refused pick of absolute is not kept as a pending change; the service's version has
        // taken its place.
        QVERIFY(!Model::systemHasChanges());
        closePopup();
    }

    void yesWithTheServiceDownKeepsTheFlagPending()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startCloud());
        View *view = open(f);
        // No answer (the network layer sends a post once more when the connection closes unanswered).
        f.cloud()->fail(QStringLiteral("POST"), FeatureScreenFrame::configPath(), FakeCloudFault::drop(), 2);
        // Both attempts must be dropped for the save to fail. With a single drop the repeated post
        // would be answered and the test would see a success.
        ScreenFrame::click(view->yesButton());
        // A failed save also leads back to the menu, so the popup is what tells the user about it.
        QTRY_VERIFY_WITH_TIMEOUT(f.frame().top<UtilityEventSetupView>(), 10000);
        QVERIFY(MySolvanePopupManager::isPopupOpen());
        // Zero stands where the HTTP status would be, since no answer came.
        QCOMPARE(popupMessage(), Texts::content(QStringLiteral("error2")) + QStringLiteral(" (Code: 9x0)"));
        Screenshots::save(f.window(), QStringLiteral("UtilityEventSetupRestoreDefaultsView_saveFailed"));
        // Unlike the refusal with 412, nothing has replaced the held document. The flag stays "on"
        // and still counts as a change, so it is not lost.
        QCOMPARE(utilityText(QStringLiteral("restoreDefaults")), QStringLiteral("on"));
        QVERIFY(Model::systemHasChanges());
        closePopup();

        // The next save of any screen sends it.
        const int posts = f.configPosts();
        // The expected count builds on the one taken after the failure, so it does not matter how
        // many of the dropped attempts were counted.
        auto *response = f.push<UtilityEventSetupPriceResponseView>();
        ScreenFrame::click(response->absoluteButton());
        ScreenFrame::click(response->doneButton());
        QTRY_VERIFY(f.frame().top<UtilityEventSetupView>());
        QCOMPARE(f.configPosts(), posts + 1);
        // One post delivers both the flag left from the failed save and the new pick, after which
        // nothing is pending.
        QCOMPARE(posted(f, QStringLiteral("restoreDefaults")), QStringLiteral("on"));
        QCOMPARE(posted(f, QStringLiteral("priceResp")), SD::UE_ABSOLUTE);
        QVERIFY(!Model::systemHasChanges());
    }
};

QTEST_MAIN(tst_UtilityEventRestoreDefaultsView)
#include "tst_UtilityEventRestoreDefaultsView.moc"
