/*
 * Drives the price and demand response screens as a user would and compares what is selected,
 * stored and posted. A test starts a frame in demo mode or on the fake cloud, prepares the stored
 * answer, pushes a screen and clicks its buttons. The results are read from the system document
 * through utilityText() and from the last post through posted(). The stored answer has to be
 * prepared before the push, because entering the screen reads it and may write to it. The Model is
 * reached by static calls, so what a test sees depends on its own frame having been started first.
 */
#include "FeatureScreenFrame.h"
#include "TestSupport.h"

#include "FakeCloud.h"
#include "MySolvaneScreens.h"
#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/energy/EnergyChoice.h"
#include "views/menu/MenuRows.h"
#include "views/utilityEvents/UtilityEventSetupDemandResponseView.h"
#include "views/utilityEvents/UtilityEventSetupPriceLimitOffsetView.h"
#include "views/utilityEvents/UtilityEventSetupPriceResponseView.h"
#include "views/utilityEvents/UtilityEventSetupPriceSetpointsView.h"
#include "views/utilityEvents/UtilityEventSetupView.h"
#include "xml/XmlElementView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
using SD = MySolvaneSystemData;

const QString PRICE = QStringLiteral("priceResp");
const QString DEMAND = QStringLiteral("demandResp");

// Reads the held document, not the widgets. A missing element comes back as ABSENT and an empty
// one as an empty string, so the two can be told apart in comparisons.
QString utilityText(const QString &name)
{
    return DocumentEdit::systemText(QStringLiteral("config/utilityEvent/") + name).value_or(Fixtures::ABSENT);
}

// ABSENT is handed on as a null string, while "" goes through as it is. That keeps the "missing"
// and "empty" data rows two different inputs.
void setUtilityText(const QString &name, const QString &value)
{
    DocumentEdit::setSystemText(QStringLiteral("config/utilityEvent/") + name,
                                value == Fixtures::ABSENT ? QString() : value);
}

// Returns the common base class, which lets one test body serve both screens. Any element other
// than PRICE gets the demand screen.
UtilityEventSetupResponseView *push(FeatureScreenFrame &f, const QString &element)
{
    if (element == PRICE)
        return f.push<UtilityEventSetupPriceResponseView>();
    return f.push<UtilityEventSetupDemandResponseView>();
}

// Adds each isChecked() as 0 or 1. Counting the buttons themselves shows two checked at once,
// which selectedValue() with its single answer could not.
int checkedButtons(UtilityEventSetupResponseView *view)
{
    int count = 0;
    for (int i = 0; i < view->radioButtonGroup()->numRadioButtons(); ++i)
        count += view->radioButtonGroup()->getRadioButtonAt(i)->isChecked();
    return count;
}

// Reads the text out of the most recent post's utilityEvent element. The pointer from
// lastPostedConfig() is used unchecked, so call this only after configPosts() has shown that a
// post arrived.
QString posted(const FeatureScreenFrame &f, const QString &name)
{
    return f.lastPostedConfig()->config().child(QStringLiteral("utilityEvent")).childText(name);
}
} // namespace

