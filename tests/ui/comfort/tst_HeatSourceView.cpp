/*
 * Drives the heat-source screen through real clicks inside a FeatureScreenFrame and checks the
 * shared system record behind Model::systemData(). Each test starts a demo or cloud session, edits
 * the record, and only then pushes the view, because the view takes its selection and captions
 * from the record on entry. A pick goes into that record at once, so Save has to post it and
 * Cancel has to undo it. The tests with a _data function run once per table row, each run with a
 * frame of its own.
 */
#include "FeatureScreenFrame.h"
#include "TestSupport.h"

#include "FakeCloud.h"
#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/InfoContainer.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/comfort/HeatSourceView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
using SD = MySolvaneSystemData;

// Finds a button by the value it stands for, so the tests don't depend on button order or caption.
// The first match wins and an unknown value gives nullptr, which the callers pass straight to
// click, so ask just for values the group offers.
RadioButton *buttonFor(HeatSourceView *view, const QString &value)
{
    RadioButtonGroup *group = view->radioButtonGroup();
    for (int i = 0; i < group->numRadioButtons(); ++i) {
        if (group->getRadioButtonAt(i)->value().toString() == value)
            return group->getRadioButtonAt(i);
    }
    return nullptr;
}

// Counts the checked buttons one by one instead of asking for selectedValue(), which names a
// single value and would not show two buttons checked together. Each isChecked() adds 0 or 1.
int checkedButtons(HeatSourceView *view)
{
    int count = 0;
    for (int i = 0; i < view->radioButtonGroup()->numRadioButtons(); ++i)
        count += view->radioButtonGroup()->getRadioButtonAt(i)->isChecked();
    return count;
}
} // namespace

