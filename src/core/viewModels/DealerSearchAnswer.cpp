/*
 * Turns the text of a dealer search answer into one of three outcomes and, where there are
 * dealers, a list of views on their elements. read() starts from an unreadable answer and raises
 * the kind only once a dealer count is found, so an early return already carries the right result.
 * The root's namespace is stored because dealerNames() needs it later.
 */
#include "DealerSearchAnswer.h"

#include "xml/XmlUtil.h"

namespace {
// The first element below `top` (in document order, `top` included) with this local name in
// this namespace; walked without recursion, as answers come from outside.
pugi::xml_node firstElement(const pugi::xml_node &top, const QString &name, const QString &ns)
{
    pugi::xml_node node = top;
    while (node) {
        if (node.type() == pugi::node_element && XmlUtil::is(node, name, ns))
            return node;
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // At the end of a branch, climb until an ancestor has a next sibling. Stopping at top
        // keeps the walk from running on into top's own siblings.
        while (node && node != top && !node.next_sibling())
            node = node.parent();
        if (!node || node == top)
            break;
        node = node.next_sibling();
    }
    return {};
}
} // namespace

DealerSearchAnswer DealerSearchAnswer::read(const QString &text)
{
    DealerSearchAnswer answer;
    const std::shared_ptr<pugi::xml_document> doc = XmlUtil::parse(text);
    const pugi::xml_node root = doc ? XmlUtil::rootElement(*doc) : pugi::xml_node();
    if (!root)
        return answer;
    // pugi nodes are only handles into their document, so the answer holds the document for as
    // long as it holds dealers.
    answer.m_document = doc;
    answer.m_namespace = XmlUtil::namespaceOf(root);
    const pugi::xml_node count = firstElement(root, QStringLiteral("DealerCount"), answer.m_namespace);
    if (!count)
        return answer;
    // The count is compared as text: " 0 " means no dealers, while "00" or an empty count goes on
    // to the list. It is not checked against the number of Dealer elements.
    if (XmlUtil::text(count).trimmed() == QLatin1String("0")) {
        answer.m_kind = Kind::NoDealers;
        return answer;
    }
    answer.m_kind = Kind::Dealers;
    const pugi::xml_node dealers = firstElement(root, QStringLiteral("Dealers"), answer.m_namespace);
    for (const pugi::xml_node &dealer :
         XmlUtil::children(dealers, QStringLiteral("Dealer"), answer.m_namespace))
        answer.m_dealers.append(XmlElementView(doc, dealer));
    return answer;
}

QStringList DealerSearchAnswer::dealerNames() const
{
    QStringList names;
    for (const XmlElementView &dealer : m_dealers)
        names.append(dealer.childText(QStringLiteral("DealerName"), m_namespace));
    return names;
}
