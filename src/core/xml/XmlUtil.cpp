#include "xml/XmlUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

// The prefix an attribute declares ("xmlns:p"), or nothing. Views point into the document's
// names, so checking costs no allocation per node.
std::optional<std::string_view> declaredPrefix(const pugi::xml_attribute &a)
{
    if (std::strncmp(a.name(), "xmlns:", 6) != 0)
        return std::nullopt;
    return std::string_view(a.name() + 6);
}

std::string_view prefixView(const char *qualifiedName)
{
    const char *colon = std::strchr(qualifiedName, ':');
    return colon ? std::string_view(qualifiedName, size_t(colon - qualifiedName)) : std::string_view();
}

// An element that names one attribute twice is not well formed (pugixml keeps both, and the
// first and the last would then disagree on a namespace).
bool attributesUnique(const pugi::xml_node &element)
{
    std::vector<std::string_view> names;
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        names.emplace_back(a.name());
    if (names.size() < 2)
        return true;
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) == names.end();
}

// Whether every element and attribute prefix has a declaration in scope. The prefixes declared
// on the open elements are counted as the walk goes, so each name is checked once, whatever
// the depth (a lookup up the ancestors at every element would take quadratic time).
bool prefixesBound(const pugi::xml_node &node)
{
    std::map<std::string_view, int> inScope;
    bool bound = true;
    const auto isBound = [&inScope](std::string_view prefix) {
        if (prefix.empty() || prefix == "xml")
            return true;
        const auto it = inScope.find(prefix);
        return it != inScope.end() && it->second > 0;
    };
    walk(
        node,
        [&](const pugi::xml_node &n) {
            if (!bound || n.type() != pugi::node_element)
                return;
            for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
                if (const auto declared = declaredPrefix(a))
                    ++inScope[*declared];
            }
            bound = attributesUnique(n) && isBound(prefixView(n.name()));
            for (pugi::xml_attribute a = n.first_attribute(); a && bound; a = a.next_attribute()) {
                const std::string_view ap = prefixView(a.name());
                if (ap != "xmlns")
                    bound = isBound(ap);
            }
        },
        [&](const pugi::xml_node &n) {
            for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) {
                if (const auto declared = declaredPrefix(a))
                    --inScope[*declared];
            }
        });
    return bound;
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

std::shared_ptr<pugi::xml_document> parse(const std::string &utf8Text)
{
    if (utf8Text.find('\0') != std::string::npos || !isUtf8(utf8Text))
        return nullptr;
    auto doc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result = doc->load_buffer(
        utf8Text.data(), utf8Text.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!result)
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

std::shared_ptr<pugi::xml_document> parse(const QString &text)
{
    return parse(text.toStdString());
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

bool is(const pugi::xml_node &element, const QString &name, const QString &ns)
{
    return element.type() == pugi::node_element && localName(element) == name &&
           namespaceOf(element) == (ns.isNull() ? QString(QLatin1String("")) : ns);
}

pugi::xml_node child(const pugi::xml_node &parent, const QString &name, const QString &ns)
{
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (is(c, name, ns))
            return c;
    }
    return {};
}

std::vector<pugi::xml_node> children(const pugi::xml_node &parent, const QString &name, const QString &ns)
{
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (is(c, name, ns))
            out.push_back(c);
    }
    return out;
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
    const std::string a = attr.toStdString();
    const std::string v = value.toStdString();
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (is(c, name, ns) && v == c.attribute(a.c_str()).value())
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

void setText(pugi::xml_node element, const QString &value)
{
    if (!element)
        return;
    for (pugi::xml_node c = element.first_child(); c;) {
        pugi::xml_node next = c.next_sibling();
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            element.remove_child(c);
        c = next;
    }
    if (!value.isEmpty())
        element.prepend_child(pugi::node_pcdata).set_value(value.toStdString().c_str());
}

pugi::xml_node setChildText(pugi::xml_node parent, const QString &name, const QString &value)
{
    if (!parent)
        return {};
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
    setText(c, value);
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
