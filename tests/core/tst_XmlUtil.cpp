/*
 * Tests the XML layer over pugixml: strict parsing, the UTF-8 check, namespace-aware lookup,
 * writing and number formatting. Parsing yields an optional document, and a document may parse and
 * still have no root element, so the tests ask for the two separately. The nodes are light handles
 * into the document, which must therefore outlive them. The lookup test edits a parsed tree,
 * writes part of it out as text and parses that again.
 */
#include "xml/XmlUtil.h"

#include <QtTest>
#include <cmath>

class tst_XmlUtil : public QObject {
    Q_OBJECT
private slots:
    void strictParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<bool>("hasRoot");
        // Empty and plain text parse successfully but have no root, so a caller has to check for
        // the root as well.
        QTest::newRow("empty") << "" << true << false;
        QTest::newRow("plain text") << "just text" << true << false;
        QTest::newRow("one element") << "<?xml version=\"1.0\"?><!-- c --><a><b/></a>\n" << true << true;
        QTest::newRow("two elements") << "<a/><b/>" << false << false;
        QTest::newRow("text beside root") << "<a/>tail" << false << false;
        QTest::newRow("unclosed") << "<a><b></a>" << false << false;
        // pugixml itself neither resolves prefixes nor refuses repeated attributes, so these rows
        // depend on checks made in addition to its own.
        QTest::newRow("unbound prefix") << "<x:a/>" << false << false;
        QTest::newRow("unbound attribute prefix") << "<a y:b=\"1\"/>" << false << false;
        QTest::newRow("attribute twice") << "<a x=\"1\" x=\"2\"/>" << false << false;
        // Both declarations are the attribute xmlns:p, so this is a repeated attribute even though
        // the addresses differ.
        QTest::newRow("prefix declared twice")
            << "<a xmlns:p=\"urn:1\" xmlns:p=\"urn:2\"><p:b/></a>" << false << false;
        QTest::newRow("bound prefix") << "<x:a xmlns:x=\"urn:x\"/>" << true << true;
        QTest::newRow("prefix bound by an ancestor")
            << "<a xmlns:p=\"urn:p\"><b><c><p:d p:e=\"1\"/></c></b><p:f/></a>" << true << true;
        // A declaration holds for its element and that element's descendants. It ends with b, so
        // the later p:d is unbound.
        QTest::newRow("prefix bound only on a sibling")
            << "<a><b xmlns:p=\"urn:p\"><p:c/></b><p:d/></a>" << false << false;
        QTest::newRow("attribute prefix bound only deeper")
            << "<a p:x=\"1\"><b xmlns:p=\"urn:p\"/></a>" << false << false;
        QTest::newRow("many attributes, all different")
            << "<a a=\"1\" b=\"1\" c=\"1\" d=\"1\" e=\"1\" f=\"1\" g=\"1\" h=\"1\" i=\"1\" j=\"1\"/>" << true
            << true;
        // The repeated name sits in ninth and tenth place, so a check that covers only the first
        // few attributes would miss it.
        QTest::newRow("many attributes, the last two alike")
            << "<a a=\"1\" b=\"1\" c=\"1\" d=\"1\" e=\"1\" f=\"1\" g=\"1\" h=\"1\" i=\"1\" i=\"2\"/>" << false
            << false;
        // pugixml stops at a NUL: what follows must not vanish into a valid document.
        QTest::newRow("NUL first") << QString(QChar(0)) + QStringLiteral("not xml at all <<<") << false
                                   << false;
        // Built from a QChar because a plain C string would end at the NUL and turn this into the
        // "empty" row, which parses.
        QTest::newRow("NUL alone") << QString(QChar(0)) << false << false;
        QTest::newRow("NUL after the root") << QStringLiteral("<a/>") + QChar(0) << false << false;
    }
    void strictParse()
    {
        QFETCH(QString, text);
        QFETCH(bool, parses);
        QFETCH(bool, hasRoot);
        // The text and its UTF-8 bytes are one document.
        for (const auto &doc : {XmlUtil::parse(text), XmlUtil::parse(text.toUtf8())}) {
            QCOMPARE(bool(doc), parses);
            // Without a document there is nothing to ask for a root, so hasRoot is not checked for
            // rows that fail to parse.
            if (doc)
                QCOMPARE(bool(XmlUtil::rootElement(*doc)), hasRoot);
        }
    }

    void bytesThatAreNotUtf8DoNotParse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("ASCII") << QByteArray("<a>x</a>") << true;
        QTest::newRow("two, three and four bytes")
            << QByteArray("<a>\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\xA5</a>") << true;
        // These bytes encode U+10FFFF, the last valid code point; F4 90 80 80 further down is
        // U+110000, one past it.
        QTest::newRow("highest code point") << QByteArray("<a>\xF4\x8F\xBF\xBF</a>") << true;
        QTest::newRow("Latin-1 byte") << QByteArray("<a>Caf\xE9</a>") << false;
        QTest::newRow("lone continuation") << QByteArray("<a>\x80</a>") << false;
        QTest::newRow("cut short") << QByteArray("<a/>\xE2\x82") << false;
        // C0 AF spells "/" in two bytes although one is enough. UTF-8 allows only the shortest
        // form, so this and the three-byte spelling are refused.
        QTest::newRow("overlong slash") << QByteArray("<a>\xC0\xAF</a>") << false;
        QTest::newRow("overlong three bytes") << QByteArray("<a>\xE0\x80\xAF</a>") << false;
        // ED A0 80 would be U+D800, half of a UTF-16 surrogate pair and not a character in UTF-8.
        QTest::newRow("surrogate") << QByteArray("<a>\xED\xA0\x80</a>") << false;
        QTest::newRow("past U+10FFFF") << QByteArray("<a>\xF4\x90\x80\x80</a>") << false;
        QTest::newRow("FF") << QByteArray("\xFF") << false;
        // Long runs of ASCII are read eight bytes at a time: a bad byte after one still counts.
        QTest::newRow("bad byte after a long run")
            << QByteArray("<abcdefghijklmnop>\xE9</abcdefghijklmnop>") << false;
        QTest::newRow("cut short after a long run") << QByteArray("<abcdefghijklmnop/>\xC3") << false;
        // The literal is split after \xA9 because a hex escape takes in every hex digit that
        // follows, and "abcdef" are all hex digits.
        QTest::newRow("long runs around a good one") << QByteArray("<abcdefghijklmnop>\xC3\xA9"
                                                                   "abcdefgh</abcdefghijklmnop>")
                                                     << true;
    }
    void bytesThatAreNotUtf8DoNotParse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        // The view is given its length explicitly, so the check covers all the bytes and does not
        // rely on a terminator.
        QCOMPARE(XmlUtil::isUtf8(std::string_view(bytes.constData(), size_t(bytes.size()))), utf8);
        QCOMPARE(bool(XmlUtil::parse(bytes.toStdString())), utf8);
    }

    void namespacesAndChildren()
    {
        auto doc = XmlUtil::parse(QStringLiteral(
            "<system xmlns=\"urn:s\" xmlns:atom=\"http://www.w3.org/2005/Atom\"><atom:link rel=\"self\"/>"
            "<config><zone id=\"2\"><name>Z</name></zone></config><error xmlns=\"\"/></system>"));
        QVERIFY(doc);
        pugi::xml_node root = XmlUtil::rootElement(*doc);
        QCOMPARE(XmlUtil::namespaceOf(root), QStringLiteral("urn:s"));
        QVERIFY(XmlUtil::child(root, "link", XmlUtil::ATOM_NS));
        // The element exists only in the Atom namespace, so a lookup that does not name that
        // namespace must not find it.
        QVERIFY(!XmlUtil::child(root, "link"));
        // xmlns="" cancels the inherited default, so error belongs to no namespace and is found
        // with an empty one.
        QVERIFY(XmlUtil::child(root, "error", ""));
        pugi::xml_node config = XmlUtil::child(root, "config", "urn:s");
        QCOMPARE(XmlUtil::text(XmlUtil::child(XmlUtil::childWithAttribute(config, "zone", "id", "2", "urn:s"),
                                              "name", "urn:s")),
                 QStringLiteral("Z"));
        // A created child lands in the parent's default namespace, at the end.
        XmlUtil::setChildText(config, "fan", "on");
        QCOMPARE(XmlUtil::childText(config, "fan", "urn:s"), QStringLiteral("on"));
        // config inherits its namespace from system, so the writer has to add the declaration for
        // the text to stand alone. The atom prefix is not used inside config and is left out.
        const QString sub = XmlUtil::subtreeToString(config);
        QCOMPARE(sub,
                 QStringLiteral(
                     "<config xmlns=\"urn:s\"><zone id=\"2\"><name>Z</name></zone><fan>on</fan></config>"));
        QVERIFY(XmlUtil::parse(sub));
    }

    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("int") << 72.0 << "72";
        QTest::newRow("half") << 21.5 << "21.5";
        QTest::newRow("cents") << 0.06 << "0.06";
        // Small values are written in plain decimals; the default format of QString::number would
        // give "1e-06".
        QTest::newRow("tiny") << 0.000001 << "0.000001";
        // The sign of negative zero is dropped, and a value that is not a number becomes empty
        // text.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("nan") << std::nan("") << "";
    }
    void numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(XmlUtil::formatNumber(value), text);
    }
};

QTEST_GUILESS_MAIN(tst_XmlUtil)
#include "tst_XmlUtil.moc"
