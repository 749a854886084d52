/*
 * Checks how the indoor and outdoor unit status objects choose between two sources: the system
 * status record held in Model and their own XML document. A value in the system status wins, and
 * the own document fills in where that value is missing or empty. The record in Model is shared
 * static state that is looked up again at each call, so its presence changes the answers of
 * objects that already exist. Tests therefore set it themselves and rely on init to clear it
 * first.
 */
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneIduStatusData.h"
#include "data/MySolvaneOduStatusData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "xml/XmlUtil.h"

#include <QtTest>

class tst_UnitStatusData : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::resetModel(); }

    void demoDocuments()
    {
        // Both objects are built before a system status is set, and the same two are asked again
        // after it.
        MySolvaneIduStatusData idu(Fixtures::demo(QStringLiteral("idu_status.xml")));
        MySolvaneOduStatusData odu(Fixtures::demo(QStringLiteral("odu_status.xml")));
        QCOMPARE(XmlUtil::attribute(idu.root(), QStringLiteral("version")), QStringLiteral("1.7"));
        QCOMPARE(XmlUtil::attribute(odu.root(), QStringLiteral("version")), QStringLiteral("1.7"));

        // Without a status record the own documents answer.
        QCOMPARE(idu.iduType(), QStringLiteral("furnace3stg"));
        QCOMPARE(idu.opStat(), QStringLiteral("low"));
        QCOMPARE(idu.iduCfm(), 0);
        QCOMPARE(odu.oduType(), QStringLiteral("hp2stgnoncomm"));
        QCOMPARE(odu.opStat(), QStringLiteral("Stage 1"));
        QCOMPARE(odu.opMode(), QStringLiteral("heating"));

        // With the demo status its idu and odu elements win where they have a value.
        Model::setSystemStatusData(
            std::make_shared<MySolvaneSystemStatusData>(Fixtures::demo(QStringLiteral("status.xml"))));
        // The answers move from the own documents to the status: low and Stage 1 become off, and
        // heating becomes cooling. The outdoor type is the same before and after, so that line
        // alone does not tell which source gave it.
        QCOMPARE(idu.opStat(), QStringLiteral("off"));
        QCOMPARE(odu.opStat(), QStringLiteral("off"));
        QCOMPARE(odu.opMode(), QStringLiteral("cooling"));
        QCOMPARE(odu.oduType(), QStringLiteral("hp2stgnoncomm"));
    }

    void statusFirstThenOwn_data()
    {
        QTest::addColumn<QString>("statusOdu");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("mode");
        // The two sources name the same value differently: type in the system status is odutype in
        // the own document, while opmode is the same in both.
        QTest::newRow("status wins") << "<odu><type>hp2stgnoncomm</type><opmode>cooling</opmode></odu>"
                                     << "<odutype>ac2stgnoncomm</odutype><opmode>heating</opmode>"
                                     << "hp2stgnoncomm"
                                     << "cooling";
        // An element that is there but empty, in either spelling, does not block the own value.
        QTest::newRow("empty in status") << "<odu><type></type><opmode/></odu>"
                                         << "<odutype>ac2stgnoncomm</odutype><opmode>heating</opmode>"
                                         << "ac2stgnoncomm"
                                         << "heating";
        // The status here has no odu element at all. The own document has no type either, so the
        // type ends up empty without a failure.
        QTest::newRow("no odu in status") << ""
                                          << "<opmode>heating</opmode>"
                                          << ""
                                          << "heating";
        QTest::newRow("neither") << "<odu/>"
                                 << ""
                                 << ""
                                 << "";
    }
    void statusFirstThenOwn()
    {
        QFETCH(QString, statusOdu);
        QFETCH(QString, own);
        Model::setSystemStatusData(std::make_shared<MySolvaneSystemStatusData>(
            QStringLiteral("<status>%1</status>").arg(statusOdu)));
        MySolvaneOduStatusData odu(QStringLiteral("<odu_status>%1</odu_status>").arg(own));
        // QTEST compares with the column of that name in the current row, so type and mode need no
        // QFETCH.
        QTEST(odu.oduType(), "type");
        QTEST(odu.opMode(), "mode");
    }

    void statusReadAtEachCall()
    {
        // Guards against keeping the first answer. One object must say high while the record is
        // set, and go back to its own low once the record is null.
        MySolvaneIduStatusData idu(QStringLiteral("<idu_status><opstat>low</opstat></idu_status>"));
        auto status = std::make_shared<MySolvaneSystemStatusData>(
            QStringLiteral("<status><idu><opstat>high</opstat></idu></status>"));
        Model::setSystemStatusData(status);
        QCOMPARE(idu.opStat(), QStringLiteral("high"));
        Model::setSystemStatusData(nullptr);
        QCOMPARE(idu.opStat(), QStringLiteral("low"));
    }

    void airflow_data()
    {
        QTest::addColumn<QString>("statusCfm");
        QTest::addColumn<QString>("ownCfm");
        QTest::addColumn<int>("cfm");
        QTest::addColumn<bool>("fanRunning");
        // Status 9 beats the own 500 although 9 means a still fan: an existing value wins by being
        // there, not by its size.
        QTest::newRow("below threshold") << "9"
                                         << "500" << 9 << false;
        // Together with the row above this fixes the limit: 9 is off, 10 is already on.
        QTest::newRow("at threshold") << "10"
                                      << "" << 10 << true;
        // The fraction is cut and not rounded, so 12.7 gives 12.
        QTest::newRow("fraction cut") << "12.7"
                                      << "" << 12 << true;
        // Digits at the front are read and the unit after them is ignored, so 350cfm gives 350.
        QTest::newRow("own when status empty") << ""
                                               << "350cfm" << 350 << true;
        // Text without a number gives 0 and therefore no running fan.
        QTest::newRow("no digits") << "na"
                                   << "" << 0 << false;
        QTest::newRow("neither") << ""
                                 << "" << 0 << false;
    }
    void airflow()
    {
        QFETCH(QString, statusCfm);
        QFETCH(QString, ownCfm);
        QFETCH(int, cfm);
        Model::setSystemStatusData(std::make_shared<MySolvaneSystemStatusData>(
            QStringLiteral("<status><idu><cfm>%1</cfm></idu></status>").arg(statusCfm)));
        MySolvaneIduStatusData idu(
            QStringLiteral("<idu_status><iducfm>%1</iducfm></idu_status>").arg(ownCfm));
        QCOMPARE(idu.iduCfm(), cfm);
        // The comparison is written out here with the class's own constant, so a change of the
        // constant shows up in the rows around 10.
        QTEST(idu.iduCfm() >= MySolvaneIduStatusData::FAN_ON_CFM_THRESHOLD, "fanRunning");
    }
};

QTEST_GUILESS_MAIN(tst_UnitStatusData)
#include "tst_UnitStatusData.moc"
