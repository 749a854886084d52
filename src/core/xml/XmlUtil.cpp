#include "xml/XmlUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

namespace XmlUtil {

namespace {

struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void *data, size_t size) override { out.append(static_cast<const char *>(data), size); }
};

// Depth-first over every node from `first` and its following siblings, without recursion:
// answers can nest deeper than the stack. `enter` sees each node, `leave` each element after
// its children.
template <typename Enter, typename Leave> void walk(const pugi::xml_node &first, Enter &&enter, Leave &&leave)
{
    std::vector<pugi::xml_node> open;
    pugi::xml_node n = first;
    while (n) {
        enter(n);
        if (n.first_child()) {
            open.push_back(n);
            n = n.first_child();
            continue;
        }
        if (n.type() == pugi::node_element)
            leave(n);
        // Up to the next sibling of this node or of an ancestor below the start.
        while (!n.next_sibling() && !open.empty()) {
            n = open.back();
            open.pop_back();
            leave(n);
        }
        n = n.next_sibling();
    }
}

// Views point into the document's names, so checking costs no allocation per node.
std::string_view prefixView(const char *qualifiedName)
{
    const char *colon = std::strchr(qualifiedName, ':');
    return colon ? std::string_view(qualifiedName, size_t(colon - qualifiedName)) : std::string_view();
}

// An element that names one attribute twice is not well formed (pugixml keeps both, and the
// first and the last would then disagree on a namespace). Most elements carry a few attributes:
// those are compared pairwise, without allocating.
bool attributesUnique(const pugi::xml_attribute &first)
{
    constexpr int FEW = 8;
    std::array<const char *, FEW> few{};
    int count = 0;
    for (pugi::xml_attribute a = first; a; a = a.next_attribute()) {
        if (count == FEW) {
            std::vector<std::string_view> names;
            for (pugi::xml_attribute b = first; b; b = b.next_attribute())
                names.emplace_back(b.name());
            std::sort(names.begin(), names.end());
            return std::adjacent_find(names.begin(), names.end()) == names.end();
        }
        const char *name = a.name();
        for (int i = 0; i < count; ++i) {
            if (std::strcmp(few[std::size_t(i)], name) == 0)
                return false;
        }
        few[std::size_t(count++)] = name;
    }
    return true;
}

// Whether every element and attribute prefix has a declaration in scope. pugixml walks the tree
// itself and hands over each node with its depth; the prefixes declared on the open elements
// are kept with the depth of their element, so each name is checked once, whatever the depth (a
// lookup up the ancestors at every element would take quadratic time). Documents declare few
// prefixes: a short list is searched faster than a tree.
class PrefixCheck final : public pugi::xml_tree_walker {
public:
    bool bound = true;

    // The node itself, which traverse() leaves out.
    bool visit(const pugi::xml_node &node, int nodeDepth)
    {
        leaveTo(nodeDepth);
        if (node.type() == pugi::node_element)
            element(node, nodeDepth);
        return bound;
    }

    bool for_each(pugi::xml_node &node) override
    {
        // Below the top, only declarations made under it can go out of scope; an element that
        // declares nothing needs no depth. Most documents declare only on their root.
        if (!m_inScope.empty() && m_inScope.back().depth > 0) {
            leaveTo(depth() + 1);
        }
        if (node.type() == pugi::node_element)
            element(node, -1);
        return bound;
    }

private:
    struct Declaration {
        std::string_view prefix;
        int depth;
    };
    std::vector<Declaration> m_inScope;

    // Declarations of elements at this depth or deeper are out of scope at a node of this depth.
    void leaveTo(int nodeDepth)
    {
        while (!m_inScope.empty() && m_inScope.back().depth >= nodeDepth)
            m_inScope.pop_back();
    }

    bool isBound(std::string_view prefix) const
    {
        if (prefix.empty() || prefix == "xml")
            return true;
        return std::any_of(m_inScope.begin(), m_inScope.end(),
                           [prefix](const Declaration &d) { return d.prefix == prefix; });
    }

