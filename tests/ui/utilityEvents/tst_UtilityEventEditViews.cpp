/*
 * Checks the edit screens for utility events by comparing three things that may differ: what a
 * stepper shows, what the config document in the Model holds, and what is posted to the fake
 * cloud. A test first starts a demo or cloud frame, then edits elements of the document, and only
 * then pushes the view, because the view reads them on entry and may write missing ones. After
 * that it clicks the real buttons and reads the same elements back. Shown and stored values are
 * compared separately, since a value the stepper cannot show as it is often stays in the document
 * until it is stepped.
 */
#include "FeatureScreenFrame.h"
#include "TestSupport.h"

#include "FakeCloud.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/CurrencyStepperEditor.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/SetPointButtonSkin.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/utilityEvents/UtilityEventPairEditor.h"
#include "views/utilityEvents/UtilityEventSetupDemandOffsetView.h"
#include "views/utilityEvents/UtilityEventSetupDemandSetpointsView.h"
#include "views/utilityEvents/UtilityEventSetupPriceLimitOffsetView.h"
#include "views/utilityEvents/UtilityEventSetupPriceSetpointsView.h"
#include "views/utilityEvents/UtilityEventSetupResponseLimitsView.h"
#include "xml/XmlElementView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
using SD = MySolvaneSystemData;

// Names the screen a data row is about, so one test body can run against several views through
// push().
enum class Screen { PriceLimitOffset, PriceSetpoints, DemandOffset, DemandSetpoints, ResponseLimits };

// Returns the common base class, whose editor getters give null for an editor the screen does not
// have. The switch has no default, so a compiler can warn when a new enum value is not handled;
// the last screen leaves the switch and is pushed at the end, which gives every path a return.
UtilityEventSetupEditView *push(FeatureScreenFrame &f, Screen screen)
{
    switch (screen) {
    case Screen::PriceLimitOffset:
        return f.push<UtilityEventSetupPriceLimitOffsetView>();
    case Screen::PriceSetpoints:
        return f.push<UtilityEventSetupPriceSetpointsView>();
    case Screen::DemandOffset:
        return f.push<UtilityEventSetupDemandOffsetView>();
    case Screen::DemandSetpoints:
        return f.push<UtilityEventSetupDemandSetpointsView>();
    case Screen::ResponseLimits:
        break;
    }
    return f.push<UtilityEventSetupResponseLimitsView>();
}

// Gives the ABSENT marker for an element that is not there, so that a missing element and an empty
// one compare as different.
QString utilityText(const QString &name)
{
    return DocumentEdit::systemText(QStringLiteral("config/utilityEvent/") + name).value_or(Fixtures::ABSENT);
}

// The counterpart of utilityText(): ABSENT becomes a null string, which takes the element out,
// while an empty but non-null string leaves an empty element behind. Values read with one function
// can thus be put back with the other.
void setUtilityText(const QString &name, const QString &value)
{
    DocumentEdit::setSystemText(QStringLiteral("config/utilityEvent/") + name,
                                value == Fixtures::ABSENT ? QString() : value);
}

// Reads the last body sent to the cloud and not the Model. There must have been a post already, so
// the tests compare configPosts() first.
QString posted(const FeatureScreenFrame &f, const QString &name)
{
    return f.lastPostedConfig()->config().child(QStringLiteral("utilityEvent")).childText(name);
}

// The text on the button as the user sees it, which need not be the value in the document.
QString shown(const SetPointEditor *editor)
{
    return editor->setPointButtonSkin()->setPointLabel()->text();
}

QString shown(const CurrencyStepperEditor *editor)
{
    return editor->setPointButtonSkin()->setPointLabel()->text();
}

// Takes the mark from the application's texts, so the expected labels are put together from the
// same source as the shown ones.
QString deg(const QString &value)
{
    return value + Texts::content(QStringLiteral("degreeMark"));
}

// The demo system in Celsius, as the units screen leaves it.
void toCelsius()
{
    // Changes the stored numbers, while the next call sets the units they are read in. Tests that
    // write config/cfgem directly skip this conversion on purpose of their data: their numbers are
    // already meant in the new units.
    Model::convertTemperatures(SD::UNITS_C);
    Model::systemData()->setCfgem(SD::UNITS_C);
}

// The heat and cool elements of a pair screen.
std::pair<QString, QString> pairElements(Screen screen)
{
    // Any screen that is not one of the two set point screens ends at the limits, so call this
    // only for a screen with a pair.
    if (screen == Screen::PriceSetpoints)
        return {QStringLiteral("priceHtAbs"), QStringLiteral("priceClAbs")};
    if (screen == Screen::DemandSetpoints)
        return {QStringLiteral("demandHtAbs"), QStringLiteral("demandClAbs")};
    return {QStringLiteral("minLimit"), QStringLiteral("maxLimit")};
}
} // namespace

// Needed to use the enum as a test data column. The macro has to stand outside any namespace and
// before the first use of the type in a column.
Q_DECLARE_METATYPE(Screen)

