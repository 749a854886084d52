#include "data/XMLDataParser.h"

#include "data/MySolvaneData.h"
#include "errors/MySolvaneErrorData.h"
#include "xml/XmlUtil.h"

std::shared_ptr<MySolvaneData> XMLDataParser::parse(const QString &text, const QString &url)
{
    Q_UNUSED(url);
    return std::make_shared<MySolvaneData>(text);
}

std::shared_ptr<MySolvaneErrorData> XMLDataParser::validateResponse(const QString &text)
{
    const auto doc = XmlUtil::parse(text.isNull() ? QString(QLatin1String("")) : text);
    if (!doc) {
        auto invalid = std::make_shared<MySolvaneErrorData>();
        invalid->setMessage(QStringLiteral("Invalid XML"));
        return invalid;
    }
    const pugi::xml_node root = XmlUtil::rootElement(*doc);
    if (root && XmlUtil::is(root, QStringLiteral("error"), QString()))
        return std::make_shared<MySolvaneErrorData>(text);
    return nullptr;
}
