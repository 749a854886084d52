/*
 * Pins the surroundings of a fuzz run and turns broken promises of the XML layer into aborts.
 * Helpers visit a pugixml tree with an explicit stack, and signature() flattens a tree into text
 * in which prefixes are replaced by the namespaces they stand for. The two check functions write a
 * tree out, parse the text again and compare signatures, so a changed prefix passes while a
 * changed namespace, name, value or text does not. A failure goes through fail(), which prints the
 * details and does not return, so code after a failed check may rely on its condition.
 */
#include "FuzzChecks.h"

#include "Seams.h"
#include "data/Model.h"
#include "xml/XmlUtil.h"

#include <QTimeZone>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

void FuzzChecks::setUp()
{
    // Inputs share one process, so state left in the model by one input could change the outcome
    // of the next and make a failure impossible to replay alone.
    Model::resetForTests();
    Seams::reset();
    // Static, so the clock lambda can use it without a capture and it outlives this call.
    static const QDateTime fixedNow = QDateTime::fromMSecsSinceEpoch(1700000000000LL, Qt::UTC);
    Seams::setClock([] { return fixedNow; });
    Seams::setDeviceTimeZone([] { return QTimeZone("America/New_York"); });
}

QString FuzzChecks::text(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

quint32 FuzzChecks::seed(const uint8_t *data, size_t size)
{
    // FNV-1a: xor in the byte, then multiply, wrapping modulo 2^32. The same bytes give the same
    // number on each run, and empty input gives the start value.
    quint32 h = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 16777619u;
    return h;
}

void FuzzChecks::fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "FUZZ CHECK FAILED: %s\n%s\n", what, detail.toUtf8().constData());
    std::abort();
}

namespace {
// Depth-first over a subtree without recursion: answers can nest deeper than the stack.
template <typename F> void walk(const pugi::xml_node &top, F &&visit)
{
    // A null node has nothing to visit, so the counts stay 0 and hasSplitText() answers false.
    if (!top)
        return;
    std::vector<pugi::xml_node> stack{top};
    while (!stack.empty()) {
        const pugi::xml_node n = stack.back();
        stack.pop_back();
        visit(n);
        std::vector<pugi::xml_node> kids;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            kids.push_back(c);
        // Pushed last to first, so that the first child is popped next: children a, b, c go on as
        // c, b, a and are visited as a, b, c, each with its whole subtree before its next sibling.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back(*it);
    }
}
} // namespace

bool FuzzChecks::hasSplitText(const pugi::xml_node &node)
{
    bool split = false;
    walk(node, [&](const pugi::xml_node &n) {
        // The first child has a null previous sibling, whose type is node_null, so it does not
        // count as split. Text beside a CDATA section does not count either.
        split = split || (n.type() == pugi::node_pcdata && n.previous_sibling().type() == pugi::node_pcdata);
    });
    return split;
}

int FuzzChecks::elementCount(const pugi::xml_node &node)
{
    int count = 0;
    walk(node, [&](const pugi::xml_node &n) { count += n.type() == pugi::node_element ? 1 : 0; });
    return count;
}

int FuzzChecks::nanCount(const pugi::xml_node &node)
{
    int count = 0;
    const auto isNaN = [](const char *s) {
        // The whole trimmed value must match: " NaN " counts, "nano" does not.
        return QString::fromUtf8(s).trimmed().compare("nan", Qt::CaseInsensitive) == 0;
    };
    walk(node, [&](const pugi::xml_node &n) {
        // Element and attribute names are not looked at. An element with two NaN attributes and a
        // NaN text adds 3.
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
            count += isNaN(n.value()) ? 1 : 0;
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
            count += isNaN(a.value()) ? 1 : 0;
    });
    return count;
}

