#pragma once

#include "events/MySolvaneEventDispatcher.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <pugixml.hpp>

// Base of every record of an answer document: the raw text, its parsed document (null when it
// did not parse) and the instant of the answer. Records read and write the document at every
// call and cache nothing, so a deep copy of the document is a complete copy of the record.
class MySolvaneData : public MySolvaneEventDispatcher {
    Q_OBJECT
public:
    // A null QString is "made without text": rawResult stays null, the document is an empty one.
    explicit MySolvaneData(const QString &text = QString());
    ~MySolvaneData() override;

    const QString &rawResult() const { return m_rawResult; }

    // Null when the text did not parse.
    const pugi::xml_document *xml() const { return m_xml.get(); }
    std::shared_ptr<pugi::xml_document> xmlDocument() const { return m_xml; }
    // Setting another document runs parseXML and notifies "xml"; the same one does nothing.
    void setXml(std::shared_ptr<pugi::xml_document> doc);

    // The document's root element, or an empty node.
    pugi::xml_node root() const;

    const QDateTime &responseTimestamp() const { return m_responseTimestamp; }
    void setResponseTimestamp(const QDateTime &timestamp) { m_responseTimestamp = timestamp; }

protected:
    virtual void parseXML() {}
    // For subclasses that build from a document without going through the text constructor.
    MySolvaneData(const QString &text, std::shared_ptr<pugi::xml_document> doc);

private:
    QString m_rawResult;
    std::shared_ptr<pugi::xml_document> m_xml;
    QDateTime m_responseTimestamp;
};
