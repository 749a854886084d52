/*
 * Drives the energy price screen with Qt Test: which price steppers appear, how they count, and
 * what ends up in the system document. A test writes a system record into the shared Model, opens
 * the screen over a home screen, taps real buttons, then compares the text on the stepper with the
 * text stored in the configuration. Shown and stored text are checked apart because they differ in
 * form, such as "$99.90" against "99.9". The screen edits the document as soon as a button is
 * tapped, so Cancel has to put the old texts back while Save leaves the new ones.
 */
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/CurrencyStepperEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/SetPointButtonSkin.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/energy/EnergyPriceView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// These two differ in the version alone: a fan coil gets a gas stepper with 10.21.0 and none with
// 10.22.0, so they mark both sides of that limit.
const QString ZEL_10_21 = QStringLiteral("QTMX570284-10.21.0");
const QString ZEL_10_22 = QStringLiteral("QTMX570284-10.22.0");
// A firmware text with another leading number, used where the version limit above must not apply.
const QString VARN = QStringLiteral("QTMX570391-01.21");

// Gives the stored text of a configuration element, or Fixtures::ABSENT when there is none. A
// missing element can thus be compared like a value and told apart from an empty one.
QString configText(const QString &name)
{
    return DocumentEdit::systemText(QStringLiteral("config/") + name).value_or(Fixtures::ABSENT);
}

// Starts from a fresh demo document on every call, so edits made by an earlier screen are dropped
// along with the old record.
void useSystem(const QMap<QString, QString> &elements)
{
    Model::setSystemData(
        std::make_shared<MySolvaneSystemData>(Fixtures::demoWith(QStringLiteral("system.xml"), elements)));
}

// Opens the screen straight above home, without the menu between them, so leaving it by Done, Back
// or the back key lands on the home screen.
EnergyPriceView *open(ScreenFrame &frame)
{
    frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
    frame.navigator()->pushView(ViewNavigator::factory<EnergyPriceView>());
    return frame.top<EnergyPriceView>();
}

// Returns the text the user sees, with currency sign and two decimals, not the stepper's number.
QString shown(CurrencyStepperEditor *editor)
{
    return editor->setPointButtonSkin()->setPointLabel()->text();
}
} // namespace