// The two response screens: what entry selects and writes for each stored answer, a pick, Cancel,
// and Save against the fake cloud, with the setup menu's row that follows the saved answer.
class tst_UtilityEventResponseViews : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }

    void screenTexts_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("titleKey");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("analytics");
        QTest::newRow("price") << PRICE << "utilityEventSetup.priceResponse.title"
                               << "SCHEDULING-SCS-23-0"
                               << "Utility Events - Price Response";
        QTest::newRow("demand") << DEMAND << "utilityEventSetup.demandResponse.title"
                                << "SCHEDULING-SCS-26-0"
                                << "Utility Events - Demand Response";
    }
    void screenTexts()
    {
        QFETCH(QString, element);
        QFETCH(QString, titleKey);
        QFETCH(QString, help);
        QFETCH(QString, analytics);
        // Each unit gets a fresh frame. The expectations are the same for both, since these
        // screens show no temperatures; the unit ends up in the screenshot's name.
        for (const QString &units : {QStringLiteral("F"), QStringLiteral("C")}) {
            FeatureScreenFrame f;
            QVERIFY(f.startDemo());
            // Set before the push, so that the screen is built with the unit in place.
            Model::systemData()->setCfgem(units);
            UtilityEventSetupResponseView *view = push(f, element);
            QVERIFY(view);
            QCOMPARE(view->choice()->titleLabel()->text(), Texts::content(titleKey));
            QCOMPARE(view->helpID(), help);
            QCOMPARE(view->getAnalyticsData().title(), analytics);
            QCOMPARE(view->radioButtonGroup()->numRadioButtons(), 2);
            // The values are what gets stored, the texts below are what the user reads. They are
            // compared separately because a changed label must not change the stored word.
            QCOMPARE(view->offsetButton()->value().toString(), SD::UE_OFFSET);
            QCOMPARE(view->absoluteButton()->value().toString(), SD::UE_ABSOLUTE);
            QCOMPARE(view->offsetButton()->text(),
                     Texts::content(QStringLiteral("utilityEventSetup.response.offset")));
            QCOMPARE(view->absoluteButton()->text(),
                     Texts::content(QStringLiteral("utilityEventSetup.response.absolute")));
            QCOMPARE(view->backButton()->text(), Texts::content(QStringLiteral("cancel")));
            QCOMPARE(view->doneButton()->text(), Texts::content(QStringLiteral("save")));
            Screenshots::save(f.window(), view->objectName() + QLatin1Char('_') + units);
        }
    }

    // Entry: an empty answer shows and writes "offset" without counting as an edit; an answer
    // that is neither value shows no choice and stays.
    void entrySelection_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("selected"); // empty: no button
        QTest::addColumn<QString>("after");
        for (const QString &element : {PRICE, DEMAND}) {
            // The tag is more than a label: entrySelection() compares it with "priceResp,
            // Absolute" to decide on a screenshot. A change to the prefix or the row name would
            // drop that picture without failing anything.
            const QByteArray tag = element.toLatin1() + ", ";
            QTest::newRow(tag + "missing") << element << Fixtures::ABSENT << "offset"
                                           << "offset";
            QTest::newRow(tag + "empty") << element << ""
                                         << "offset"
                                         << "offset";
            QTest::newRow(tag + "offset") << element << "offset"
                                          << "offset"
                                          << "offset";
            QTest::newRow(tag + "absolute") << element << "absolute"
                                            << "absolute"
                                            << "absolute";
            // The values are matched with their letter case, so "Absolute" is neither of the two.
            // No button is checked and the text is left alone instead of being replaced by
            // "offset".
            QTest::newRow(tag + "Absolute") << element << "Absolute"
                                            << ""
                                            << "Absolute";
        }
    }
    void entrySelection()
    {
        QFETCH(QString, element);
        QFETCH(QString, stored);
        QFETCH(QString, selected);
        QFETCH(QString, after);
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        setUtilityText(element, stored);
        const QString other = element == PRICE ? DEMAND : PRICE;
        // Remembered before the push, to show that entering one screen leaves the other screen's
        // answer untouched.
        const QString otherBefore = utilityText(other);
        UtilityEventSetupResponseView *view = push(f, element);
        QCOMPARE(view->choice()->selectedValue(), selected);
        // Exactly one checked button for a known answer, none for an unknown one.
        QCOMPARE(checkedButtons(view), selected.isEmpty() ? 0 : 1);
        QCOMPARE(utilityText(element), after);
        QCOMPARE(utilityText(other), otherBefore);
        // Holds for the missing and empty rows too, where entry has just written "offset": that
        // write is not the user's edit.
        QVERIFY(!view->viewHasChanges());
        if (QByteArray(QTest::currentDataTag()) == "priceResp, Absolute")
            Screenshots::save(f.window(), QStringLiteral("UtilityEventSetupPriceResponseView_noChoice"));

        // A pick replaces whatever was stored, and counts.
        const bool absoluteFirst = selected != SD::UE_ABSOLUTE;
        // The first click goes to the button that is not selected, so it is a real change in each
        // row. With "absolute" stored, absoluteFirst is false and the clicks store "offset", then
        // "absolute"; in the other rows they store "absolute", then "offset".
        ScreenFrame::click(absoluteFirst ? view->absoluteButton() : view->offsetButton());
        QCOMPARE(utilityText(element), absoluteFirst ? SD::UE_ABSOLUTE : SD::UE_OFFSET);
        QVERIFY(view->viewHasChanges());
        // The second pick proves that the choice can be moved back and is written each time, not
        // just on the first click.
        ScreenFrame::click(absoluteFirst ? view->offsetButton() : view->absoluteButton());
        QCOMPARE(utilityText(element), absoluteFirst ? SD::UE_OFFSET : SD::UE_ABSOLUTE);

        // Cancel takes the pick and the entry write out again.
        ScreenFrame::click(view->backButton());
        QVERIFY(f.frame().top<standin::HomeView>());
        // Compared with the text from before entry, not with what entry made of it. The missing
        // row must read ABSENT again and the empty row "", although both read "offset" while the
        // screen was open.
        QCOMPARE(utilityText(element), stored);
        QVERIFY(!Model::systemHasChanges());
    }

    // The device's back key has to undo a pick just as Cancel does. The demo system stores
    // "offset" for price events, so that is the text expected after "absolute" was picked.
    void backKeyPutsTheStoredAnswerBack()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        UtilityEventSetupResponseView *view = push(f, PRICE);
        ScreenFrame::click(view->absoluteButton());
        QVERIFY(f.navigator()->handleBackKey());
        QVERIFY(f.frame().top<standin::HomeView>());
        QCOMPARE(utilityText(PRICE), SD::UE_OFFSET);
    }

    // Against the fake cloud: a missing answer saved untouched sends nothing (the entry "offset"
    // waits for the next post); a pick of absolute is posted, and the menu's price row then opens
    // the set points.
    void saveAgainstTheCloud()
    {
        // The answer is emptied in the system that the cloud starts with, then taken out of the
        // held document altogether by the next call. Entry therefore meets a missing element.
        FeatureScreenFrame f;
        QVERIFY(f.startCloud([](SD &system) { system.setUtilityEventPriceResp(QString()); }));
        setUtilityText(PRICE, Fixtures::ABSENT);
        f.pushFactory(MySolvaneScreens::factory(MySolvaneScreens::UTILITY_EVENT_SETUP_VIEW));
        auto *menu = f.frame().top<UtilityEventSetupView>();
        QVERIFY(menu);
        // Looks the menu up again at each tap, because returning from a screen may bring up a new
        // menu object and an older pointer would be stale. Rows are found by value, so their
        // position does not matter here.
        const auto tapRow = [&f](int value) {
            auto *setup = f.frame().top<UtilityEventSetupView>();
            QVERIFY(setup);
            ScreenFrame::click(setup->list()->rendererAt(setup->rows()->indexOf(value)));
        };

        tapRow(UtilityEventSetupView::ROW_PRICE_RESPONSE);
        auto *view = f.frame().top<UtilityEventSetupPriceResponseView>();
        QVERIFY(view);
        QCOMPARE(view->choice()->selectedValue(), SD::UE_OFFSET);
        // Save without a pick. Only the entry write separates the document from its start, and
        // that does not count as a change.
        ScreenFrame::click(view->doneButton());
        QVERIFY(f.frame().top<UtilityEventSetupView>());
        // A post would be sent from the event loop, so the loop runs for a moment before the count
        // is taken. A zero read straight after the click would prove little.
        QTest::qWait(50);
        QCOMPARE(f.configPosts(), 0);
        // Saving keeps the entry write, in contrast to Cancel, which removes it.
        QCOMPARE(utilityText(PRICE), SD::UE_OFFSET);
        QVERIFY(!Model::systemHasChanges());

        tapRow(UtilityEventSetupView::ROW_PRICE_RESPONSE);
        view = f.frame().top<UtilityEventSetupPriceResponseView>();
        ScreenFrame::click(view->absoluteButton());
        ScreenFrame::click(view->doneButton());
        // With a real change the save is asynchronous: the screen shows its loading state until
        // the cloud answers. The menu is therefore awaited with QTRY_VERIFY and not checked at
        // once.
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        QTRY_VERIFY(f.frame().top<UtilityEventSetupView>());
        // One post over both visits, which confirms again that the untouched save sent none.
        QCOMPARE(f.configPosts(), 1);
        QCOMPARE(posted(f, PRICE), SD::UE_ABSOLUTE);
        // Untouched answers go back as they were.
        QCOMPARE(posted(f, DEMAND), SD::UE_OFFSET);
        // The post carries the rest of the utility event settings as well, so a value that no
        // screen here has touched must arrive unchanged.
        QCOMPARE(posted(f, QStringLiteral("priceLimit")), QStringLiteral("50"));
        QVERIFY(!Model::systemHasChanges());

        // The price settings row chooses its screen by the stored answer. Had the saved "absolute"
        // not reached the model, the limit and offset screen would open instead.
        tapRow(UtilityEventSetupView::ROW_PRICE_SETTINGS);
        QVERIFY(f.frame().top<UtilityEventSetupPriceSetpointsView>());
    }
};

// The test class is declared in this .cpp, so the moc output has to be included after it for its
// slots to be found.
QTEST_MAIN(tst_UtilityEventResponseViews)
#include "tst_UtilityEventResponseViews.moc"