    // One pass over the attributes: declarations into scope, names kept for the duplicate check.
    // A depth below 0 is asked of the walk when a declaration needs it.
    void element(const pugi::xml_node &node, int nodeDepth)
    {
        constexpr int FEW = 8;
        std::array<const char *, FEW> names; // NOLINT(cppcoreguidelines-pro-type-member-init): filled as read
        int count = 0;
        bool prefixedAttribute = false;
        bool unique = true;
        pugi::xml_attribute first = node.first_attribute();
        for (pugi::xml_attribute a = first; a; a = a.next_attribute()) {
            const char *name = a.name();
            const std::string_view prefix = prefixOfName(name);
            if (prefix == "xmlns") {
                if (nodeDepth < 0)
                    nodeDepth = depth() + 1;
                m_inScope.push_back({std::string_view(name + 6), nodeDepth});
            } else if (!prefix.empty())
                prefixedAttribute = true;
            if (count < FEW) {
                for (int i = 0; i < count && unique; ++i)
                    unique = std::strcmp(names[std::size_t(i)], name) != 0;
                names[std::size_t(count)] = name;
            }
            ++count;
        }
        if (count > FEW)
            unique = attributesUnique(first);
        bound = unique && isBound(prefixOfName(node.name()));
        for (pugi::xml_attribute a = first; a && bound && prefixedAttribute; a = a.next_attribute()) {
            const std::string_view prefix = prefixOfName(a.name());
            if (prefix != "xmlns")
                bound = isBound(prefix);
        }
    }

    // The prefix of a qualified name; names are short, so a plain loop beats a library call.
    static std::string_view prefixOfName(const char *name)
    {
        for (const char *p = name; *p; ++p) {
            if (*p == ':')
                return std::string_view(name, std::size_t(p - name));
        }
        return {};
    }
};

bool prefixesBound(const pugi::xml_node &first)
{
    PrefixCheck check;
    for (pugi::xml_node n = first; n && check.bound; n = n.next_sibling()) {
        if (!check.visit(n, 0))
            break;
        if (n.first_child())
            n.traverse(check);
    }
    return check.bound;
}

// Declaration attribute name of a prefix ("" is the default namespace). Raw bytes throughout, so
// that names and values that are not valid UTF-8 are copied exactly as they stand.
std::string declarationName(const std::string &prefix)
{
    return prefix.empty() ? std::string("xmlns") : "xmlns:" + prefix;
}

// The nearest declaration of the prefix at this element or an ancestor, or an empty attribute.
pugi::xml_attribute declarationOf(const pugi::xml_node &element, const std::string &prefix)
{
    const std::string name = declarationName(prefix);
    for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent()) {
        if (pugi::xml_attribute a = n.attribute(name.c_str()))
            return a;
    }
    return {};
}

void collectPrefixes(const pugi::xml_node &node, std::set<std::string> &prefixes)
{
    if (node.type() != pugi::node_element)
        return;
    // Only this subtree: its siblings are no part of it.
    const auto enter = [&prefixes](const pugi::xml_node &n) {
        if (n.type() != pugi::node_element)
            return;
        prefixes.insert(std::string(prefixView(n.name())));
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
            const std::string_view ap = prefixView(a.name());
            if (!ap.empty() && ap != "xmlns" && ap != "xml")
                prefixes.insert(std::string(ap));
        }
    };
    enter(node);
    if (node.first_child())
        walk(node.first_child(), enter, [](const pugi::xml_node &) {});
}

} // namespace

