// The utility-events document: the first event's fields over any answer, the override the home
// screen makes, and the override document as it is posted.
#include "FuzzChecks.h"
#include "FuzzDigest.h"

#include "data/MySolvaneUtilityEventsData.h"
#include "xml/XmlUtil.h"

namespace {
// Joins the fields into one text, so that two records can be compared with a single string
// comparison.
QString digestOf(const MySolvaneUtilityEventsData &u)
{
    FuzzDigest d;
    d.add(u.type())
        .add(u.status())
        .add(u.endDate())
        .add(u.message())
        .add(u.eventLink())
        .add(u.overrideDocument());
    return d.text();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzChecks::setUp();
    MySolvaneUtilityEventsData events(FuzzChecks::text(data, size));
    // Taken before setStatus below; a later digest would hold the overridden status and could not
    // serve as the reference for the unchanged document.
    const QString before = digestOf(events);
    // Without a tree there is nothing to write back, but the digest above has already run every
    // getter it uses on the unreadable text.
    if (!events.xml())
        return 0;
    const QString written = XmlUtil::toString(events.root());
    FuzzChecks::requireRoundTrip(events.root(), digestOf(MySolvaneUtilityEventsData(written)) == before,
                                 "the utility events do not survive their text", written);

    events.setStatus(MySolvaneUtilityEventsData::UTILITY_STATUS_OVERRIDDEN);
    const QString posted = events.overrideDocument();
    if (events.type().isEmpty() && posted.isEmpty())
        return 0;
    // An event that has a type but gives no override document skips these checks and still reaches
    // the document check below.
    if (!posted.isEmpty()) {
        const auto doc = XmlUtil::parse(posted);
        FuzzChecks::require(doc && XmlUtil::localName(XmlUtil::rootElement(*doc)) ==
                                       QLatin1String("utility_event"),
                            "the override does not read back", posted);
        FuzzChecks::require(events.status() == MySolvaneUtilityEventsData::UTILITY_STATUS_OVERRIDDEN,
                            "the override status did not stick", posted);
    }
    // Runs on the tree as it stands after the status change.
    FuzzChecks::checkDocument(*events.xml());
    return 0;
}
