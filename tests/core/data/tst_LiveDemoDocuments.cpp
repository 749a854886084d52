/*
 * Checks the built-in demo documents in two ways. The data-driven test opens seven named files and
 * compares the root element, its version and its Atom links with the expected values in the row.
 * The second test lists the XML files in the demo resource folder, puts each through both the
 * checked and the built-in parser, and requires the same result from the two.
 */
#include "TestSupport.h"
#include "xml/XmlUtil.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <QtTest>

// The built-in documents of energy, utility events, weather, sensors and the dealer open with
// their Atom links, absolute https addresses on the demo host.
class tst_LiveDemoDocuments : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the file, the root's local name, its version, the path of the self link and
    // whether a link to the system is expected.
    void linksAndRoots_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("selfPath");
        QTest::addColumn<bool>("systemLink");
        QTest::newRow("energy") << "energy.xml"
                                << "energy"
                                << "1.4"
                                << "/systems/demo/energy" << true;
        QTest::newRow("utility events") << "utility_events.xml"
                                        << "utility_events"
                                        << "1.7"
                                        << "/systems/demo/utility_events" << true;
        // The one row that expects no system link; its self path lies under /weather and not under
        // /systems/demo.
        QTest::newRow("weather") << "weather.xml"
                                 << "weather"
                                 << ""
                                 << "/weather/12345" << false;
        QTest::newRow("sensor status") << "sensor_status.xml"
                                       << "sensorStatus"
                                       << "1.26"
                                       << "/systems/demo/status/sensor" << true;
        QTest::newRow("sensor config") << "sensor_config.xml"
                                       << "sensorConfig"
                                       << "1.26"
                                       << "/systems/demo/config/sensor" << true;
        QTest::newRow("sensor profile") << "sensor_profile.xml"
                                        << "sensorProfile"
                                        << "1.26"
                                        << "/systems/demo/profile/sensor" << true;
        QTest::newRow("dealer") << "dealer.xml"
                                << "dealer"
                                << "1.3"
                                << "/systems/demo/dealer" << true;
    }
    void linksAndRoots()
    {
        QFETCH(QString, file);
        QFETCH(QString, root);
        QFETCH(QString, version);
        QFETCH(QString, selfPath);
        QFETCH(bool, systemLink);
        // Kept in a local variable for the whole test, because pugixml nodes are handles into
        // their document and do not keep it alive.
        const auto doc = XmlUtil::parse(Fixtures::demo(file));
        QVERIFY(doc);
        const pugi::xml_node element = XmlUtil::rootElement(*doc);
        QCOMPARE(XmlUtil::localName(element), root);
        QCOMPARE(XmlUtil::attribute(element, "version"), version);

        const std::vector<pugi::xml_node> links = XmlUtil::children(element, "link", XmlUtil::ATOM_NS);
        // Guards the front() calls below, which are undefined on an empty vector. A failed check
        // returns from the test function at once.
        QVERIFY(!links.empty());
        // Compares node handles, not contents: the first child element of the root must be the
        // very node that is the first Atom link, so nothing may stand before the links.
        QCOMPARE(XmlUtil::childElements(element).front(), links.front());
        QCOMPARE(XmlUtil::attribute(links.front(), "rel"), QStringLiteral("self"));
        bool hasSystemLink = false;
        for (const pugi::xml_node &link : links) {
            const QUrl href(XmlUtil::attribute(link, "href"));
            // A relative address has no scheme or host, so these two checks reject it.
            QCOMPARE(href.scheme(), QStringLiteral("https"));
            QVERIFY(!href.host().isEmpty());
            const QString rel = XmlUtil::attribute(link, "rel");
            // Relations other than "self" must themselves be https addresses with "/rels/" in
            // them.
            if (rel != QLatin1String("self")) {
                QVERIFY(QUrl(rel).scheme() == QLatin1String("https"));
                QVERIFY(rel.contains(QLatin1String("/rels/")));
            }
            // Once true it stays true, so the position of the system link among the others does
            // not matter. The match is on the end of the relation, so "/rels/system" counts and
            // "/rels/systems" does not.
            hasSystemLink = hasSystemLink || rel.endsWith(QLatin1String("/rels/system"));
        }
        QCOMPARE(QUrl(XmlUtil::attribute(links.front(), "href")).path(), selfPath);
        // Compared with the row and not just verified, so an unexpected system link fails as well
        // as a missing one.
        QCOMPARE(hasSystemLink, systemLink);
    }

    // The demo parses its documents without the checks for answers: each must pass them.
    void everyBuiltInDocumentPassesTheAnswerChecks()
    {
        const QStringList files = QDir(QStringLiteral(":/demo")).entryList({QStringLiteral("*.xml")});
        // Without a lower bound an empty listing would pass, as the loop below would not run at
        // all.
        QVERIFY(files.size() >= 12);
        for (const QString &file : files) {
            QFile in(QStringLiteral(":/demo/") + file);
            QVERIFY(in.open(QIODevice::ReadOnly));
            // Held in a named variable, so the string_view made from it below stays valid until
            // the end of the pass.
            const QByteArray bytes = in.readAll();
            const auto checked = XmlUtil::parse(bytes);
            // Asks for a root element as well as a parsed document, and reports the file name,
            // since one test function covers the whole folder.
            QVERIFY2(checked && XmlUtil::rootElement(*checked), qPrintable(file));
            const auto builtIn =
                XmlUtil::parseBuiltIn(std::string_view(bytes.constData(), std::size_t(bytes.size())));
            QVERIFY2(builtIn, qPrintable(file));
            // Parsing without an error is not enough: the text written back from both trees must
            // be equal, so a parser that dropped or altered content would be noticed.
            QCOMPARE(XmlUtil::toString(*builtIn), XmlUtil::toString(*checked));
        }
    }
};

QTEST_GUILESS_MAIN(tst_LiveDemoDocuments)
#include "tst_LiveDemoDocuments.moc"
