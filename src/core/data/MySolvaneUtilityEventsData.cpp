/*
 * Reads the first event of a utility-events document and builds the body that overrides it.
 * Accessors find the event afresh through firstEvent on each call, so a status written by
 * setStatus also appears in an override document built afterwards, but not in one built before.
 */
#include "data/MySolvaneUtilityEventsData.h"

#include "xml/XmlUtil.h"

MySolvaneUtilityEventsData::MySolvaneUtilityEventsData(const QString &text) : MySolvaneData(text) {}

pugi::xml_node MySolvaneUtilityEventsData::firstEvent() const
{
    return XmlUtil::child(XmlUtil::child(root(), QStringLiteral("events")), QStringLiteral("event"));
}

QString MySolvaneUtilityEventsData::type() const
{
    return XmlUtil::childText(firstEvent(), QStringLiteral("type"));
}

QString MySolvaneUtilityEventsData::status() const
{
    return XmlUtil::childText(firstEvent(), QStringLiteral("status"));
}

void MySolvaneUtilityEventsData::setStatus(const QString &value)
{
    XmlUtil::setChildText(firstEvent(), QStringLiteral("status"), value);
}

QString MySolvaneUtilityEventsData::endDate() const
{
    return XmlUtil::childText(firstEvent(), QStringLiteral("endDate"));
}

QString MySolvaneUtilityEventsData::message() const
{
    return XmlUtil::childText(firstEvent(), QStringLiteral("message"));
}

QString MySolvaneUtilityEventsData::eventLink() const
{
    // The namespace is part of the look-up, so a link element outside the Atom namespace is not
    // taken.
    return XmlUtil::attribute(XmlUtil::child(firstEvent(), QStringLiteral("link"), XmlUtil::ATOM_NS),
                              QStringLiteral("href"));
}

QString MySolvaneUtilityEventsData::overrideDocument() const
{
    const pugi::xml_node event = firstEvent();
    if (!event)
        return QString(QLatin1String(""));
    // Renamed on a copy, so the record keeps its own document as it was.
    pugi::xml_document body;
    // A deep copy owned by the local body, so it must be turned into text before this method
    // returns.
    pugi::xml_node copy = body.append_copy(event);
    copy.set_name("utility_event");
    // The copy loses the root's xmlns:atom declaration; carry the ones the event uses.
    for (pugi::xml_node n = event.parent(); n; n = n.parent()) {
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
            const QString name = QString::fromUtf8(a.name());
            if ((name == QLatin1String("xmlns") || name.startsWith(QLatin1String("xmlns:"))) &&
                !copy.attribute(a.name()))
                copy.append_attribute(a.name()) = a.value();
        }
    }
    return XmlUtil::toString(copy);
}
