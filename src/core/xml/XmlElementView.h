#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <pugixml.hpp>

// A read-only handle on one element of a document. It keeps the document alive, so it stays
// valid when the record that handed it out replaces its document. Records give these out
// instead of pugi nodes so that every change goes through the record (and its revision).
class XmlElementView {
public:
    XmlElementView() = default;
    XmlElementView(std::shared_ptr<const pugi::xml_document> doc, pugi::xml_node node);

    bool isNull() const { return !m_node; }
    explicit operator bool() const { return bool(m_node); }

    // Local name of the element ("" for a null view).
    QString name() const;
    // The attribute's value ("" when missing).
    QString attribute(const QString &name) const;
    // The element's text ("" for a null view).
    QString text() const;
    QString childText(const QString &name, const QString &ns = QString()) const;
    XmlElementView child(const QString &name, const QString &ns = QString()) const;
    QList<XmlElementView> children(const QString &name, const QString &ns = QString()) const;
    QList<XmlElementView> childElements() const;
    // The subtree on its own with the namespace declarations it needs.
    QString toString() const;

    // Same element of the same document.
    bool operator==(const XmlElementView &other) const { return m_node == other.m_node; }

private:
    std::shared_ptr<const pugi::xml_document> m_doc;
    pugi::xml_node m_node;
};