bool isUtf8(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        // Runs of ASCII, eight bytes at a time: most answers are nothing else.
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char lead = *p++;
        if (lead < 0x80)
            continue;
        int more = 0;
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            if (lead == 0xE0)
                low = 0xA0; // overlong below U+0800
            else if (lead == 0xED)
                high = 0x9F; // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            if (lead == 0xF0)
                low = 0x90; // overlong below U+10000
            else if (lead == 0xF4)
                high = 0x8F; // past U+10FFFF
        } else {
            return false;
        }
        if (end - p < more || *p < low || *p > high)
            return false;
        for (++p, --more; more > 0; --more, ++p) {
            if (*p < 0x80 || *p > 0xBF)
                return false;
        }
    }
    return true;
}

std::shared_ptr<pugi::xml_document> parseBuiltIn(std::string_view utf8)
{
    auto doc = std::make_shared<pugi::xml_document>();
    if (!doc->load_buffer(utf8.data(), utf8.size(), pugi::parse_default | pugi::parse_fragment,
                          pugi::encoding_utf8))
        return nullptr;
    return doc;
}

namespace {
// The strict parse of bytes already known to be UTF-8 without a NUL.
std::shared_ptr<pugi::xml_document> parseChecked(std::string_view utf8Text)
{
    auto doc = parseBuiltIn(utf8Text);
    if (!doc)
        return nullptr;
    int elements = 0;
    bool text = false;
    for (pugi::xml_node n = doc->first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element)
            ++elements;
        else if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
            text = true;
    }
    if (elements > 1 || (elements == 1 && text))
        return nullptr;
    if (!prefixesBound(doc->first_child()))
        return nullptr;
    return doc;
}

bool hasNul(std::string_view bytes)
{
    return std::memchr(bytes.data(), 0, bytes.size()) != nullptr;
}
} // namespace

std::shared_ptr<pugi::xml_document> parse(std::string_view utf8Text)
{
    if (hasNul(utf8Text) || !isUtf8(utf8Text))
        return nullptr;
    return parseChecked(utf8Text);
}

std::shared_ptr<pugi::xml_document> parse(const std::string &utf8Text)
{
    return parse(std::string_view(utf8Text));
}

std::shared_ptr<pugi::xml_document> parse(const QByteArray &utf8Text)
{
    return parse(std::string_view(utf8Text.constData(), std::size_t(utf8Text.size())));
}

std::shared_ptr<pugi::xml_document> parse(const QString &text)
{
    // A QString always converts to well-formed UTF-8 (a lone surrogate becomes a replacement
    // character), so only the NUL needs a look.
    const QByteArray utf8 = text.toUtf8();
    const std::string_view bytes(utf8.constData(), std::size_t(utf8.size()));
    if (hasNul(bytes))
        return nullptr;
    return parseChecked(bytes);
}

pugi::xml_node rootElement(const pugi::xml_document &doc)
{
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element)
            return n;
    }
    return {};
}

QString prefixOf(const char *qualifiedName)
{
    const char *colon = std::strchr(qualifiedName, ':');
    return colon ? QString::fromUtf8(qualifiedName, int(colon - qualifiedName)) : QString();
}

static QString localPart(const char *qualifiedName)
{
    const char *colon = std::strchr(qualifiedName, ':');
    return QString::fromUtf8(colon ? colon + 1 : qualifiedName);
}

QString localName(const pugi::xml_node &element)
{
    return localPart(element.name());
}

QString localName(const pugi::xml_attribute &attribute)
{
    return localPart(attribute.name());
}

QString lookupNamespace(const pugi::xml_node &node, const QString &prefix)
{
    if (prefix == QLatin1String("xml"))
        return QStringLiteral("http://www.w3.org/XML/1998/namespace");
    const std::string attr = prefix.isEmpty() ? std::string("xmlns") : "xmlns:" + prefix.toStdString();
    for (pugi::xml_node n = node; n && n.type() == pugi::node_element; n = n.parent()) {
        pugi::xml_attribute a = n.attribute(attr.c_str());
        if (a)
            return QString::fromUtf8(a.value());
    }
    // An unbound default prefix means "no namespace"; an unbound named prefix is an error (null).
    return prefix.isEmpty() ? QString(QLatin1String("")) : QString();
}

