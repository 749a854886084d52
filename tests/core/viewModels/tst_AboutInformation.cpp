/*
 * Checks what the about screen says for each build brand: the two-line version text, the logo with
 * its box, and the application version. The brand is set through Seams, while system name and
 * firmware come from the record installed in Model, so a test sets these before it asks
 * AboutInformation for text. Model is global state and is reset around every test and data row.
 */
#include "Fixtures.h"
#include "ModelReset.h"
#include "Seams.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "viewModels/AboutInformation.h"

#include <QtTest>

class tst_AboutInformation : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::resetModel(); }
    void cleanup() { TestSupport::resetModel(); }

    void versionLine_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // The firmware version is the part after the dash, with the leading zero dropped: "01.21"
        // reads as 1.21.
        QTest::newRow("first brand")
            << Model::BRAND_HALVERN << "QTMX570391-01.21"
            << "System 1"
            << "MySolvane Touch Application v2.30.0\n\"System 1\" Solvane Touch Thermostat v1.21";
        // Only the first two parts of 10.22.5 are shown, and quotes inside the name are not
        // escaped.
        QTest::newRow("second brand, three parts")
            << Model::BRAND_TOLMEK << "QTMX570284-10.22.5"
            << "Up \"North\""
            << "MyFenwray Vextor Application v2.30.0\n\"Up \"North\"\" Fenwray Vextor Thermostat v10.22";
        // An empty firmware gives 0.0. The spaces in the name are kept as typed.
        QTest::newRow("third brand, no firmware")
            << Model::BRAND_PEMRA << ""
            << "  Lake  house "
            << "Urvo Comfort Application v2.30.0\n\"  Lake  house \" Urvo "
               "Comfort Thermostat v0.0";
        // Without the prefix and dash the text is not taken as a version, although "01.21" looks
        // like one.
        QTest::newRow("unreadable firmware") << Model::BRAND_HALVERN << "01.21"
                                             << "S"
                                             << "MySolvane Touch Application v2.30.0\n\"S\" Solvane Touch "
                                                "Thermostat v0.0";
    }
    void versionLine()
    {
        QFETCH(QString, brand);
        QFETCH(QString, firmware);
        QFETCH(QString, name);
        Seams::setBuildBrand(brand);
        QString text = Fixtures::demo(QStringLiteral("system.xml"));
        // The search text has to match the firmware element in system.xml exactly. If the fixture
        // changes, replace() silently does nothing and the rows with another firmware fail.
        text.replace(QStringLiteral("<firmware>QTMX570391-01.21</firmware>"),
                     QStringLiteral("<firmware>%1</firmware>").arg(firmware));
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(text));
        // The name is set on the installed record, so quotes and spaces need no XML escaping here.
        Model::systemData()->setName(name);
        QTEST(AboutInformation::versionText(), "expected");
    }

    void logos_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QSize>("box");
        QTest::newRow("first") << Model::BRAND_HALVERN << "about_logo_halvern" << QSize(174, 70);
        QTest::newRow("second") << Model::BRAND_TOLMEK << "about_logo_tolmek" << QSize(132, 70);
        QTest::newRow("third") << Model::BRAND_PEMRA << "about_logo_urvo" << QSize(100, 72);
    }
    void logos()
    {
        QFETCH(QString, brand);
        QFETCH(QString, art);
        QFETCH(QSize, box);
        Seams::setBuildBrand(brand);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(AboutInformation::logo(), (AboutInformation::Logo{art, box.width(), box.height()}));
    }

    void versionsAgree()
    {
        // As long as the program declares no version of its own, Model::VERSION is the answer.
        QCOMPARE(AboutInformation::applicationVersion(), Model::VERSION);
        QCOMPARE(Model::VERSION, QStringLiteral("2.30.0"));
        QCoreApplication::setApplicationVersion(QStringLiteral("9.9.9"));
        QCOMPARE(AboutInformation::applicationVersion(),
                 QStringLiteral("9.9.9")); // what the program declares
        // The application version belongs to the whole process and is not part of Model, so it is
        // cleared here by hand. Left at 9.9.9, it would show up in the next test's version line.
        QCoreApplication::setApplicationVersion(QString());
    }

    // With no system installed by the test, the line keeps its full shape: an empty name between
    // the quotes and firmware 0.0.
    void withoutSystem()
    {
        Seams::setBuildBrand(Model::BRAND_HALVERN);
        QCOMPARE(AboutInformation::versionText(),
                 QStringLiteral("MySolvane Touch Application v2.30.0\n\"\" Solvane Touch Thermostat v0.0"));
        QVERIFY(!AboutInformation::notice().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_AboutInformation)
#include "tst_AboutInformation.moc"
