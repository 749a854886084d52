/*
 * Forwards each read to XmlUtil and wraps the nodes that come back as views sharing the same
 * document pointer. A null view is a valid starting point: a missing child gives another null
 * view, so a chain of child() calls ends in empty text instead of needing a check at each step.
 */
#include "xml/XmlElementView.h"

#include "xml/XmlUtil.h"

XmlElementView::XmlElementView(std::shared_ptr<const pugi::xml_document> doc, pugi::xml_node node)
    : m_doc(std::move(doc)), m_node(node)
{
}

QString XmlElementView::name() const
{
    return m_node ? XmlUtil::localName(m_node) : QString(QLatin1String(""));
}

QString XmlElementView::attribute(const QString &name) const
{
    return XmlUtil::attribute(m_node, name);
}

QString XmlElementView::text() const
{
    return XmlUtil::text(m_node);
}

QString XmlElementView::childText(const QString &name, const QString &ns) const
{
    // Only direct children count, and the first match wins. With ns left out, only a child in no
    // namespace matches: below xmlns="urn:x" an unprefixed child is found only when "urn:x" is
    // passed.
    return XmlUtil::childText(m_node, name, ns);
}

XmlElementView XmlElementView::child(const QString &name, const QString &ns) const
{
    pugi::xml_node c = XmlUtil::child(m_node, name, ns);
    return c ? XmlElementView(m_doc, c) : XmlElementView();
}

QList<XmlElementView> XmlElementView::children(const QString &name, const QString &ns) const
{
    QList<XmlElementView> out;
    for (const pugi::xml_node &c : XmlUtil::children(m_node, name, ns))
        out.append(XmlElementView(m_doc, c));
    return out;
}

QList<XmlElementView> XmlElementView::childElements() const
{
    QList<XmlElementView> out;
    for (const pugi::xml_node &c : XmlUtil::childElements(m_node))
        out.append(XmlElementView(m_doc, c));
    return out;
}

QString XmlElementView::toString() const
{
    return m_node ? XmlUtil::subtreeToString(m_node) : QString(QLatin1String(""));
}