QString namespaceOf(const pugi::xml_node &element)
{
    if (element.type() != pugi::node_element)
        return QString(QLatin1String(""));
    const QString ns = lookupNamespace(element, prefixOf(element.name()));
    return ns.isNull() ? QString(QLatin1String("")) : ns;
}

QString namespaceOf(const pugi::xml_attribute &attribute, const pugi::xml_node &owner)
{
    const QString prefix = prefixOf(attribute.name());
    if (prefix.isEmpty())
        return QString(QLatin1String(""));
    const QString ns = lookupNamespace(owner, prefix);
    return ns.isNull() ? QString(QLatin1String("")) : ns;
}

namespace {
// A local name and a namespace as UTF-8, to be compared with the names in a document without
// making a text of each: lookups by name run over every child, at every call of every record.
class Wanted {
public:
    Wanted(const QString &localName, const QString &uri) : m_name(localName), m_ns(uri) {}
    const char *name() const { return m_name.text(); }
    const char *ns() const { return m_ns.text(); }

private:
    // Short ASCII texts (every name we look up) are kept on the stack.
    class Utf8 {
    public:
        explicit Utf8(const QString &text)
        {
            if (text.size() < qsizetype(sizeof m_short)) {
                qsizetype i = 0;
                for (; i < text.size() && text.at(i).unicode() < 0x80; ++i)
                    m_short[i] = char(text.at(i).unicode());
                if (i == text.size()) {
                    m_short[i] = '\0';
                    return;
                }
            }
            m_long = text.toUtf8();
            m_isLong = true;
        }
        const char *text() const { return m_isLong ? m_long.constData() : m_short; }

    private:
        char m_short[64];
        QByteArray m_long;
        bool m_isLong = false;
    };
    Utf8 m_name;
    Utf8 m_ns;
};

// The namespace URI bound to the element's prefix, "" for none (an unbound prefix included).
const char *namespaceUri(const pugi::xml_node &element, const char *qualifiedName, const char *colon)
{
    std::string declaration = "xmlns";
    if (colon) {
        const std::string_view prefix(qualifiedName, std::size_t(colon - qualifiedName));
        if (prefix == "xml")
            return "http://www.w3.org/XML/1998/namespace";
        declaration.append(1, ':').append(prefix);
    }
    for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent()) {
        if (const pugi::xml_attribute a = n.attribute(declaration.c_str()))
            return a.value();
    }
    return "";
}

bool matches(const pugi::xml_node &element, const Wanted &wanted)
{
    if (element.type() != pugi::node_element)
        return false;
    const char *qualifiedName = element.name();
    const char *colon = std::strchr(qualifiedName, ':');
    if (std::strcmp(colon ? colon + 1 : qualifiedName, wanted.name()) != 0)
        return false;
    return std::strcmp(namespaceUri(element, qualifiedName, colon), wanted.ns()) == 0;
}
} // namespace

bool is(const pugi::xml_node &element, const QString &name, const QString &ns)
{
    return matches(element, Wanted(name, ns));
}

pugi::xml_node child(const pugi::xml_node &parent, const QString &name, const QString &ns)
{
    const Wanted wanted(name, ns);
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (matches(c, wanted))
            return c;
    }
    return {};
}

std::vector<pugi::xml_node> children(const pugi::xml_node &parent, const QString &name, const QString &ns)
{
    const Wanted wanted(name, ns);
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (matches(c, wanted))
            out.push_back(c);
    }
    return out;
}

pugi::xml_node nthChild(const pugi::xml_node &parent, const QString &name, qsizetype index, const QString &ns)
{
    if (index < 0)
        return {};
    const Wanted wanted(name, ns);
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (matches(c, wanted) && index-- == 0)
            return c;
    }
    return {};
}

std::vector<pugi::xml_node> childElements(const pugi::xml_node &parent)
{
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_element)
            out.push_back(c);
    }
    return out;
}