// Example: <a xmlns="u"><b>t</b></a> gives "<u}a><u}b>[t]</></>". Attributes keep their order, so
// reordering them changes the result.
QString FuzzChecks::signature(const pugi::xml_node &node)
{
    // Namespaces in scope, by prefix ("" for the default): the declarations of the open
    // elements, innermost last; those of the node's ancestors first. Resolving names this way
    // keeps deep documents linear.
    std::map<QString, std::vector<QString>> scope;
    std::vector<pugi::xml_node> ancestors;
    // Stops at the document node, which is no element and declares nothing.
    for (pugi::xml_node a = node.parent(); a && a.type() == pugi::node_element; a = a.parent())
        ancestors.push_back(a);
    // Opens (push) or closes an element's declarations. Both passes must skip the same attributes,
    // or a pop would remove an outer element's entry or hit an empty stack.
    const auto declare = [&scope](const pugi::xml_node &n, bool push) {
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
            const bool isDefault = qstrcmp(a.name(), "xmlns") == 0;
            // "xmlns:" with nothing after it declares no prefix (and not the default either).
            if (!isDefault && (std::strncmp(a.name(), "xmlns:", 6) != 0 || a.name()[6] == '\0'))
                continue;
            // Of a declaration repeated on one element, the first counts (as lookups find it).
            bool repeated = false;
            for (pugi::xml_attribute b = n.first_attribute(); b != a && !repeated; b = b.next_attribute())
                repeated = qstrcmp(a.name(), b.name()) == 0;
            if (repeated)
                continue;
            // An empty value is pushed as well: xmlns="" hides an outer default until the element
            // closes.
            auto &stack = scope[isDefault ? QString() : QString::fromUtf8(a.name() + 6)];
            if (push)
                stack.push_back(QString::fromUtf8(a.value()));
            else
                stack.pop_back();
        }
    };
    // Collected from the inside out, so applied in reverse to leave the nearest ancestor's
    // declaration on top.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
        declare(*it, true);
    const auto resolve = [&scope](const QString &prefix) {
        // The xml prefix is bound by the namespace standard and needs no declaration.
        if (prefix == QLatin1String("xml"))
            return QStringLiteral("http://www.w3.org/XML/1998/namespace");
        const auto it = scope.find(prefix);
        // A prefix whose elements have closed keeps its key with an empty stack, hence the second
        // test. An undeclared prefix resolves to the empty string.
        return it == scope.end() || it->second.empty() ? QString() : it->second.back();
    };

    QString out;
    std::vector<std::pair<pugi::xml_node, bool>> stack{{node, false}};
    while (!stack.empty()) {
        const auto [n, closing] = stack.back();
        stack.pop_back();
        if (closing) {
            declare(n, false);
            out += QStringLiteral("</>");
            continue;
        }
        if (n.type() == pugi::node_element) {
            // Must come before the name is resolved, since an element's own xmlns applies to its
            // own name.
            declare(n, true);
            out += u'<';
            out += resolve(XmlUtil::prefixOf(n.name()));
            out += u'}';
            out += XmlUtil::localName(n);
            for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
                const QString prefix = XmlUtil::prefixOf(a.name());
                if (prefix == QLatin1String("xmlns") || qstrcmp(a.name(), "xmlns") == 0)
                    continue;
                out += u' ';
                // An attribute without a prefix is in no namespace; the default one applies to
                // elements only.
                out += prefix.isEmpty() ? QString() : resolve(prefix);
                out += u'}';
                out += XmlUtil::localName(a);
                out += u'=';
                out += QString::fromUtf8(a.value());
            }
            out += u'>';
            // Goes below the children on the stack, so it is popped after the whole subtree and
            // the declarations stay in scope until then.
            stack.push_back({n, true});
            std::vector<pugi::xml_node> kids;
            for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
                kids.push_back(c);
            for (auto it = kids.rbegin(); it != kids.rend(); ++it)
                stack.push_back({*it, false});
        } else if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            // Neighbouring texts (split by a dropped processing instruction) are written as one.
            const pugi::xml_node_type before = n.previous_sibling().type();
            // Takes off the closing bracket of the text just written: "a" then "b" goes from "[a]"
            // to "[a" to "[ab]".
            if (before == pugi::node_pcdata || before == pugi::node_cdata)
                out.chop(1);
            else
                out += u'[';
            out += QString::fromUtf8(n.value());
            out += u']';
        }
    }
    return out;
}

void FuzzChecks::checkSubtree(const pugi::xml_node &element)
{
    const QString written = XmlUtil::subtreeToString(element);
    const auto back = XmlUtil::parse(written);
    // Has to precede the dereference of back below.
    require(bool(back), "subtreeToString does not read back", written);
    const pugi::xml_node root = XmlUtil::rootElement(*back);
    // The element's signature counts its ancestors' declarations, so the written text must carry
    // the namespaces it inherits: a p:b whose p is declared on the root has to declare p itself.
    require(signature(root) == signature(element), "subtreeToString changes the tree",
            written + QStringLiteral("\n--- was\n") + signature(element) + QStringLiteral("\n--- now\n") +
                signature(root));
}

void FuzzChecks::checkDocument(const pugi::xml_document &doc)
{
    const pugi::xml_node root = XmlUtil::rootElement(doc);
    // Without a root element there is nothing to write or compare.
    if (!root)
        return;
    const QString written = XmlUtil::toString(root);
    const auto back = XmlUtil::parse(written);
    require(bool(back), "a parsed document does not read back", written);
    const pugi::xml_node again = XmlUtil::rootElement(*back);
    require(signature(again) == signature(root), "writing a document changes its tree",
            written + QStringLiteral("\n--- was\n") + signature(root) + QStringLiteral("\n--- now\n") +
                signature(again));
    // Compares the raw text, which also covers the prefixes and xmlns declarations that signatures
    // leave out.
    require(XmlUtil::toString(again) == written, "writing a document twice differs", written);
}
