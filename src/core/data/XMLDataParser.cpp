/*
 * Turns a REST answer into either a data record or an error record. The text road has two
 * independent steps, validateResponse for the verdict and parse for the record, while read does
 * both for raw bytes on a single parsed document.
 */
#include "data/XMLDataParser.h"

#include "data/MySolvaneData.h"
#include "errors/MySolvaneErrorData.h"
#include "xml/XmlUtil.h"

std::shared_ptr<MySolvaneData> XMLDataParser::parse(const QString &text, const QString &url)
{
    // The url plays no part in the result, and parse makes no error check of its own.
    Q_UNUSED(url);
    return std::make_shared<MySolvaneData>(text);
}

namespace {
std::shared_ptr<MySolvaneErrorData> invalidXml()
{
    auto invalid = std::make_shared<MySolvaneErrorData>();
    invalid->setMessage(QStringLiteral("Invalid XML"));
    return invalid;
}
} // namespace

std::shared_ptr<MySolvaneErrorData> XMLDataParser::validateResponse(const QString &text)
{
    const auto doc = XmlUtil::parse(text.isNull() ? QString(QLatin1String("")) : text);
    // Empty input takes the same path as any other text; only a failed parse gives the "Invalid
    // XML" record.
    if (!doc)
        return invalidXml();
    const pugi::xml_node root = XmlUtil::rootElement(*doc);
    if (root && XmlUtil::is(root, QStringLiteral("error"), QString()))
        return std::make_shared<MySolvaneErrorData>(text);
    return nullptr;
}

XMLDataParser::Outcome XMLDataParser::read(const QByteArray &body)
{
    // Null bytes are an empty answer here, a text all the same.
    auto record = std::make_shared<MySolvaneData>(body.isNull() ? QByteArray("") : body);
    // The checks use the record's own document, so the body is not parsed a second time.
    if (!record->xml())
        return {nullptr, invalidXml()};
    const pugi::xml_node root = record->root();
    if (root && XmlUtil::is(root, QStringLiteral("error"), QString()))
        return {nullptr, std::make_shared<MySolvaneErrorData>(record->rawResult())};
    return {std::move(record), nullptr};
}