// The five screens of what a response uses: their texts and steppers in both units, the offset
// lists, the price limit, the bounded pair, what entry and each step write, Cancel, and Save
// against the fake cloud.
class tst_UtilityEventEditViews : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }

    void screens_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("titleKey");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("analytics");
        QTest::addColumn<bool>("price");
        QTest::addColumn<QString>("offsetCaptionKey"); // empty: no offset list
        QTest::addColumn<bool>("pair");
        QTest::addColumn<QString>("units");
        for (const QString &units : {QStringLiteral("F"), QStringLiteral("C")}) {
            // Becomes part of the row name, so the same screen has two different tags, such as
            // "demand offset, F" and "demand offset, C".
            const QByteArray u = ", " + units.toLatin1();
            QTest::newRow("price limit and offset" + u)
                << Screen::PriceLimitOffset << "utilityEventSetupPriceLimitOffsetTitle"
                << "SCHEDULING-SCS-24-0"
                << "Utility Events - Price Limit & Offset" << true
                << "utilityEventSetupPriceOffsetStepperLabel" << false << units;
            QTest::newRow("price set points" + u)
                << Screen::PriceSetpoints << "utilityEventSetupPriceSetpointsTitle"
                << "SCHEDULING-SCS-25-0"
                << "Utility Events - Price Absolute SetPoints" << true << "" << true << units;
            QTest::newRow("demand offset" + u)
                << Screen::DemandOffset << "utilityEventSetupDemandOffsetTitle"
                << "SCHEDULING-SCS-27-0"
                << "Utility Events - Demand Offset" << false << "utilityEventSetupDemandOffsetStepperLabel"
                << false << units;
            QTest::newRow("demand set points" + u)
                << Screen::DemandSetpoints << "utilityEventSetupDemandSetpointsTitle"
                << "SCHEDULING-SCS-28-0"
                << "Utility Events - Demand Absolute SetPoints" << false << "" << true << units;
            QTest::newRow("response limits" + u)
                << Screen::ResponseLimits << "utilityEventSetupResponseLimitsTitle"
                << "SCHEDULING-SCS-29-0"
                << "Utility Events - Response Limits" << false << "" << true << units;
        }
    }
    // Follows one screen from entry to the choice of a stepper without stepping any value, so the
    // document must be the same at the end as at the start.
    void screens()
    {
        QFETCH(Screen, screen);
        QFETCH(QString, titleKey);
        QFETCH(QString, help);
        QFETCH(QString, analytics);
        QFETCH(bool, price);
        QFETCH(QString, offsetCaptionKey);
        QFETCH(bool, pair);
        QFETCH(QString, units);
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        // Has to come after startDemo(), which provides the system, and before the push, since the
        // view builds its lists for the units it finds.
        if (units == SD::UNITS_C)
            toCelsius();
        // Taken after the change of units, so the comparison further down sees only what the view
        // itself wrote.
        const QString entry = FeatureScreenFrame::documentText(*Model::systemData());
        UtilityEventSetupEditView *view = push(f, screen);
        QVERIFY(view);
        QCOMPARE(view->titleLabel()->text(), Texts::content(titleKey));
        QCOMPARE(view->helpID(), help);
        QCOMPARE(view->getAnalyticsData().title(), analytics);
        QCOMPARE(view->backButton()->text(), Texts::content(QStringLiteral("cancel")));
        QCOMPARE(view->doneButton()->text(), Texts::content(QStringLiteral("save")));

        QCOMPARE(view->priceEditor() != nullptr, price);
        if (price) {
            CurrencyStepperEditor *editor = view->priceEditor();
            QCOMPARE(editor->objectName(), QStringLiteral("editor1"));
            // The stepper counts in whole cents: 0 to 999 is $0.00 to $9.99, and one step is one
            // cent. The casts are there because QCOMPARE wants the same type on both sides.
            QCOMPARE(editor->minUnits(), qint64(0));
            QCOMPARE(editor->maxUnits(), qint64(999));
            QCOMPARE(editor->incrementUnits(), qint64(1));
            QVERIFY(editor->wrapValues());
            // The middle button serves to choose between steppers. This one does not take part in
            // a choice: it is always selected, so its button is disabled and its arrows work at
            // once.
            QVERIFY(!editor->setPointButton()->isEnabled());
            QCOMPARE(editor->currentState(), CurrencyStepperEditor::STATE_SELECTED);
            QCOMPARE(editor->label(),
                     Texts::content(QStringLiteral("utilityEventSetupPriceLimitStepperLabel")));
            QCOMPARE(editor->valueSuffixLabel(), Texts::content(QStringLiteral("ENERGY_PRICE_VIEW3")));
            QCOMPARE(shown(editor), QStringLiteral("$0.25"));
        }
        QCOMPARE(view->offsetEditor() != nullptr, !offsetCaptionKey.isEmpty());
        if (SetPointEditor *editor = view->offsetEditor()) {
            // The number follows the position on the screen: the offset comes second where there
            // is a price stepper above it, and first where there is none.
            QCOMPARE(editor->objectName(), price ? QStringLiteral("editor2") : QStringLiteral("editor1"));
            QCOMPARE(editor->label(), Texts::content(offsetCaptionKey));
            QVERIFY(editor->wrapValues());
            QVERIFY(!editor->setPointButton()->isEnabled());
            QCOMPARE(editor->currentState(), SetPointEditor::STATE_SELECTED);
            // The list runs in whole degrees from 0 to 9 in Fahrenheit and from 0 to 5 in Celsius,
            // which makes ten and six entries.
            QCOMPARE(editor->dataProvider()->size(), units == SD::UNITS_F ? 10 : 6);
            QCOMPARE(editor->dataProvider()->first()->label.toString(), deg(QStringLiteral("0")));
            QCOMPARE(editor->dataProvider()->first()->value.toString(), QStringLiteral("0"));
        }
        QCOMPARE(view->pairEditor() != nullptr, pair);
        if (pair) {
            SetPointEditor *heat = view->heatEditor();
            SetPointEditor *cool = view->coolEditor();
            QCOMPARE(heat->objectName(), QStringLiteral("heatEditor"));
            QCOMPARE(cool->objectName(), QStringLiteral("coolEditor"));
            // Compares the list objects themselves, not their contents: the two steppers must
            // share one list.
            QCOMPARE(heat->dataProvider(), cool->dataProvider());
            // Whole degrees with both ends counted: 50 to 90 gives 41 entries and 10 to 32 gives
            // 23.
            QCOMPARE(heat->dataProvider()->size(), units == SD::UNITS_F ? 41 : 23);
            QCOMPARE(heat->dataProvider()->first()->label.toString(),
                     deg(units == SD::UNITS_F ? QStringLiteral("50") : QStringLiteral("10")));
            QCOMPARE(heat->dataProvider()->last()->label.toString(),
                     deg(units == SD::UNITS_F ? QStringLiteral("90") : QStringLiteral("32")));
            for (SetPointEditor *editor : {heat, cool}) {
                // Unlike the price and the offset, a pair must stop at its ends: a heat value that
                // wrapped from the lowest to the highest entry would jump over cool.
                QVERIFY(!editor->wrapValues());
                QVERIFY(editor->setPointButton()->isEnabled());
            }
            QCOMPARE(StyleSheet::styleName(heat->setPointButton()), QStringLiteral("redWhiteButton"));
            QCOMPARE(StyleSheet::styleName(cool->setPointButton()), QStringLiteral("blueWhiteButton"));
            // Heat holds the arrows on entry, so a test that steps cool has to tap the cool button
            // first.
            QCOMPARE(heat->currentState(), SetPointEditor::STATE_SELECTED);
            QCOMPARE(cool->currentState(), SetPointEditor::STATE_DEFAULT);
            if (screen == Screen::ResponseLimits) {
                QCOMPARE(heat->label(),
                         Texts::content(QStringLiteral("utilityEventSetupResponseLimitsHeatLabel")));
                QCOMPARE(cool->label(),
                         Texts::content(QStringLiteral("utilityEventSetupResponseLimitsCoolLabel")));
            } else {
                // The two set point screens share these texts and show them in capitals; only the
                // response limits have labels of their own.
                QCOMPARE(heat->label(), Texts::content(QStringLiteral("heatto")).toUpper());
                QCOMPARE(cool->label(), Texts::content(QStringLiteral("coolto")).toUpper());
            }
        }
        // Every element of the demo system is there: entry writes nothing.
        QVERIFY(!view->viewHasChanges());
        QCOMPARE(FeatureScreenFrame::documentText(*Model::systemData()), entry);
        Screenshots::save(f.window(), view->objectName() + QLatin1Char('_') + units);
        if (pair) {
            // The arrows go to the stepper tapped last; the price stepper keeps its own.
            ScreenFrame::click(view->coolEditor()->setPointButton());
            QCOMPARE(view->coolEditor()->currentState(), SetPointEditor::STATE_SELECTED);
            QCOMPARE(view->heatEditor()->currentState(), SetPointEditor::STATE_DEFAULT);
            if (price)
                QCOMPARE(view->priceEditor()->currentState(), CurrencyStepperEditor::STATE_SELECTED);
            ScreenFrame::click(view->heatEditor()->setPointButton());
            QCOMPARE(view->heatEditor()->currentState(), SetPointEditor::STATE_SELECTED);
            QCOMPARE(view->coolEditor()->currentState(), SetPointEditor::STATE_DEFAULT);
            // Choosing a stepper is not a step, so there is still nothing to save.
            QVERIFY(!view->viewHasChanges());
        }
    }

    // The offset list wraps; an offset it lacks shows 0° and stays as stored until stepped.
    void offsetList_data()
    {
        // stored is put into the document before entry and written is what one tap leaves there.
        // Between the two the document must still hold stored, even where shownAtEntry is
        // something else.
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shownAtEntry");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<QString>("written");
        QTest::newRow("F 4 up") << "F"
                                << "4"
                                << "4" << true << "5"
                                << "5";
        // 9 is the last Fahrenheit entry, so the step goes round to 0.
        QTest::newRow("F 9 up wraps") << "F"
                                      << "9"
                                      << "9" << true << "0"
                                      << "0";
        QTest::newRow("F 0 down wraps") << "F"
                                        << "0"
                                        << "0" << false << "9"
                                        << "9";
        // The fraction is cut off and not rounded, which would give 4 on entry. The step then
        // starts from the shown 3 and writes a whole 4.
        QTest::newRow("F 3.7 is 3") << "F"
                                    << "3.7"
                                    << "3" << true << "4"
                                    << "4";
        // The Celsius list ends at 5, so the wrap comes earlier than in Fahrenheit.
        QTest::newRow("C 5 up wraps") << "C"
                                      << "5"
                                      << "5" << true << "0"
                                      << "0";
        // 7 is an entry in Fahrenheit but not in Celsius. The step counts from the shown 0 and
        // writes 1, so the stored 7 plays no part in it.
        QTest::newRow("C 7 shows 0") << "C"
                                     << "7"
                                     << "0" << true << "1"
                                     << "1";
        // Shown as 0 as well, and from there a step down wraps to the end of the list and writes
        // 9.
        QTest::newRow("F -2 shows 0") << "F"
                                      << "-2"
                                      << "0" << false << "9"
                                      << "9";
    }
    void offsetList()
    {
        QFETCH(QString, units);
        QFETCH(QString, stored);
        QFETCH(QString, shownAtEntry);
        QFETCH(bool, up);
        QFETCH(QString, shownAfter);
        QFETCH(QString, written);
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        // Changes only the units and converts nothing, so the stored offset is read as a number in
        // these units.
        DocumentEdit::setSystemText(QStringLiteral("config/cfgem"), units);
        setUtilityText(QStringLiteral("demandOffset"), stored);
        UtilityEventSetupEditView *view = push(f, Screen::DemandOffset);
        SetPointEditor *editor = view->offsetEditor();
        QCOMPARE(shown(editor), deg(shownAtEntry));
        // Entry must not tidy up the document: in the row with 3.7 the stepper shows 3 while 3.7
        // is still stored.
        QCOMPARE(utilityText(QStringLiteral("demandOffset")), stored);
        QVERIFY(!view->viewHasChanges());
        if (QByteArray(QTest::currentDataTag()) == "C 7 shows 0")
            Screenshots::save(f.window(), QStringLiteral("UtilityEventSetupDemandOffsetView_C_unlisted"));
        ScreenFrame::click(up ? editor->setPointUpButton() : editor->setPointDownButton());
        QCOMPARE(shown(editor), deg(shownAfter));
        QCOMPARE(utilityText(QStringLiteral("demandOffset")), written);
        QVERIFY(view->viewHasChanges());
    }

    // The price limit is its stepper's cents; one beyond the bounds shows wrapped and stays as
    // stored until the price itself is stepped.
    void priceLimit_data()
    {
        // The stored text is a number of cents; the shown text is the same number in dollars.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shownAtEntry");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<QString>("written");
        // The expected 58 here and 29 two rows below need arithmetic in whole cents. In floating
        // point 0.58 * 100 and 0.29 * 100 come out just below 58 and 29, and cutting off the
        // fraction would write 57 and 28.
        QTest::newRow("57 up") << "57"
                               << "$0.57" << true << "$0.58"
                               << "58";
        QTest::newRow("6 up") << "6"
                              << "$0.06" << true << "$0.07"
                              << "7";
        QTest::newRow("28 up is 29") << "28"
                                     << "$0.28" << true << "$0.29"
                                     << "29";
        QTest::newRow("998 up") << "998"
                                << "$9.98" << true << "$9.99"
                                << "999";
        QTest::newRow("999 up wraps") << "999"
                                      << "$9.99" << true << "$0.00"
                                      << "0";
        QTest::newRow("0 down wraps") << "0"
                                      << "$0.00" << false << "$9.99"
                                      << "999";
        // Shown as zero but not written on entry, in contrast to a missing offset or set point,
        // which entry does write.
        QTest::newRow("missing") << Fixtures::ABSENT << "$0.00" << true << "$0.01"
                                 << "1";
        // Above the upper bound the stepper shows the lower one. It is not a remainder, which
        // would give $2.00 for 1200.
        QTest::newRow("1200 shows wrapped") << "1200"
                                            << "$0.00" << true << "$0.01"
                                            << "1";
        // Below the lower bound it shows the upper one, $9.99, and the step down goes on from
        // there to 998 cents.
        QTest::newRow("-5 shows wrapped") << "-5"
                                          << "$9.99" << false << "$9.98"
                                          << "998";
    }
    void priceLimit()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shownAtEntry);
        QFETCH(bool, up);
        QFETCH(QString, shownAfter);
        QFETCH(QString, written);
        // Both screens with a price stepper must behave alike. Each gets a new frame and a newly
        // started demo, because the tap at the end changes the document.
        for (const Screen screen : {Screen::PriceLimitOffset, Screen::PriceSetpoints}) {
            FeatureScreenFrame f;
            QVERIFY(f.startDemo());
            setUtilityText(QStringLiteral("priceLimit"), stored);
            UtilityEventSetupEditView *view = push(f, screen);
            CurrencyStepperEditor *editor = view->priceEditor();
            QCOMPARE(shown(editor), shownAtEntry);
            QCOMPARE(utilityText(QStringLiteral("priceLimit")), stored);
            QVERIFY(!view->viewHasChanges());
            // Read after entry and before the tap, so the comparisons below catch whatever the tap
            // writes beside the limit.
            const QString offset = utilityText(QStringLiteral("priceOffset"));
            const QString heat = utilityText(QStringLiteral("priceHtAbs"));
            const QString cool = utilityText(QStringLiteral("priceClAbs"));
            ScreenFrame::click(up ? editor->setPointUpButton() : editor->setPointDownButton());
            QCOMPARE(shown(editor), shownAfter);
            QCOMPARE(utilityText(QStringLiteral("priceLimit")), written);
            QVERIFY(view->viewHasChanges());
            // Only the limit.
            QCOMPARE(utilityText(QStringLiteral("priceOffset")), offset);
            QCOMPARE(utilityText(QStringLiteral("priceHtAbs")), heat);
            QCOMPARE(utilityText(QStringLiteral("priceClAbs")), cool);
            // The offset screen has no heat stepper, so this applies to the set point screen only.
            if (view->heatEditor())
                QCOMPARE(shown(view->heatEditor()), deg(heat));
        }
    }

    // What a pair shows on entry and what entry writes: only a missing or non-numeric element.
    void pairEntry_data()
    {
        // Each side has three values: stored before entry, shown on entry, and stored after entry.
        // The last differs from the first only where entry had to fill something in.
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("heat");
        QTest::addColumn<QString>("cool");
        QTest::addColumn<QString>("heatShown");
        QTest::addColumn<QString>("coolShown");
        QTest::addColumn<QString>("heatAfter");
        QTest::addColumn<QString>("coolAfter");
        const QString absent = Fixtures::ABSENT;
        // Heat may not be shown above cool, so 80 appears as 75. That is a matter of display only:
        // the document keeps 80 until a step is made.
        QTest::newRow("80 / 75: heat held at cool, nothing written") << Screen::DemandSetpoints << "F"
                                                                     << "80"
                                                                     << "75"
                                                                     << "75"
                                                                     << "75"
                                                                     << "80"
                                                                     << "75";
        // A missing heat value becomes the first entry of the list, 50, and is written at once, so
        // the view has a change to save before any tap.
        QTest::newRow("missing heat: tempMin written") << Screen::PriceSetpoints << "F" << absent << "78"
                                                       << "50"
                                                       << "78"
                                                       << "50"
                                                       << "78";
        // Text that is no number is treated like a missing element, and cool takes the last entry,
        // 90.
        QTest::newRow("non-numeric cool: tempMax written") << Screen::ResponseLimits << "F"
                                                           << "58"
                                                           << "n/a"
                                                           << "58"
                                                           << "90"
                                                           << "58"
                                                           << "90";
        // Heat shows the low end and cool the high end although both store the same 0. As 0 is a
        // valid number, neither element is replaced.
        QTest::newRow("0 is a number: shown as the end, not written") << Screen::DemandSetpoints << "F"
                                                                      << "0"
                                                                      << "0"
                                                                      << "50"
                                                                      << "90"
                                                                      << "0"
                                                                      << "0";
        QTest::newRow("72.5 shows as stored") << Screen::DemandSetpoints << "F"
                                              << "72.5"
                                              << "80"
                                              << "72.5"
                                              << "80"
                                              << "72.5"
                                              << "80";
        // 45 and 95 lie outside the list from 50 to 90 and are shown all the same; being out of
        // range does not pull a value to the nearest entry.
        QTest::newRow("beyond the list shows as stored") << Screen::ResponseLimits << "F"
                                                         << "45"
                                                         << "95"
                                                         << "45"
                                                         << "95"
                                                         << "45"
                                                         << "95";
        // The values filled in follow the units: 10 and 32 are the ends of the Celsius list.
        QTest::newRow("C both missing") << Screen::ResponseLimits << "C" << absent << absent << "10"
                                        << "32"
                                        << "10"
                                        << "32";
        QTest::newRow("C 21 / 24") << Screen::DemandSetpoints << "C"
                                   << "21"
                                   << "24"
                                   << "21"
                                   << "24"
                                   << "21"
                                   << "24";
    }
    // Compares the document after entry and once more after Cancel, so a filled in element has to
    // appear first and then be gone again.
    void pairEntry()
    {
        QFETCH(Screen, screen);
        QFETCH(QString, units);
        QFETCH(QString, heat);
        QFETCH(QString, cool);
        QFETCH(QString, heatShown);
        QFETCH(QString, coolShown);
        QFETCH(QString, heatAfter);
        QFETCH(QString, coolAfter);
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        const auto [heatName, coolName] = pairElements(screen);
        DocumentEdit::setSystemText(QStringLiteral("config/cfgem"), units);
        setUtilityText(heatName, heat);
        setUtilityText(coolName, cool);
        // Read before the view exists, to show that entry leaves the price limit alone on screens
        // with and without a price stepper.
        const QString limit = utilityText(QStringLiteral("priceLimit"));
        UtilityEventSetupEditView *view = push(f, screen);
        QCOMPARE(shown(view->heatEditor()), deg(heatShown));
        QCOMPARE(shown(view->coolEditor()), deg(coolShown));
        QCOMPARE(utilityText(heatName), heatAfter);
        QCOMPARE(utilityText(coolName), coolAfter);
        QCOMPARE(utilityText(QStringLiteral("priceLimit")), limit);
        // The view reports a change exactly when entry wrote something. For 80 / 75 this is false
        // although the heat shown differs from the heat stored.
        QCOMPARE(view->viewHasChanges(), heatAfter != heat || coolAfter != cool);
        if (QByteArray(QTest::currentDataTag()) == "72.5 shows as stored")
            Screenshots::save(f.window(), QStringLiteral("UtilityEventSetupDemandSetpointsView_F_unlisted"));

        // Cancel takes the entry writes out again.
        ScreenFrame::click(view->backButton());
        // The way back must end at the home view the screen was opened from; the two comparisons
        // after it use the values from before entry, ABSENT included.
        QVERIFY(f.frame().top<standin::HomeView>());
        QCOMPARE(utilityText(heatName), heat);
        QCOMPARE(utilityText(coolName), cool);
    }

    // A step of one stepper: the bound rule moves only that one; it writes its own element, and a
    // cool step also heat when entry showed heat below its stored value.
    void pairSteps_data()
    {
        // The stored pair, the taps made in turn, and then the shown and the stored pair that
        // result. After the taps the two agree in every row.
        QTest::addColumn<QString>("heat");
        QTest::addColumn<QString>("cool");
        QTest::addColumn<QString>("taps"); // h+ h- c+ c-, separated by spaces
        QTest::addColumn<QString>("heatShown");
        QTest::addColumn<QString>("coolShown");
        QTest::addColumn<QString>("heatAfter");
        QTest::addColumn<QString>("coolAfter");
        // Cool goes from 75 to 76. Writing cool alone would leave 80 / 76 in the document, so the
        // heat of 75 that the screen shows is written with it.
        QTest::newRow("80 / 75, cool up writes both") << "80"
                                                      << "75"
                                                      << "c+"
                                                      << "75"
                                                      << "76"
                                                      << "75"
                                                      << "76";
        // Heat starts from the shown 75 and cannot pass cool, so it does not move. The tap still
        // writes what is shown, and the stored 80 becomes 75.
        QTest::newRow("80 / 75, heat up stays at cool") << "80"
                                                        << "75"
                                                        << "h+"
                                                        << "75"
                                                        << "75"
                                                        << "75"
                                                        << "75";
        QTest::newRow("equal, heat up stays") << "70"
                                              << "70"
                                              << "h+"
                                              << "70"
                                              << "70"
                                              << "70"
                                              << "70";
        // The first tap goes from 71 to 70; the second finds cool at heat and changes nothing.
        QTest::newRow("cool down is held at heat") << "70"
                                                   << "71"
                                                   << "c- c-"
                                                   << "70"
                                                   << "70"
                                                   << "70"
                                                   << "70";
        // A value between two entries moves to the next entry in the direction of the tap, so 73
        // and not 73.5.
        QTest::newRow("72.5 steps up to 73") << "72.5"
                                             << "80"
                                             << "h+"
                                             << "73"
                                             << "80"
                                             << "73"
                                             << "80";
        QTest::newRow("72.5 steps down to 72") << "72.5"
                                               << "80"
                                               << "h-"
                                               << "72"
                                               << "80"
                                               << "72"
                                               << "80";
        // Heat is shown as stored here, so the cool step has no reason to write it and the half
        // degree survives. Compare the first row, where heat was shown lower than stored.
        QTest::newRow("72.5 stays while cool steps") << "72.5"
                                                     << "80"
                                                     << "c+"
                                                     << "72.5"
                                                     << "81"
                                                     << "72.5"
                                                     << "81";
        // The end of the list holds; wrapping would send cool to 50, below heat.
        QTest::newRow("cool at tempMax up stays") << "60"
                                                  << "90"
                                                  << "c+"
                                                  << "60"
                                                  << "90"
                                                  << "60"
                                                  << "90";
        QTest::newRow("heat at tempMin down stays") << "50"
                                                    << "80"
                                                    << "h-"
                                                    << "50"
                                                    << "80"
                                                    << "50"
                                                    << "80";
        // One step leads from outside to the nearest end: 45 goes up to 50 and not to 46, and 95
        // comes down to 90.
        QTest::newRow("beyond the list steps onto it") << "45"
                                                       << "95"
                                                       << "h+ c-"
                                                       << "50"
                                                       << "90"
                                                       << "50"
                                                       << "90";
    }
    void pairSteps()
    {
        QFETCH(QString, heat);
        QFETCH(QString, cool);
        QFETCH(QString, taps);
        QFETCH(QString, heatShown);
        QFETCH(QString, coolShown);
        QFETCH(QString, heatAfter);
        QFETCH(QString, coolAfter);
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        setUtilityText(QStringLiteral("demandHtAbs"), heat);
        setUtilityText(QStringLiteral("demandClAbs"), cool);
        // An element of another screen, watched as a sign that the steps write to the demand pair
        // only. value() throws if the element is missing, so the demo system must have it.
        const QString others =
            DocumentEdit::systemText(QStringLiteral("config/utilityEvent/priceHtAbs")).value();
        UtilityEventSetupEditView *view = push(f, Screen::DemandSetpoints);
        // Each word is one tap: the letter picks the stepper and the sign picks the arrow, so "c-
        // c-" taps cool down twice.
        for (const QString &tap : taps.split(QLatin1Char(' '))) {
            SetPointEditor *editor =
                tap.startsWith(QLatin1Char('h')) ? view->heatEditor() : view->coolEditor();
            // The arrows belong to the selected stepper. Heat is selected on entry, so this click
            // is needed for a first cool tap and whenever the taps change sides.
            if (editor->currentState() != SetPointEditor::STATE_SELECTED)
                ScreenFrame::click(editor->setPointButton());
            ScreenFrame::click(tap.endsWith(QLatin1Char('+')) ? editor->setPointUpButton()
                                                              : editor->setPointDownButton());
            // Every tap counts, also one that could not move.
            QVERIFY(view->viewHasChanges());
        }
        QCOMPARE(shown(view->heatEditor()), deg(heatShown));
        QCOMPARE(shown(view->coolEditor()), deg(coolShown));
        QCOMPARE(utilityText(QStringLiteral("demandHtAbs")), heatAfter);
        QCOMPARE(utilityText(QStringLiteral("demandClAbs")), coolAfter);
        QCOMPARE(utilityText(QStringLiteral("priceHtAbs")), others);
    }

    void cancelAndBackKeyPutEverythingBack_data()
    {
        QTest::addColumn<bool>("backKey");
        QTest::newRow("cancel") << false;
        QTest::newRow("back key") << true;
    }
    // Leaves the view by the Cancel button or the back key and expects the same result from both:
    // the whole document as it was before entry.
    void cancelAndBackKeyPutEverythingBack()
    {
        QFETCH(bool, backKey);
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        // Forces a write on entry. Going back then has to remove an element as well as restore
        // changed values.
        setUtilityText(QStringLiteral("priceHtAbs"), Fixtures::ABSENT);
        // Has to be taken before the push, because the view fills in the missing heat value as
        // soon as it opens.
        const QString entry = FeatureScreenFrame::documentText(*Model::systemData());
        UtilityEventSetupEditView *view = push(f, Screen::PriceSetpoints);
        QVERIFY(view->viewHasChanges());
        ScreenFrame::click(view->priceEditor()->setPointUpButton());
        ScreenFrame::click(view->heatEditor()->setPointUpButton());
        // Makes sure there is something to undo; without a difference here the comparison after
        // leaving would prove nothing.
        QVERIFY(FeatureScreenFrame::documentText(*Model::systemData()) != entry);
        if (backKey)
            QVERIFY(f.navigator()->handleBackKey());
        else
            ScreenFrame::click(view->backButton());
        QVERIFY(f.frame().top<standin::HomeView>());
        QCOMPARE(FeatureScreenFrame::documentText(*Model::systemData()), entry);
        // Beyond the equal text, the Model must not consider itself changed, or the abandoned edit
        // would still count as unsaved.
        QVERIFY(!Model::systemHasChanges());
    }

    // Against the fake cloud: what Save sends, and that elements nobody stepped go back as they
    // were.
    void saveSendsWhatWasStepped()
    {
        FeatureScreenFrame f;
        // Starts with values the steppers cannot show as they are: a limit above 999 cents and a
        // heat value above cool.
        QVERIFY(f.startCloud([](SD &system) {
            system.setUtilityEventPriceLimit(1200);
            system.setUtilityEventDemandHtAbs(80);
            system.setUtilityEventDemandClAbs(75);
        }));

        // The offset alone: the limit of 1200 survives.
        UtilityEventSetupEditView *view = push(f, Screen::PriceLimitOffset);
        // The screen shows zero while 1200 is stored. The post below must carry the stored number
        // and not the shown one.
        QCOMPARE(shown(view->priceEditor()), QStringLiteral("$0.00"));
        ScreenFrame::click(view->offsetEditor()->setPointUpButton());
        ScreenFrame::click(view->doneButton());
        // The answer to the post arrives through the event loop, so the return to the home view
        // has to be waited for and cannot be checked at once.
        QTRY_VERIFY(f.frame().top<standin::HomeView>());
        // The count runs on over the whole test, so each save that sends something raises it by
        // exactly one.
        QCOMPARE(f.configPosts(), 1);
        QCOMPARE(posted(f, QStringLiteral("priceLimit")), QStringLiteral("1200"));
        QCOMPARE(posted(f, QStringLiteral("priceOffset")), QStringLiteral("3"));

        // A cool step over a heat shown at cool: both go, so heat is never above cool.
        view = push(f, Screen::DemandSetpoints);
        // Heat has the arrows on entry; without this tap the step would not go to cool.
        ScreenFrame::click(view->coolEditor()->setPointButton());
        ScreenFrame::click(view->coolEditor()->setPointUpButton());
        ScreenFrame::click(view->doneButton());
        QTRY_VERIFY(f.frame().top<standin::HomeView>());
        QCOMPARE(f.configPosts(), 2);
        QCOMPARE(posted(f, QStringLiteral("demandHtAbs")), QStringLiteral("75"));
        QCOMPARE(posted(f, QStringLiteral("demandClAbs")), QStringLiteral("76"));
        // The limit from the start is still there after a save from a different screen, which
        // never touched it.
        QCOMPARE(posted(f, QStringLiteral("priceLimit")), QStringLiteral("1200"));

        // A price step is posted as its cents.
        setUtilityText(QStringLiteral("priceLimit"), QStringLiteral("57"));
        // The new 57 is in the document before the view opens, so it counts as the entry value and
        // only the step to 58 is the user's change.
        view = push(f, Screen::PriceSetpoints);
        QCOMPARE(shown(view->priceEditor()), QStringLiteral("$0.57"));
        ScreenFrame::click(view->priceEditor()->setPointUpButton());
        ScreenFrame::click(view->doneButton());
        QTRY_VERIFY(f.frame().top<standin::HomeView>());
        QCOMPARE(f.configPosts(), 3);
        QCOMPARE(posted(f, QStringLiteral("priceLimit")), QStringLiteral("58"));
        // Heat and cool were not stepped, yet they are in the post: the config goes out with the
        // elements that did not change as well.
        QCOMPARE(posted(f, QStringLiteral("priceHtAbs")), QStringLiteral("64"));
        QCOMPARE(posted(f, QStringLiteral("priceClAbs")), QStringLiteral("78"));

        // Saved untouched with everything there: nothing is posted.
        view = push(f, Screen::ResponseLimits);
        QVERIFY(!view->viewHasChanges());
        ScreenFrame::click(view->doneButton());
        // Checked without waiting, because a save with no changes closes the view directly and has
        // no answer to wait for.
        QVERIFY(f.frame().top<standin::HomeView>());
        // Gives a post that was started by mistake time to reach the fake cloud; otherwise the
        // unchanged count would say little.
        QTest::qWait(50);
        QCOMPARE(f.configPosts(), 3);
    }

    // A missing offset is written "0" on entry and goes with Save without a tap.
    void missingOffsetIsPostedAsZero()
    {
        // A missing offset is handled differently from a missing price limit, which is only shown
        // as zero.
        FeatureScreenFrame f;
        QVERIFY(f.startCloud());
        setUtilityText(QStringLiteral("demandOffset"), Fixtures::ABSENT);
        UtilityEventSetupEditView *view = push(f, Screen::DemandOffset);
        QCOMPARE(shown(view->offsetEditor()), deg(QStringLiteral("0")));
        // Written by opening the view alone, which is why the view already has a change to save.
        QCOMPARE(utilityText(QStringLiteral("demandOffset")), QStringLiteral("0"));
        QVERIFY(view->viewHasChanges());
        ScreenFrame::click(view->doneButton());
        QTRY_VERIFY(f.frame().top<standin::HomeView>());
        QCOMPARE(f.configPosts(), 1);
        QCOMPARE(posted(f, QStringLiteral("demandOffset")), QStringLiteral("0"));
        // The price offset belongs to another screen and must go out with its own value, not with
        // the zero filled in for demand.
        QCOMPARE(posted(f, QStringLiteral("priceOffset")), QStringLiteral("2"));
    }

    // A save refused by the server still closes the view, but the new value stays in the Model and
    // stays marked as unsaved, and the user gets an alert.
    void failedSaveKeepsTheStep()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startCloud());
        UtilityEventSetupEditView *view = push(f, Screen::ResponseLimits);
        ScreenFrame::click(view->heatEditor()->setPointUpButton());
        QCOMPARE(utilityText(QStringLiteral("minLimit")), QStringLiteral("59"));
        // Must be set up before Save is clicked, since it applies to a POST that is yet to come.
        f.cloud()->failOnce(QStringLiteral("POST"), FeatureScreenFrame::configPath(),
                            FakeCloudFault::status(500));
        ScreenFrame::click(view->doneButton());
        // Waits up to ten seconds, twice the usual limit of QTRY_VERIFY, for the failure to come
        // through.
        QTRY_VERIFY_WITH_TIMEOUT(f.frame().top<standin::HomeView>(), 10000);
        // The cast gives null when no popup is open or when it is of another type, so it is
        // checked before the alert is used.
        auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
        QVERIFY(alert);
        // The last part of the code is the status 500 chosen above, so the message shows which
        // failure was met.
        QCOMPARE(alert->message(),
                 Texts::content(QStringLiteral("error2")) + QStringLiteral(" (Code: 9x500)"));
        QCOMPARE(utilityText(QStringLiteral("minLimit")), QStringLiteral("59"));
        QVERIFY(Model::systemHasChanges());
        // The popup is reached through a static manager and not through this frame, so it is
        // closed here and does not stay open after the test.
        ScreenFrame::click(alert->closeButton());
    }

    // A change of units converts what is there and creates nothing.
    void unitsChangeCreatesNoElement()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        setUtilityText(QStringLiteral("demandOffset"), Fixtures::ABSENT);
        // An empty element is a second case beside the missing one above: it must stay empty and
        // not be converted as if it were 0.
        setUtilityText(QStringLiteral("priceHtAbs"), QStringLiteral(""));
        toCelsius();
        QCOMPARE(utilityText(QStringLiteral("demandOffset")), Fixtures::ABSENT);
        QCOMPARE(utilityText(QStringLiteral("priceHtAbs")), QString());
        // An offset is a difference between temperatures, so only the factor 5/9 applies and not
        // the shift by 32. With the shift an offset of 2 would become about -16.7.
        QCOMPARE(utilityText(QStringLiteral("priceOffset")), QStringLiteral("1"));
        QCOMPARE(utilityText(QStringLiteral("minLimit")), QStringLiteral("15"));
        // Opened after the conversion, the view must show the converted limits as they are and not
        // convert them a second time.
        UtilityEventSetupEditView *view = push(f, Screen::ResponseLimits);
        QCOMPARE(shown(view->heatEditor()), deg(QStringLiteral("15")));
        QCOMPARE(shown(view->coolEditor()), deg(QStringLiteral("30")));
    }
};

QTEST_MAIN(tst_UtilityEventEditViews)
#include "tst_UtilityEventEditViews.moc"
