/*
 * Looks for the message only when the base class holds XML; otherwise it stays empty.
 */
#include "errors/MySolvaneErrorData.h"

#include "xml/XmlUtil.h"

MySolvaneErrorData::MySolvaneErrorData(const QString &text) : MySolvaneData(text)
{
    if (xml())
        m_message = XmlUtil::childText(root(), QStringLiteral("message"));
}

MySolvaneErrorData::~MySolvaneErrorData() = default;
