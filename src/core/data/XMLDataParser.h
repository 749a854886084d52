#pragma once

#include "data/IMySolvaneResultParser.h"

// The answer parser of the REST road: a text that does not parse is "Invalid XML", a root
// element "error" in no namespace is an error document, anything else is a record.
class XMLDataParser : public IMySolvaneResultParser {
public:
    std::shared_ptr<MySolvaneData> parse(const QString &text, const QString &url) override;
    std::shared_ptr<MySolvaneErrorData> validateResponse(const QString &text) override;
};
