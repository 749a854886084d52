/*
 * Keeps an answer in up to three forms: its bytes, its text and its parsed document. Parsing
 * happens on construction or is taken over from another record, while decoding bytes to text waits
 * until rawResult is first called. Records made from parsed() share one document, so a change made
 * through one shows in the other.
 */
#include "data/MySolvaneData.h"

#include "xml/XmlUtil.h"

MySolvaneData::MySolvaneData(const QString &text) : m_rawResult(text)
{
    // Made without text: an empty document (pugixml's stand-in for an empty text node).
    m_xml = XmlUtil::parse(text.isNull() ? QString(QLatin1String("")) : text);
}

MySolvaneData::MySolvaneData(const QByteArray &utf8) : m_rawBytes(utf8), m_hasText(utf8.isNull())
{
    m_xml = XmlUtil::parse(utf8.isNull() ? QByteArray("") : utf8);
}

// The flag is computed from the members, not from the moved-out argument, which works because the
// bytes and text are declared before it.
MySolvaneData::MySolvaneData(Parsed parsed)
    : m_rawBytes(std::move(parsed.utf8)), m_rawResult(std::move(parsed.text)),
      m_hasText(m_rawBytes.isNull() || !m_rawResult.isNull()), m_xml(std::move(parsed.doc))
{
}

MySolvaneData::Parsed MySolvaneData::builtIn(const QByteArray &utf8)
{
    return {utf8, QString(),
            XmlUtil::parseBuiltIn(std::string_view(utf8.constData(), std::size_t(utf8.size())))};
}

const QString &MySolvaneData::rawResult() const
{
    if (!m_hasText) {
        m_hasText = true;
        m_rawResult = QString::fromUtf8(m_rawBytes);
        // Bytes, even none, are a text: only a record made without any has a null one.
        if (m_rawResult.isNull())
            m_rawResult = QStringLiteral("");
    }
    return m_rawResult;
}

MySolvaneData::Parsed MySolvaneData::parsed() const
{
    // Text not yet decoded is passed on as null, so the new record decodes it on demand.
    return {m_rawBytes, m_hasText ? m_rawResult : QString(), m_xml};
}

MySolvaneData::~MySolvaneData() = default;

void MySolvaneData::setXml(std::shared_ptr<pugi::xml_document> doc)
{
    if (doc == m_xml)
        return;
    // The old pointer serves as an identity and must not be followed: the assignment below may
    // free that document.
    QVariant oldValue = QVariant::fromValue(static_cast<const void *>(m_xml.get()));
    m_xml = std::move(doc);
    // Runs before the notification, so listeners see a record already updated.
    parseXML();
    notifyPropertyChange(QStringLiteral("xml"), oldValue,
                         QVariant::fromValue(static_cast<const void *>(m_xml.get())));
}

pugi::xml_node MySolvaneData::root() const
{
    return m_xml ? XmlUtil::rootElement(*m_xml) : pugi::xml_node();
}
