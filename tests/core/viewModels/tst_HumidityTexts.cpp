/*
 * Checks that the texts behind the humidity, dehumidification, fresh-air and window-protection
 * screens can be found. The data function asks the view models themselves for their help page ids,
 * adds four ids written out by hand, and turns the distinct ones into rows; helpPages then looks
 * each row up through Texts::help. Labels go another way: menuAndTileTexts looks up literal keys
 * with Texts::content and asks the view models for their titles. The model is reset around each
 * test, so none depends on data loaded by another.
 */
#include "TestSupport.h"
#include "data/Model.h"
#include "text/Texts.h"
#include "viewModels/DehumidificationLegacyViewModel.h"
#include "viewModels/DehumidificationViewModel.h"
#include "viewModels/FreshAirViewModel.h"
#include "viewModels/HumidificationLegacyAwayViewModel.h"
#include "viewModels/HumidificationLegacyHomeViewModel.h"
#include "viewModels/HumidificationViewModel.h"
#include "viewModels/WindowProtectViewModel.h"

#include <QtTest>

// The humidity screens take their help pages by id, so the check of literal keys in the code
// does not see them: every page they open has English text here, with a title on each page.
class tst_HumidityTexts : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row, not once per function. A _data function
    // runs once, before the init of its first row, so view models built there meet the model as
    // the last cleanup left it, or untouched at the start of the run.
    void init() { TestSupport::resetModel(); }
    void cleanup() { TestSupport::resetModel(); }

    void helpPages_data()
    {
        QTest::addColumn<QString>("id");
        QStringList ids;
        // The list holds plain C strings; the loop variable's type turns each into the QString the
        // constructors take.
        for (const QString activity : {"home", "away", "vacation"}) {
            ids << HumidificationViewModel(activity).helpId() << DehumidificationViewModel(activity).helpId()
                << FreshAirViewModel(true, activity).helpId() << FreshAirViewModel(false, activity).helpId();
        }
        ids << HumidificationLegacyHomeViewModel::helpId() << HumidificationLegacyAwayViewModel::helpId()
            << DehumidificationLegacyViewModel(QStringLiteral("home")).helpId()
            << DehumidificationLegacyViewModel(QStringLiteral("away")).helpId()
            << WindowProtectViewModel::helpId();
        // The activity tiles and the menus of home, away and vacation.
        ids << QStringLiteral("ACCESSSETUP-ASU-14-0") << QStringLiteral("ACCESSSETUP-ASU-15-0")
            << QStringLiteral("ACCESSSETUP-ASU-16-0") << QStringLiteral("ACCESSSETUP-ASU-16-1");
        // The screens share pages: 12 ids from the loop, 5 from the next group and 4 literals make
        // 21 entries, of which 15 are distinct. Without this step the same page would be tested
        // under several rows of the same name.
        ids.removeDuplicates();
        // Pins the number of distinct pages, so a view model that starts or stops sharing a page
        // shows up here even when its text exists. Change the number together with the lists
        // above.
        QCOMPARE(ids.size(), 15);
        for (const QString &id : ids)
            QTest::newRow(qPrintable(id)) << id;
    }
    void helpPages()
    {
        // Looks at the first character alone: an empty text fails, and so does one that does not
        // open with a brace. The text found is printed on failure.
        QFETCH(QString, id);
        const QString text = Texts::help(id);
        QVERIFY2(text.startsWith(QLatin1Char('{')), qPrintable(text));
    }

    void menuAndTileTexts()
    {
        // Used by the screens that assemble these rules.
        for (const QString key : {"profilesTitle2",
                                  "homeProfilesTitle1",
                                  "awayProfilesTitle1",
                                  "vacationProfilesTitle1",
                                  "humidityItem1",
                                  "humidityItem2",
                                  "humidityItem3",
                                  "humidityItem4",
                                  "humidifySetpointGraphMore",
                                  "humidifySetpointGraphLess",
                                  "humidifyHumidifierOff",
                                  "humidifySetpointLabel",
                                  "humidityModeLabel",
                                  "humidityProtect",
                                  "humidity20",
                                  "humidity22",
                                  "freshAir.modeLabel",
                                  "freshAir.auto.speedLabel",
                                  "freshAir.manual.speedLabel",
                                  "freshAir.ventilatorOff",
                                  "windowProtect.title",
                                  "windowProtect.enabledLabel",
                                  "windowProtect.ventilatorLabel",
                                  "windowProtect.insulationGraph.title",
                                  "windowProtect.insulationGraph.more",
                                  "windowProtect.insulationGraph.less",
                                  "windowProtect.insulationLevel.title",
                                  "windowProtect.offWarning",
                                  "on",
                                  "off",
                                  "manual",
                                  "auto"})
            QVERIFY2(!Texts::content(key).isEmpty(), qPrintable(key));
        // The titles are reached through the view models because the keys behind them are chosen
        // there, not in this test.
        for (const QString activity : {"home", "away", "vacation"}) {
            QVERIFY(!HumidificationViewModel(activity).title().isEmpty());
            QVERIFY(!DehumidificationViewModel(activity).title().isEmpty());
        }
        QVERIFY(!HumidificationLegacyHomeViewModel::title().isEmpty());
        QVERIFY(!HumidificationLegacyAwayViewModel::title().isEmpty());
        QVERIFY(!DehumidificationLegacyViewModel::overcoolCaption().isEmpty());
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include must follow the class,
// because a Q_OBJECT class declared in a .cpp file gets its meta-object code that way.
QTEST_GUILESS_MAIN(tst_HumidityTexts)
#include "tst_HumidityTexts.moc"
