#include "data/MySolvaneData.h"

#include "xml/XmlUtil.h"

MySolvaneData::MySolvaneData(const QString &text) : m_rawResult(text)
{
    // Made without text: an empty document (pugixml's stand-in for an empty text node).
    m_xml = XmlUtil::parse(text.isNull() ? QString(QLatin1String("")) : text);
}

MySolvaneData::MySolvaneData(const QString &text, std::shared_ptr<pugi::xml_document> doc)
    : m_rawResult(text), m_xml(std::move(doc))
{
}

MySolvaneData::~MySolvaneData() = default;

void MySolvaneData::setXml(std::shared_ptr<pugi::xml_document> doc)
{
    if (doc == m_xml)
        return;
    QVariant oldValue = QVariant::fromValue(static_cast<const void *>(m_xml.get()));
    m_xml = std::move(doc);
    parseXML();
    notifyPropertyChange(QStringLiteral("xml"), oldValue,
                         QVariant::fromValue(static_cast<const void *>(m_xml.get())));
}

pugi::xml_node MySolvaneData::root() const
{
    return m_xml ? XmlUtil::rootElement(*m_xml) : pugi::xml_node();
}
