#pragma once

#include "events/MySolvaneEventDispatcher.h"

#include <QByteArray>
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
    // The text and the document of a record, for another record over the same answer.
    struct Parsed {
        QByteArray utf8;
        QString text;
        std::shared_ptr<pugi::xml_document> doc;
    };

    // A null QString is "made without text": rawResult stays null, the document is an empty one.
    explicit MySolvaneData(const QString &text = QString());
    // From the answer's bytes, parsed as they are; the text is made from them when first asked for.
    // Null bytes are "made without text".
    explicit MySolvaneData(const QByteArray &utf8);
    // Over an answer already parsed: the record takes its document as it stands, without a copy.
    explicit MySolvaneData(Parsed parsed);
    // A document built into the application (the demo's), parsed without the checks for answers.
    static Parsed builtIn(const QByteArray &utf8);
    ~MySolvaneData() override;

    const QString &rawResult() const;
    // This record's text and document, for a typed record over the same answer.
    Parsed parsed() const;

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

private:
    // The answer's bytes when the record was made from them; the text follows on demand.
    QByteArray m_rawBytes;
    mutable QString m_rawResult;
    mutable bool m_hasText = true;
    std::shared_ptr<pugi::xml_document> m_xml;
    QDateTime m_responseTimestamp;
};
