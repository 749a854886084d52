/*
 * Checks how a utility-event record reads its fields from XML and how overriding the status
 * changes its tree. The getters are held against a demo fixture, an inline document with two
 * events, and documents that yield no event at all. The override cases serialise the tree before
 * and after setStatus, so a change outside the intended element shows up as a difference in text.
 */
#include "data/MySolvaneUtilityEventsData.h"

#include "TestSupport.h"
#include "xml/XmlUtil.h"

#include <QtTest>

class tst_UtilityEventsData : public QObject {
    Q_OBJECT
private slots:
    void demoEvent()
    {
        const MySolvaneUtilityEventsData events(Fixtures::demo(QStringLiteral("utility_events.xml")));
        QCOMPARE(events.root().attribute("version").value(), "1.7");
        QCOMPARE(events.type(), MySolvaneUtilityEventsData::UTILITY_TYPE_DEMAND);
        QCOMPARE(events.status(), QStringLiteral("accepted"));
        QCOMPARE(events.endDate(), QStringLiteral("2020-1-1T17:00:00Z"));
        QCOMPARE(events.message(), QStringLiteral("Message"));
        // Just the two ends of the link are fixed here, so the host in the fixture may change
        // freely.
        QVERIFY(events.eventLink().startsWith(QLatin1String("https://")));
        QVERIFY(events.eventLink().endsWith(QLatin1String("/utility_events/1")));
    }

    void overrideChangesOnlyTheFirstEventsStatus()
    {
        MySolvaneUtilityEventsData events(QStringLiteral(
            "<utility_events xmlns:atom=\"http://www.w3.org/2005/Atom\"><events>"
            "<event><atom:link rel=\"self\" href=\"https://h/utility_events/7\"/><type>price</type>"
            "<price>0.75</price><status>started</status></event>"
            "<event><type>message</type><status>started</status><message>Second</message></event>"
            "</events></utility_events>"));
        QCOMPARE(events.type(), MySolvaneUtilityEventsData::UTILITY_TYPE_PRICE);
        // The second event has a message and the first has none, so an empty result shows that the
        // getters do not fall through to a later event.
        QCOMPARE(events.message(), QString());
        // The expected text below is made from this string. Its search pattern has no white space
        // between tags, so it matches only while toString adds none.
        const QString before = XmlUtil::toString(*events.xml());

        events.setStatus(MySolvaneUtilityEventsData::UTILITY_STATUS_OVERRIDDEN);
        QCOMPARE(events.status(), QStringLiteral("overridden"));
        // The pattern runs on into the next event, which singles out the first status: the second
        // one is followed by a message element.
        QCOMPARE(XmlUtil::toString(*events.xml()),
                 QString(before).replace(QLatin1String("<status>started</status></event><event>"),
                                         QLatin1String("<status>overridden</status></event><event>")));

        // The post body is the first event renamed, links and children kept; the record is untouched.
        const auto body = XmlUtil::parse(events.overrideDocument());
        QVERIFY(body);
        const pugi::xml_node posted = XmlUtil::rootElement(*body);
        QCOMPARE(posted.name(), "utility_event");
        QCOMPARE(XmlUtil::childText(posted, "status"), QStringLiteral("overridden"));
        QCOMPARE(XmlUtil::childText(posted, "price"), QStringLiteral("0.75"));
        // The atom prefix is declared on the source's root, outside the event, so the posted
        // document has to carry the declaration along for this lookup to succeed.
        QCOMPARE(XmlUtil::attribute(XmlUtil::child(posted, "link", XmlUtil::ATOM_NS), "href"),
                 QStringLiteral("https://h/utility_events/7"));
        QCOMPARE(events.eventLink(), QStringLiteral("https://h/utility_events/7"));
        QVERIFY(XmlUtil::child(XmlUtil::child(events.root(), "events"), "event"));
    }

    void withoutEvent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty events") << "<utility_events version=\"1.7\"><events/></utility_events>";
        QTest::newRow("no events") << "<utility_events/>";
        QTest::newRow("not a document") << "<utility_events>";
    }
    void withoutEvent()
    {
        QFETCH(QString, text);
        MySolvaneUtilityEventsData events(text);
        // A tree may be missing for text that does not parse, hence the check here and again
        // before the final comparison.
        const QString before = events.xml() ? XmlUtil::toString(*events.xml()) : QString();
        // With no event to change, this must neither fail nor add a status element; the comparison
        // of the trees below would show one.
        events.setStatus(MySolvaneUtilityEventsData::UTILITY_STATUS_OVERRIDDEN);
        for (const QString &value : {events.type(), events.status(), events.endDate(), events.message(),
                                     events.overrideDocument(), events.eventLink()})
            QCOMPARE(value, QString());
        if (events.xml())
            QCOMPARE(XmlUtil::toString(*events.xml()), before);
    }
};

QTEST_GUILESS_MAIN(tst_UtilityEventsData)
#include "tst_UtilityEventsData.moc"
