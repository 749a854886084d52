/*
 * Checks the labels, enabled states and detail rows that ServiceInformation derives from the
 * system document held by the Model. A test edits the demo XML as text, load hands the result to
 * the Model, and the functions under test read it from there, so load has to come before the call.
 * The buttons from modelSerialButtons carry equipment lists, which the tests pass on to
 * detailRows. The Model is shared state, so it is reset around each test.
 */
#include "Fixtures.h"
#include "ModelReset.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "viewModels/ServiceInformation.h"

#include <QtTest>

namespace {
// Expected labels are looked up by key, so a change of wording in the text table does not break
// these tests.
QString t(const char *key)
{
    return Texts::content(QString::fromLatin1(key));
}

// The demo profile (furnace, hp2stg, zone board 1 present, board 2 not, SAM and NIM "off") with
// some of its texts replaced.
void load(const QList<QPair<QString, QString>> &replacements = {})
{
    QString text = Fixtures::demo(QStringLiteral("system.xml"));
    // Replacements run in list order, each on the text left by the one before, and each changes
    // every occurrence of its text.
    for (const auto &[from, to] : replacements) {
        // Without this check a pattern that no longer matches the demo would leave the document
        // unchanged and the test would run on the wrong data. The macro returns from load only,
        // before the Model is set; the failure is still recorded.
        QVERIFY2(text.contains(from), qPrintable(from));
        text.replace(from, to);
    }
    Model::setSystemData(std::make_shared<MySolvaneSystemData>(text));
}

// Flattens the rows to "label=value, label=value" so that one string column can hold the expected
// list. An empty list gives an empty string.
QString rows(const QList<ServiceInformation::DetailRow> &list)
{
    QStringList out;
    for (const auto &row : list)
        out << row.label + QLatin1Char('=') + row.value;
    return out.join(QStringLiteral(", "));
}
} // namespace