pugi::xml_node childWithAttribute(const pugi::xml_node &parent, const QString &name, const QString &attr,
                                  const QString &value, const QString &ns)
{
    const Wanted wanted(name, ns);
    const std::string a = attr.toStdString();
    const std::string v = value.toStdString();
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (matches(c, wanted) && v == c.attribute(a.c_str()).value())
            return c;
    }
    return {};
}

QString text(const pugi::xml_node &element)
{
    if (!element)
        return QString(QLatin1String(""));
    return QString::fromUtf8(element.text().get());
}

QString childText(const pugi::xml_node &parent, const QString &name, const QString &ns)
{
    return text(child(parent, name, ns));
}

namespace {
// The element's text children give way to one holding `utf8`, or to none when `keep` is false.
void replaceText(pugi::xml_node element, const char *utf8, bool keep)
{
    for (pugi::xml_node c = element.first_child(); c;) {
        pugi::xml_node next = c.next_sibling();
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            element.remove_child(c);
        c = next;
    }
    if (keep)
        element.prepend_child(pugi::node_pcdata).set_value(utf8);
}

// The named child of the parent, made at its end when missing.
pugi::xml_node childForText(pugi::xml_node parent, const QString &name)
{
    const QString ns = lookupNamespace(parent, QString());
    pugi::xml_node c = child(parent, name, ns);
    if (!c) {
        // Created in the parent's default namespace, so it reads back through child().
        const QString prefix = prefixOf(parent.name());
        QString qname = name;
        if (!prefix.isEmpty() && lookupNamespace(parent, prefix) == ns)
            qname = prefix + QLatin1Char(':') + name;
        c = parent.append_child(qname.toStdString().c_str());
    }
    return c;
}
} // namespace

void setText(pugi::xml_node element, const QString &value)
{
    if (element)
        replaceText(element, value.toStdString().c_str(), !value.isEmpty());
}

pugi::xml_node setChildText(pugi::xml_node parent, const QString &name, const QString &value)
{
    if (!parent)
        return {};
    const pugi::xml_node c = childForText(parent, name);
    setText(c, value);
    return c;
}

pugi::xml_node setChildText(pugi::xml_node parent, const QString &name, const char *utf8Value)
{
    if (!parent)
        return {};
    const pugi::xml_node c = childForText(parent, name);
    if (c)
        replaceText(c, utf8Value, *utf8Value != '\0');
    return c;
}

QString attribute(const pugi::xml_node &element, const QString &name)
{
    return QString::fromUtf8(element.attribute(name.toStdString().c_str()).value());
}

QString formatNumber(double value)
{
    if (std::isnan(value))
        return QString(QLatin1String(""));
    if (value == 0)
        value = 0; // no "-0"
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (res.ec != std::errc())
        return QString(QLatin1String(""));
    return QString::fromLatin1(buf, int(res.ptr - buf));
}

double parseNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nan("");
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : std::nan("");
}

QString toString(const pugi::xml_node &node)
{
    StringWriter w;
    node.print(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QString::fromStdString(w.out);
}

QString subtreeToString(const pugi::xml_node &node)
{
    if (node.type() != pugi::node_element)
        return toString(node);
    pugi::xml_document copy;
    pugi::xml_node root = copy.append_copy(node);
    std::set<std::string> used;
    collectPrefixes(root, used);
    for (const std::string &prefix : used) {
        if (prefix == "xml" || root.attribute(declarationName(prefix).c_str()))
            continue;
        const pugi::xml_attribute declaration = declarationOf(node, prefix);
        // An undeclared default prefix means no namespace: nothing to carry.
        if (!declaration || (prefix.empty() && !*declaration.value()))
            continue;
        root.append_attribute(declaration.name()).set_value(declaration.value());
    }
    return toString(root);
}

std::shared_ptr<pugi::xml_document> clone(const pugi::xml_document &doc)
{
    auto copy = std::make_shared<pugi::xml_document>();
    copy->reset(doc);
    return copy;
}

} // namespace XmlUtil
