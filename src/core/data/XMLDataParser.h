#pragma once

#include "data/IMySolvaneResultParser.h"

#include <QByteArray>

// The answer parser of the REST road: a text that does not parse is "Invalid XML", a root
// element "error" in no namespace is an error document, anything else is a record.
class XMLDataParser : public IMySolvaneResultParser {
public:
    std::shared_ptr<MySolvaneData> parse(const QString &text, const QString &url) override;
    std::shared_ptr<MySolvaneErrorData> validateResponse(const QString &text) override;

    // A body as it arrived, parsed once: the record, and the error record when it is an error
    // (or did not parse); the record stands only when there is no error.
    struct Outcome {
        std::shared_ptr<MySolvaneData> record;
        std::shared_ptr<MySolvaneErrorData> error;
    };
    Outcome read(const QByteArray &body);
};