// The price screen in demo mode: which steppers it has, their bounds and texts, what a step
// writes, the defaults of entry, and Cancel.
class tst_EnergyPriceView : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
    }
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    // Each row gives the indoor unit, firmware, fuel and unit, then the gas stepper expected from
    // them. Rows with false leave the last four columns at zero or empty, and the test does not
    // read them.
    void gasStepperByItsThreeRules_data()
    {
        QTest::addColumn<QString>("iduType");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("gas");
        // Prices are whole cents in 64-bit integers, so 9990 is $99.90 and no rounding enters the
        // comparison. The qint64() around the data matters, as Qt Test requires the type of a
        // value to match its column.
        QTest::addColumn<qint64>("maxCents");
        QTest::addColumn<qint64>("incrementCents");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("suffix");
        // Therms count in steps of 10 cents up to $99.90; the other priced units below count in
        // single cents up to $99.99.
        QTest::newRow("furnace, therms") << "furnace" << VARN << "gas"
                                         << "therm" << true << qint64(9990) << qint64(10) << "Natural gas"
                                         << "per therm";
        QTest::newRow("furnace, cubic metres")
            << "furnace" << VARN << "gas"
            << "cubicmeter" << true << qint64(9999) << qint64(1) << "Natural gas"
            << "per m³";
        QTest::newRow("furnace, propane in litres")
            << "furnace" << VARN << "propane"
            << "liter" << true << qint64(9999) << qint64(1) << "Propane"
            << "per liter";
        // A furnace alone is not enough: with a unit the screen has no price text for, the gas
        // stepper is left out.
        QTest::newRow("furnace, a unit without prices") << "furnace" << VARN << "gas"
                                                        << "ccf" << false << qint64(0) << qint64(0) << ""
                                                        << "";
        QTest::newRow("fan coil on VARN") << "fancoil" << VARN << "gas"
                                          << "therm" << false << qint64(0) << qint64(0) << ""
                                          << "";
        // Here the stored fuel and unit are ignored: propane in litres is still offered as "Gas"
        // per therm, with the therm limits of 9990 and 10.
        QTest::newRow("fan coil on ZEL 10.21.0") << "fancoil" << ZEL_10_21 << "propane"
                                                 << "liter" << true << qint64(9990) << qint64(10) << "Gas"
                                                 << "per therm";
        QTest::newRow("fan coil on ZEL 10.22.0") << "fancoil" << ZEL_10_22 << "gas"
                                                 << "therm" << false << qint64(0) << qint64(0) << ""
                                                 << "";
        // An empty firmware text is of no platform: not an older wall control.
        QTest::newRow("furnace without firmware")
            << "furnace" << Fixtures::ABSENT << "gas"
            << "cubicmeter" << true << qint64(9999) << qint64(1) << "Natural gas"
            << "per m³";
    }
    void gasStepperByItsThreeRules()
    {
        QFETCH(QString, iduType);
        QFETCH(QString, firmware);
        QFETCH(QString, fuel);
        QFETCH(QString, unit);
        QFETCH(bool, gas);
        QFETCH(qint64, maxCents);
        QFETCH(qint64, incrementCents);
        QFETCH(QString, caption);
        QFETCH(QString, suffix);
        // All four elements are set before the screen opens, so no demo value can decide the
        // outcome.
        useSystem({{QStringLiteral("idutype"), iduType},
                   {QStringLiteral("firmware"), firmware},
                   {QStringLiteral("fueltype"), fuel},
                   {QStringLiteral("gasunit"), unit}});
        ScreenFrame frame;
        EnergyPriceView *view = open(frame);
        QVERIFY(view);
        CurrencyStepperEditor *electricity = view->electricityEditor();
        QCOMPARE(electricity->minUnits(), qint64(0));
        QCOMPARE(electricity->maxUnits(), qint64(9999));
        QCOMPARE(electricity->incrementUnits(), qint64(1));
        QVERIFY(electricity->wrapValues());
        QCOMPARE(electricity->label(), Texts::content(QStringLiteral("ENERGY_PRICE_VIEW2")));
        QCOMPARE(electricity->valueSuffixLabel(), Texts::content(QStringLiteral("ENERGY_PRICE_VIEW3")));
        // 0.12 is the electricity price in the demo document, which this test leaves alone.
        QCOMPARE(shown(electricity), QStringLiteral("$0.12"));
        // The gas editor exists even when it is not wanted; hasGasEditor() tells whether it is in
        // use, and then it is also visible.
        QCOMPARE(view->hasGasEditor(), gas);
        QCOMPARE(view->gasEditor()->isVisible(), gas);
        // The value itself cannot be pressed and both steppers stand selected from the start, the
        // hidden gas one included.
        for (CurrencyStepperEditor *editor : {electricity, view->gasEditor()}) {
            QVERIFY(!editor->setPointButton()->isEnabled());
            QCOMPARE(editor->currentState(), NumericStepperEditor::STATE_SELECTED);
        }
        if (gas) {
            CurrencyStepperEditor *g = view->gasEditor();
            QCOMPARE(g->minUnits(), qint64(0));
            QCOMPARE(g->maxUnits(), maxCents);
            QCOMPARE(g->incrementUnits(), incrementCents);
            QCOMPARE(g->label(), caption);
            QCOMPARE(g->valueSuffixLabel(), suffix);
            QCOMPARE(shown(g), QStringLiteral("$1.10"));
            // With two steppers, electricity stands to the left of gas and they do not overlap.
            QVERIFY(electricity->geometry().right() < g->geometry().left());
        } else {
            // One column: the electricity stepper stands alone in the middle.
            const int centre = electricity->mapTo(view, electricity->rect().center()).x();
            // A tolerance of under 4 pixels leaves room for rounding when the column is centred.
            QVERIFY(qAbs(centre - view->width() / 2) < 4);
        }
        QCOMPARE(view->headingLabel()->text(), Texts::content(QStringLiteral("ENERGY_PRICE_VIEW1")));
        QCOMPARE(view->helpID(), QStringLiteral("ENERGYTRACKING-ENT-1-0"));
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Energy Prices"));
        QVERIFY(!view->viewHasChanges());
        // Wrapped in QByteArray because the tag is a char pointer, and comparing it bare with a
        // literal would compare addresses.
        if (QByteArray(QTest::currentDataTag()) == "furnace, therms")
            Screenshots::save(frame.window(), QStringLiteral("EnergyPriceView_twoSteppers"));
        if (QByteArray(QTest::currentDataTag()) == "fan coil on VARN")
            Screenshots::save(frame.window(), QStringLiteral("EnergyPriceView_oneStepper"));
        if (QByteArray(QTest::currentDataTag()) == "furnace, propane in litres")
            Screenshots::save(frame.window(), QStringLiteral("EnergyPriceView_propane"));
    }

    // Each tap writes the price of the stepper tapped, as the amount it shows, and nothing else.
    void stepsWriteOnlyTheSteppedPrice()
    {
        // 120 lies above the maximum of $99.99, and "0.050" carries a trailing zero that must not
        // disturb the display.
        useSystem({{QStringLiteral("erate"), QStringLiteral("120")},
                   {QStringLiteral("grate"), QStringLiteral("0.050")}});
        ScreenFrame frame;
        EnergyPriceView *view = open(frame);
        CurrencyStepperEditor *electricity = view->electricityEditor();
        CurrencyStepperEditor *gas = view->gasEditor();
        // Beyond the electricity stepper's maximum: shown wrapped, not written.
        QCOMPARE(shown(electricity), QStringLiteral("$0.00"));
        QCOMPARE(shown(gas), QStringLiteral("$0.05"));

        // The taps run in order on one open screen, so each line starts from the result of the
        // line before. Gas goes from 0.05 up to 0.15, back to 0.05, then below zero, where it
        // wraps to its maximum of 99.90. Electricity goes from 0.00 to 0.01, to 0, wraps down to
        // 99.99 and wraps up to 0 again.
        const struct {
            CurrencyStepperEditor *editor;
            bool up;
            QString shown;
            QString erate;
            QString grate;
        } taps[] = {
            {gas, true, "$0.15", "120", "0.15"},        {gas, false, "$0.05", "120", "0.05"},
            {gas, false, "$99.90", "120", "99.9"},      {electricity, true, "$0.01", "0.01", "99.9"},
            {electricity, false, "$0.00", "0", "99.9"}, {electricity, false, "$99.99", "99.99", "99.9"},
            {electricity, true, "$0.00", "0", "99.9"},
        };
        for (const auto &tap : taps) {
            ScreenFrame::click(tap.up ? tap.editor->setPointUpButton() : tap.editor->setPointDownButton());
            QCOMPARE(shown(tap.editor), tap.shown);
            // Both prices are read after every tap. The electricity text stays "120" through the
            // three gas taps and changes with the first tap on its own stepper.
            QCOMPARE(configText(QStringLiteral("erate")), tap.erate);
            // Stored amounts drop trailing zeros: $99.90 is written as "99.9" and $0.00 as "0".
            QCOMPARE(configText(QStringLiteral("grate")), tap.grate);
            QVERIFY(view->viewHasChanges());
        }
    }

    // Unreadable text shows as $0.00 but stays in the document until its own stepper is tapped.
    // Stepping gas leaves "n/a" in place; two taps up on electricity then write 0.02.
    void aPriceThatIsNotANumberStepsFromZero()
    {
        useSystem({{QStringLiteral("erate"), QStringLiteral("n/a")}});
        ScreenFrame frame;
        EnergyPriceView *view = open(frame);
        QCOMPARE(shown(view->electricityEditor()), QStringLiteral("$0.00"));
        ScreenFrame::click(view->gasEditor()->setPointUpButton());
        QCOMPARE(configText(QStringLiteral("erate")), QStringLiteral("n/a"));
        ScreenFrame::click(view->electricityEditor()->setPointUpButton());
        ScreenFrame::click(view->electricityEditor()->setPointUpButton());
        QCOMPARE(configText(QStringLiteral("erate")), QStringLiteral("0.02"));
    }

    // The first two columns are the stored fuel and unit, the next two what the document holds
    // once the screen is open. The last says whether filling in a default counts as a change.
    void entryDefaults_data()
    {
        QTest::addColumn<QString>("fuel");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("fuelAfter");
        QTest::addColumn<QString>("unitAfter");
        QTest::addColumn<bool>("changed");
        const QString absent = Fixtures::ABSENT;
        QTest::newRow("neither") << absent << absent << "gas"
                                 << "therm" << true;
        // The default unit follows the fuel: gallon for propane, therm for gas.
        QTest::newRow("propane without a unit") << "propane" << absent << "propane"
                                                << "gallon" << true;
        // Defaults fill gaps and correct nothing, so propane with therm is left as it is and the
        // screen reports no change.
        QTest::newRow("a unit of the other fuel stays") << "propane"
                                                        << "therm"
                                                        << "propane"
                                                        << "therm" << false;
        QTest::newRow("a fuel without a unit") << absent << "liter"
                                               << "gas"
                                               << "liter" << true;
    }
    void entryDefaults()
    {
        QFETCH(QString, fuel);
        QFETCH(QString, unit);
        QFETCH(QString, fuelAfter);
        QFETCH(QString, unitAfter);
        QFETCH(bool, changed);
        useSystem({{QStringLiteral("fueltype"), fuel}, {QStringLiteral("gasunit"), unit}});
        // Cancel must come first. It puts the starting texts back, so the second round meets the
        // same gaps; after a Save the defaults would already be stored and the change check would
        // fail.
        for (const bool save : {false, true}) {
            ScreenFrame frame;
            EnergyPriceView *view = open(frame);
            QCOMPARE(configText(QStringLiteral("fueltype")), fuelAfter);
            QCOMPARE(configText(QStringLiteral("gasunit")), unitAfter);
            QCOMPARE(view->viewHasChanges(), changed);
            ScreenFrame::click(save ? view->doneButton() : view->backButton());
            QVERIFY(frame.top<standin::HomeView>());
            // Cancel takes the defaults out again; Save keeps them.
            QCOMPARE(configText(QStringLiteral("fueltype")), save ? fuelAfter : fuel);
            QCOMPARE(configText(QStringLiteral("gasunit")), save ? unitAfter : unit);
        }
    }

    // Electricity steps from 0.12 to 0.13 and gas from 1.10 to 1.00, written as "1". Leaving must
    // bring back both.
    void cancelPutsBackThePrices()
    {
        ScreenFrame frame;
        EnergyPriceView *view = open(frame);
        ScreenFrame::click(view->electricityEditor()->setPointUpButton());
        ScreenFrame::click(view->gasEditor()->setPointDownButton());
        QCOMPARE(configText(QStringLiteral("erate")), QStringLiteral("0.13"));
        QCOMPARE(configText(QStringLiteral("grate")), QStringLiteral("1"));
        // The back key acts as Cancel here and reports that it was handled, so it need not reach
        // anything else.
        QVERIFY(frame.navigator()->handleBackKey());
        QVERIFY(frame.top<standin::HomeView>());
        QCOMPARE(configText(QStringLiteral("erate")), QStringLiteral("0.12"));
        QCOMPARE(configText(QStringLiteral("grate")), QStringLiteral("1.1"));
        QVERIFY(!Model::systemHasChanges);
    }

    // The screen can be opened before the system record arrives. It shows its loading state with
    // the steppers hidden, and the same view fills in once the record is set, with no second open.
    void waitsForTheConfigurationThenPlacesItsSteppers()
    {
        Model::setSystemData(nullptr);
        ScreenFrame frame;
        EnergyPriceView *view = open(frame);
        QCOMPARE(view->currentState(), MySolvaneView::STATE_LOADING);
        QVERIFY(!view->tileGroup()->isVisible());
        useSystem(
            {{QStringLiteral("gasunit"), Fixtures::ABSENT}, {QStringLiteral("grate"), QStringLiteral("2")}});
        QCOMPARE(view->currentState(), MySolvaneView::STATE_DEFAULT);
        QVERIFY(view->tileGroup()->isVisible());
        QVERIFY(view->gasEditor()->isVisible());
        QCOMPARE(shown(view->gasEditor()), QStringLiteral("$2.00"));
        // The missing unit gets its default on late arrival too, and this counts as a change just
        // as it does when the record was there on entry.
        QCOMPARE(configText(QStringLiteral("gasunit")), QStringLiteral("therm"));
        QVERIFY(view->viewHasChanges());
    }
};

QTEST_MAIN(tst_EnergyPriceView)
#include "tst_EnergyPriceView.moc"
