/*
 * Drives the zone naming helpers: the grid of enabled zones, the paged common names, the check of
 * typed names, the texts of the prompts and the final save. A ZoneNameRequest carries the zone's
 * id, its present name, the new name and the common names page through these steps. Tests that
 * read or save zones use the global Model, which init fills with a fresh four-zone document.
 */
#include "ModelReset.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "viewModels/ZoneNames.h"

#include <QtTest>

namespace {
// Zones 1, 2 and 4 enabled; zone 3 not.
const QString kSystem = QStringLiteral("<system><config><zones>"
                                       "<zone id=\"1\"><name>Zone 1</name><enabled>on</enabled></zone>"
                                       "<zone id=\"2\"><name>Den &amp; Bar</name><enabled>on</enabled></zone>"
                                       "<zone id=\"3\"><name>Attic</name><enabled>off</enabled></zone>"
                                       "<zone id=\"4\"><name>Porch</name><enabled>on</enabled></zone>"
                                       "</zones></config></system>");
} // namespace

class tst_ZoneNames : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The reset comes first, since it would otherwise clear the system installed on the next
        // line.
        TestSupport::resetModel();
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(kSystem));
    }
    void cleanup() { TestSupport::resetModel(); }

    void gridHoldsTheEnabledZonesInOrder()
    {
        // Ids stay those of the document: with zone 3 off, the third entry is zone 4. The escaped
        // ampersand in the XML reads back as a plain one.
        const QList<QPair<QString, QString>> expected = {{QStringLiteral("1"), QStringLiteral("Zone 1")},
                                                         {QStringLiteral("2"), QStringLiteral("Den & Bar")},
                                                         {QStringLiteral("4"), QStringLiteral("Porch")}};
        QCOMPARE(ZoneNames::gridZones(), expected);
        Model::setSystemData(nullptr);
        QVERIFY(ZoneNames::gridZones().isEmpty());
    }

    void commonNames()
    {
        // Pages count from 0 and names from 1, nine to a page: page 1 starts at 1 * 9 + 1 = 10 and
        // ends at 18.
        QCOMPARE(ZoneNames::commonNames(0).size(), 9);
        QCOMPARE(ZoneNames::commonNames(1).first(), ZoneNames::commonName(10));
        QCOMPARE(ZoneNames::commonNames(1).last(), ZoneNames::commonName(18));
        // Numbers and pages outside the range give empty results, so callers can probe past the
        // end.
        QVERIFY(ZoneNames::commonName(0).isEmpty() && ZoneNames::commonName(19).isEmpty());
        QVERIFY(ZoneNames::commonNames(2).isEmpty());
        // Every common name has its text, is one a user could also type, and no two are alike.
        QSet<QString> seen;
        for (int n = 1; n <= ZoneNames::COMMON_NAME_COUNT; ++n) {
            const QString name = ZoneNames::commonName(n);
            QVERIFY2(ZoneNames::isAcceptableCustomName(name), qPrintable(name));
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
        }
    }

    void customName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "Office" << true;
        // A space counts as a character of the name, but at least one other character has to be
        // there.
        QTest::newRow("leading space kept") << " A" << true;
        QTest::newRow("spaces only") << "  " << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("every symbol listed") << "!@()=-+%*_:;/#$." << true;
        QTest::newRow("quotes and backslash") << "Mom's \"den\" \\1" << true;
        // Sixteen characters is the longest name taken; the next row adds one more.
        QTest::newRow("sixteen") << "abcdefghijklmnop" << true;
        QTest::newRow("seventeen") << "abcdefghijklmnopq" << false;
        // The fixture's zone 2 already has this very name: the rule binds what is typed, not what
        // a document may hold.
        QTest::newRow("ampersand") << "Den & Bar" << false;
        QTest::newRow("comma") << "Den, Bar" << false;
        // Four letters once decoded, so it is the accented one that fails and not the length.
        QTest::newRow("letter outside a-z") << QString::fromUtf8("Café") << false;
        QTest::newRow("tab") << "A\tB" << false;
        QTest::newRow("line break") << "A\nB" << false;
    }
    void customName()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(ZoneNames::isAcceptableCustomName(text), accepted);
        // The validator takes every accepted name; it refuses only what no name may hold.
        if (accepted)
            QVERIFY(ZoneNames::customNamePattern().match(text).hasMatch());
    }

    void initialCustomText()
    {
        // The new name is still null here, so the field starts with the present name; once a new
        // name is set, that one wins.
        ZoneNameRequest request{QStringLiteral("2"), QStringLiteral("Den"), QString(), std::nullopt};
        QCOMPARE(ZoneNames::initialCustomText(request), QStringLiteral("Den"));
        request.newName = QStringLiteral("Kitchen");
        QCOMPARE(ZoneNames::initialCustomText(request), QStringLiteral("Kitchen"));
    }

    void confirmationAndPops()
    {
        ZoneNameRequest request{QStringLiteral("4"), QStringLiteral("Porch"), QStringLiteral("Kitchen"), 0};
        QCOMPARE(ZoneNames::confirmationQuestion(request),
                 Texts::content(QStringLiteral("zonePrompt1")) + QStringLiteral(" Porch\n") +
                     Texts::content(QStringLiteral("to")) + QStringLiteral(" Kitchen?"));
        QCOMPARE(ZoneNames::editTitle(request),
                 Texts::content(QStringLiteral("zoneNamesTitle2")) + QStringLiteral(" Porch"));
        // Page 0 closes three screens and page 1 closes one more; without any page the count is
        // three again.
        QCOMPARE(ZoneNames::screensToClose(request), 3);
        // Returns a changed copy with page 1; the request itself keeps page 0 and is used again
        // below.
        const ZoneNameRequest second = request.forSecondPage();
        QCOMPARE(second, (ZoneNameRequest{request.id, request.name, request.newName, 1}));
        QCOMPARE(ZoneNames::screensToClose(second), 4);
        request.page.reset(); // a custom name typed without opening the common names
        QCOMPARE(ZoneNames::screensToClose(request), 3);
    }

    // The name goes into the document as typed.
    void saveWritesTheNameAsTyped()
    {
        const QString name = QStringLiteral("Mom's \"den\" \\1");
        // The id travels as text and is turned into zone number 4; the present name plays no part
        // in what is written.
        ZoneNames::save({QStringLiteral("4"), QStringLiteral("Porch"), name, std::nullopt});
        QCOMPARE(Model::systemData()->getZoneName(4), name);
        QCOMPARE(Model::systemData()->getZoneName(2), QStringLiteral("Den & Bar"));
        // Read back from what would be posted, the quotes and the backslash are still there.
        const MySolvaneSystemData posted(QStringLiteral("<system>") +
                                         Model::systemData()->config().toString() +
                                         QStringLiteral("</system>"));
        QCOMPARE(posted.getZoneName(4), name);

        // An id that is not a number names no zone, so the save must leave zone 4 alone.
        ZoneNames::save(
            {QStringLiteral("x"), QStringLiteral("Porch"), QStringLiteral("No zone"), std::nullopt});
        QCOMPARE(Model::systemData()->getZoneName(4), name);
        Model::setSystemData(nullptr);
        // Without a system there is nothing to compare; the test passes if the call returns.
        ZoneNames::save({QStringLiteral("4"), QStringLiteral("Porch"), name, std::nullopt});
    }
};

QTEST_GUILESS_MAIN(tst_ZoneNames)
#include "tst_ZoneNames.moc"
