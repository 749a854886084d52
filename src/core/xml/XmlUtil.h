#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

// Our layer over pugixml: strict parsing, namespace resolution from the xmlns declarations in
// scope, child lookup by local name and namespace, and subtree output that carries the
// declarations it needs. Names from documents or users never go into XPath.
namespace XmlUtil {

inline const QString ATOM_NS = QStringLiteral("http://www.w3.org/2005/Atom");

// Parses with parse_default | parse_fragment, then rejects more than one top-level element,
// text beside the root element and prefixes no declaration binds. Returns null on failure.
// An empty or text-only input gives a document without a root element. A text holding a NUL, or
// bytes that are not UTF-8, is not well formed (pugixml would stop at the NUL and read the rest
// as nothing, and would keep broken sequences as they stand).
std::shared_ptr<pugi::xml_document> parse(const QString &text);
std::shared_ptr<pugi::xml_document> parse(std::string_view utf8);
std::shared_ptr<pugi::xml_document> parse(const std::string &utf8);
std::shared_ptr<pugi::xml_document> parse(const QByteArray &utf8);
// A document built into the application (the demo's), parsed with the same options but without
// the checks above: they guard against answers, and a test runs them over every built-in document.
std::shared_ptr<pugi::xml_document> parseBuiltIn(std::string_view utf8);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isUtf8(std::string_view bytes);

// The document's root element, or an empty node.
pugi::xml_node rootElement(const pugi::xml_document &doc);

QString localName(const pugi::xml_node &element);
QString localName(const pugi::xml_attribute &attribute);
QString prefixOf(const char *qualifiedName);
// The namespace URI bound to the prefix at this node ("" for none).
QString lookupNamespace(const pugi::xml_node &node, const QString &prefix);
QString namespaceOf(const pugi::xml_node &element);
// Attributes without a prefix have no namespace.
QString namespaceOf(const pugi::xml_attribute &attribute, const pugi::xml_node &owner);

// True when the element's local name and namespace match.
bool is(const pugi::xml_node &element, const QString &name, const QString &ns = QString());

// First child element with this local name and namespace ("" = no namespace).
pugi::xml_node child(const pugi::xml_node &parent, const QString &name, const QString &ns = QString());
std::vector<pugi::xml_node> children(const pugi::xml_node &parent, const QString &name,
                                     const QString &ns = QString());
// The child element of that name at the index among its like (0 is the first), or an empty node.
pugi::xml_node nthChild(const pugi::xml_node &parent, const QString &name, qsizetype index,
                        const QString &ns = QString());
std::vector<pugi::xml_node> childElements(const pugi::xml_node &parent);
// First child element with the name whose attribute `attr` equals `value`.
pugi::xml_node childWithAttribute(const pugi::xml_node &parent, const QString &name, const QString &attr,
                                  const QString &value, const QString &ns = QString());

// The element's text (its first text or CDATA child); "" for a missing node.
QString text(const pugi::xml_node &element);
// The text of the named child, "" when missing.
QString childText(const pugi::xml_node &parent, const QString &name, const QString &ns = QString());
// Replaces the element's text content (all text children) with one text node.
void setText(pugi::xml_node element, const QString &value);
// Sets the named child's text; a missing child is created at the end of the parent, in the
// parent's default namespace. Does nothing on an empty parent.
pugi::xml_node setChildText(pugi::xml_node parent, const QString &name, const QString &value);
// The same with the text as NUL-terminated UTF-8, for texts written by hand.
pugi::xml_node setChildText(pugi::xml_node parent, const QString &name, const char *utf8Value);
QString attribute(const pugi::xml_node &element, const QString &name);

// Shortest decimal text that reads back as the same number, never with an exponent.
// NaN gives "".
QString formatNumber(double value);
// Reads a number; anything unreadable, empty included, gives NaN.
double parseNumber(const QString &text);

// Compact (raw) output, no declaration.
QString toString(const pugi::xml_node &node);
// The subtree on its own, with the xmlns declarations of its ancestors that it uses.
QString subtreeToString(const pugi::xml_node &node);

// A deep copy of a whole document.
std::shared_ptr<pugi::xml_document> clone(const pugi::xml_document &doc);

inline QString qs(const char *utf8)
{
    return QString::fromUtf8(utf8);
}
inline std::string utf8(const QString &s)
{
    return s.toStdString();
}

} // namespace XmlUtil