class tst_ServiceInformation : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row, not just around each function, so no
    // row sees the document of the row before.
    void init() { TestSupport::resetModel(); }
    void cleanup() { TestSupport::resetModel(); }

    void indoorAndOutdoor_data()
    {
        QTest::addColumn<QString>("idu");
        QTest::addColumn<QString>("odu");
        QTest::addColumn<QString>("indoor");
        QTest::addColumn<bool>("indoorEnabled");
        QTest::addColumn<QString>("outdoor");
        QTest::addColumn<bool>("outdoorEnabled");
        QTest::newRow("furnace, heat pump")
            << "furnace"
            << "hp2stg" << t("modelSerialIduFurnace") << true << t("modelSerialOduHp") << true;
        QTest::newRow("fan coil, air conditioner")
            << "fancoil"
            << "varcapac" << t("modelSerialIduFanCoil") << true << t("modelSerialOduAc") << true;
        // In both packaged rows the document names an outdoor type, yet the outdoor button is
        // expected to be disabled with the "none" label.
        QTest::newRow("gas packaged heat pump")
            << "gasphp"
            << "hp" << t("modelSerialIduFurnace") << true << t("modelSerialOduNone") << false;
        QTest::newRow("packaged air conditioner")
            << "pacac"
            << "ac" << t("modelSerialIduFanCoil") << true << t("modelSerialOduNone") << false;
        // Type names match whatever their letter case: "FurNace" gives the furnace label and
        // "GEOHP" the heat pump label.
        QTest::newRow("capitals") << "FurNace"
                                  << "GEOHP" << t("modelSerialIduFurnace") << true << t("modelSerialOduHp")
                                  << true;
        QTest::newRow("unknown, none")
            << "unknown"
            << "none" << t("modelSerialIduNone") << false << t("modelSerialOduNone") << false;
        // An empty type and one that is not listed end the same way as "unknown" and "none": the
        // "none" label and a disabled button.
        QTest::newRow("empty, not listed")
            << ""
            << "ac3stg" << t("modelSerialIduNone") << false << t("modelSerialOduNone") << false;
    }
    void indoorAndOutdoor()
    {
        QFETCH(QString, idu);
        QFETCH(QString, odu);
        load(
            {{QStringLiteral("<idutype>furnace</idutype>"), QStringLiteral("<idutype>%1</idutype>").arg(idu)},
             {QStringLiteral("<odutype>hp2stg</odutype>"),
              QStringLiteral("<odutype>%1</odutype>").arg(odu)}});
        const ServiceInformation::Buttons b = ServiceInformation::modelSerialButtons();
        QTEST(b.indoor.label, "indoor");
        QTEST(b.indoor.enabled, "indoorEnabled");
        QTEST(b.outdoor.label, "outdoor");
        QTEST(b.outdoor.enabled, "outdoorEnabled");
        // The wall control does not depend on either type, so it has the same label and stays
        // enabled in each row.
        QCOMPARE(b.wallControl.label, t("modelSerialWallControl"));
        QVERIFY(b.wallControl.enabled);
    }

    void accessories_data()
    {
        QTest::addColumn<QString>("board1");
        QTest::addColumn<QString>("board2");
        QTest::addColumn<QString>("sam");
        QTest::addColumn<bool>("boardsEnabled");
        QTest::addColumn<bool>("samEnabled");
        QTest::addColumn<QString>("boardRows");
        QTest::newRow("board 1 alone, SAM off")
            << "on"
            << "off"
            << "off" << true << false << "Model=ZB4-100, Serial=demo-zb1, Version=2.04";
        // Board 2 adds its serial and version but no model row, although accessories() writes the
        // model ZB4-200 into the document. "TRUE" and "ON" count as present just as "on" does.
        QTest::newRow("board 2 alone, SAM ON") << "off"
                                               << "TRUE"
                                               << "ON" << true << true << "Serial=demo-zb2, Version=2.10";
        QTest::newRow("both boards") << "on"
                                     << "on"
                                     << "true" << true << true
                                     << "Model=ZB4-100, Serial=demo-zb1, Version=2.04, Serial=demo-zb2, "
                                        "Version=2.10";
        // "no" counts as absent, and so does the empty sampresent text. With both boards absent
        // the detail list is empty.
        QTest::newRow("no board, SAM missing") << "off"
                                               << "no"
                                               << "" << false << false << "";
    }
    void accessories()
    {
        QFETCH(QString, board1);
        QFETCH(QString, board2);
        QFETCH(QString, sam);
        // Board 1 has to be replaced first. Were board 2 set to "on" before that, the first
        // pattern would match both boards. Once board 1 is "off", the second pattern still finds
        // board 2 alone, because it also needs the empty model, serial and version elements after
        // it.
        load({{QStringLiteral("<present>on</present>"), QStringLiteral("<present>%1</present>").arg(board1)},
              {QStringLiteral(
                   "<present>off</present>\n        <model/>\n        <serial/>\n        <version/>"),
               QStringLiteral("<present>%1</present><model>ZB4-200</model><serial>demo-zb2</serial>"
                              "<version>2.10</version>")
                   .arg(board2)},
              {QStringLiteral("<sampresent>off</sampresent>"),
               QStringLiteral("<sampresent>%1</sampresent>").arg(sam)}});
        const ServiceInformation::Buttons b = ServiceInformation::modelSerialButtons();
        QTEST(b.zoneBoards.enabled, "boardsEnabled");
        QCOMPARE(b.zoneBoards.label,
                 b.zoneBoards.enabled ? t("modelSerialZoneBoard") : t("modelSerialNoZoneBoard"));
        QTEST(b.sam.enabled, "samEnabled");
        QCOMPARE(b.sam.label, b.sam.enabled ? t("modelSerialSam") : t("modelSerialNoSam"));
        // The button holds both boards whether present or not; it is detailRows that leaves out
        // the absent ones.
        QCOMPARE(b.zoneBoards.equipment.size(), 2);
        // The label texts are swapped for short fixed names so that the expected strings in the
        // data rows do not depend on the wording.
        const QString boardRows = rows(ServiceInformation::detailRows(b.zoneBoards.equipment))
                                      .replace(t("modelSerialDetailModelLabel"), QStringLiteral("Model"))
                                      .replace(t("modelSerialDetailSerialLabel"), QStringLiteral("Serial"))
                                      .replace(t("modelSerialDetailVersionLabel"), QStringLiteral("Version"));
        QTEST(boardRows, "boardRows");
        // The replacements do not touch the NIM, so its "off" from the demo applies in each row.
        QVERIFY(!b.nim.enabled);
        QCOMPARE(b.nim.label, t("modelSerialNoNim"));
    }

    void wallControlDetail()
    {
        load();
        const ServiceInformation::Buttons b = ServiceInformation::modelSerialButtons();
        const QList<ServiceInformation::DetailRow> detail =
            ServiceInformation::detailRows(b.wallControl.equipment);
        QCOMPARE(detail.size(), 3);
        QCOMPARE(detail.at(0).value, QStringLiteral("HVWC-8Z100"));
        QCOMPARE(detail.at(1).value, QStringLiteral("demo"));
        QCOMPARE(detail.at(2).value, QStringLiteral("570391-01.21")); // the firmware from its fifth character
        // The indoor unit is present with empty numbers: three rows, empty values.
        const QList<ServiceInformation::DetailRow> indoor =
            ServiceInformation::detailRows(b.indoor.equipment);
        QCOMPARE(indoor.size(), 3);
        QVERIFY(indoor.at(0).value.isEmpty() && indoor.at(2).value.isEmpty());
    }

    // The list has four places in a fixed order: heading, dealer name, telephone number and web
    // address.
    void contact()
    {
        load();
        QCOMPARE(ServiceInformation::contactRows(),
                 QStringList({t("SERVICE_INFO2"), QStringLiteral("Halvern Comfort Dealer"),
                              QStringLiteral("1-800-555-0142"),
                              QStringLiteral("https://www.halvern.example/dealer")}));
        const QString text = Fixtures::demo(QStringLiteral("system.xml"));
        const qsizetype from = text.indexOf(QLatin1String("<dealer>"));
        // The 9 is the length of "</dealer>", so the end lies just past the closing tag and the
        // whole element is cut out.
        const qsizetype to = text.indexOf(QLatin1String("</dealer>")) + 9;
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(QString(text).remove(from, to - from)));
        // Without a dealer the heading stays and the other three places become empty strings; the
        // list does not get shorter.
        QCOMPARE(ServiceInformation::contactRows(),
                 QStringList({t("SERVICE_INFO2"), QString(), QString(), QString()}));
    }

    // Calls no load, so it runs on the Model as init leaves it. The wall control stays enabled
    // even then.
    void withoutSystem()
    {
        QCOMPARE(ServiceInformation::contactRows(),
                 QStringList({t("SERVICE_INFO2"), QString(), QString(), QString()}));
        const ServiceInformation::Buttons b = ServiceInformation::modelSerialButtons();
        QVERIFY(b.wallControl.enabled);
        QVERIFY(!b.indoor.enabled && !b.outdoor.enabled && !b.zoneBoards.enabled && !b.sam.enabled &&
                !b.nim.enabled);
        // Differs from wallControlDetail, where the indoor unit is present but blank and still
        // gives three rows. Here no unit is present, so there are no rows.
        QVERIFY(ServiceInformation::detailRows(b.indoor.equipment).isEmpty());
    }
};

// Runs without a GUI application. The moc file is included after it because the Q_OBJECT class is
// defined in this source file, not in a header.
QTEST_GUILESS_MAIN(tst_ServiceInformation)
#include "tst_ServiceInformation.moc"