// The heat-source choice: the indoor unit's caption and help by its source, what is selected on
// entry, what Save posts and what Cancel leaves.
class tst_HeatSourceView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }

    // The source is compared exactly: "Gas" is none of the three.
    void indoorSourceNamesTheIndoorUnit_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("help");
        QTest::newRow("gas") << "gas"
                             << "heatSource.idu.gas"
                             << "ACCESSSETUP-ASU-8-0";
        QTest::newRow("electric") << "electric"
                                  << "heatSource.idu.electric"
                                  << "ACCESSSETUP-ASU-9-0";
        QTest::newRow("hydronic") << "hydronic"
                                  << "heatSource.idu.hydronic"
                                  << "ACCESSSETUP-ASU-10-0";
        // An unrecognised source falls back to the general caption and has no help page, the same
        // result as a missing source in the next row.
        QTest::newRow("Gas") << "Gas"
                             << "heatSource.idu"
                             << "";
        QTest::newRow("missing") << QString() << "heatSource.idu"
                                 << "";
    }
    void indoorSourceNamesTheIndoorUnit()
    {
        QFETCH(QString, source);
        QFETCH(QString, caption);
        QFETCH(QString, help);
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        // The edit must come after startDemo, which supplies the record, and before the push,
        // since the view is expected to show this source from the start.
        DocumentEdit::setSystemText(QStringLiteral("profile/idusource"), source);
        auto *view = f.push<HeatSourceView>();
        QVERIFY(view);
        QCOMPARE(view->iduButton()->text(), Texts::content(caption));
        QCOMPARE(view->radioButtonGroup()->getRadioButtonAt(0)->text(),
                 Texts::content(QStringLiteral("heatSource.system")));
        QCOMPARE(view->radioButtonGroup()->getRadioButtonAt(2)->text(),
                 Texts::content(QStringLiteral("heatSource.odu")));
        QCOMPARE(view->helpID(), help);
        QCOMPARE(view->titleLabel()->text(), Texts::content(QStringLiteral("heatSource.title")));
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Heat Source"));
        QVERIFY(view->getAnalyticsData().parameters().isEmpty());
        // The info button shows also without a help page, and opens an empty pop-up.
        QVERIFY(view->infoButton()->isVisible());
        ScreenFrame::click(view->infoButton());
        QCOMPARE(view->currentState(), HeatSourceView::STATE_INFO);
        QVERIFY(view->infoPopup() && view->infoPopup()->isVisible());
        // Compares two booleans: for "gas" there is a help ID and there must be pages, for "Gas"
        // the ID is empty and the page count must be 0.
        QCOMPARE(view->infoPopup()->pageCount() > 0, !help.isEmpty());
        // The tag is a plain char pointer; wrapping it in QByteArray compares the text rather than
        // the address.
        if (QByteArray(QTest::currentDataTag()) == "Gas")
            Screenshots::save(f.window(), QStringLiteral("HeatSourceView_unknownSource_help"));
        ScreenFrame::click(view->infoButton());
        if (QByteArray(QTest::currentDataTag()) == "electric")
            Screenshots::save(f.window(), QStringLiteral("HeatSourceView_electric"));
    }

    void entrySelectsTheStoredChoice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("selected");
        QTest::newRow("missing") << QString() << "system";
        QTest::newRow("empty") << ""
                               << "system";
        QTest::newRow("indoor unit") << "idu only"
                                     << "idu only";
        QTest::newRow("heat pump") << "odu only"
                                   << "odu only";
        // Unlike a missing or empty value, which falls back to "system", an unknown one is not
        // replaced by a default: no button is checked.
        QTest::newRow("unknown") << "turbo" << QString();
    }
    void entrySelectsTheStoredChoice()
    {
        QFETCH(QString, stored);
        QFETCH(QString, selected);
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        DocumentEdit::setSystemText(QStringLiteral("config/heatsource"), stored);
        auto *view = f.push<HeatSourceView>();
        QCOMPARE(view->radioButtonGroup()->selectedValue().toString(), selected);
        QCOMPARE(checkedButtons(view), selected.isEmpty() ? 0 : 1);
        // Showing "system" for a missing value must not count as an edit, otherwise merely opening
        // the screen would leave something to save.
        QVERIFY(!view->viewHasChanges());
        if (QByteArray(QTest::currentDataTag()) == "unknown")
            Screenshots::save(f.window(), QStringLiteral("HeatSourceView_unknownChoice"));
    }

    // What Save sends: nothing without a choice; a choice (even back to the first) otherwise.
    void saveSendsTheChoice_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("posted"); // null: no post
        QTest::newRow("untouched, missing") << QString() << QStringList{} << QString();
        QTest::newRow("heat pump") << "system" << QStringList{"odu only"} << "odu only";
        // Two taps end on the stored value, yet one post with "system" is expected: having picked
        // counts, not whether the final value differs from the first.
        QTest::newRow("there and back") << "system" << QStringList{"odu only", "system"} << "system";
        QTest::newRow("from an unknown value") << "turbo" << QStringList{"idu only"} << "idu only";
    }
    void saveSendsTheChoice()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, taps);
        QFETCH(QString, posted);
        FeatureScreenFrame f;
        // The lambda holds stored by reference, which is sound because stored is declared before
        // the frame and outlives it.
        QVERIFY(f.startCloud([&stored](SD &system) { system.setHeatSource(stored); }));
        // A null text stands for a missing choice, so it is applied through DocumentEdit, the same
        // way entrySelectsTheStoredChoice prepares its missing row.
        if (stored.isNull())
            DocumentEdit::setSystemText(QStringLiteral("config/heatsource"), QString());
        auto *view = f.push<HeatSourceView>();
        for (const QString &value : taps) {
            ScreenFrame::click(buttonFor(view, value));
            // Written at once.
            QCOMPARE(Model::systemData()->heatSource(), value);
        }
        ScreenFrame::click(view->doneButton());
        // With the cloud session the screen may close only after events have been processed, so
        // this polls instead of checking once.
        QTRY_VERIFY(f.frame().top<standin::HomeView>());
        // Keeps the event loop running a little longer, so that a late or second post is counted
        // before configPosts() is read. Without it, the expected 0 could be read too early.
        QTest::qWait(50);
        QCOMPARE(f.configPosts(), posted.isNull() ? 0 : 1);
        if (!posted.isNull())
            QCOMPARE(f.lastPostedConfig()->heatSource(), posted);
        QVERIFY(!Model::systemHasChanges());
    }

    void cancelLeavesTheDocumentAsAtEntry_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("cancel") << false;
        QTest::newRow("back key") << true;
    }
    void cancelLeavesTheDocumentAsAtEntry()
    {
        QFETCH(bool, backKey);
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        // Taken before the view is pushed, so anything the entry itself might write would also
        // show up as a difference after Cancel.
        const QString entry = FeatureScreenFrame::documentText(*Model::systemData());
        auto *view = f.push<HeatSourceView>();
        if (!backKey)
            Screenshots::save(f.window(), QStringLiteral("HeatSourceView_gas"));
        // Two picks in a row: Cancel has to return to the state at entry, not just undo the last
        // pick.
        ScreenFrame::click(view->iduButton());
        ScreenFrame::click(buttonFor(view, SD::HEAT_SOURCE_ODU));
        QVERIFY(view->viewHasChanges());
        // Proves that the shared record really was changed before leaving; without this the
        // comparison with the entry text could pass with nothing to undo.
        QCOMPARE(Model::systemData()->heatSource(), SD::HEAT_SOURCE_ODU);
        if (backKey)
            QVERIFY(f.navigator()->handleBackKey());
        else
            ScreenFrame::click(view->backButton());
        QVERIFY(f.frame().top<standin::HomeView>());
        QCOMPARE(FeatureScreenFrame::documentText(*Model::systemData()), entry);
        QVERIFY(!Model::systemHasChanges());
    }
};

QTEST_MAIN(tst_HeatSourceView)
#include "tst_HeatSourceView.moc"
