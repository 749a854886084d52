#pragma once

#include <QString>
#include <memory>

class MySolvaneData;
class MySolvaneErrorData;

// Turns an answer text into a record, and tells an error answer from a good one.
class IMySolvaneResultParser {
public:
    virtual ~IMySolvaneResultParser() = default;
    virtual std::shared_ptr<MySolvaneData> parse(const QString &text, const QString &url) = 0;
    // The error record of an answer that is an error, else null.
    virtual std::shared_ptr<MySolvaneErrorData> validateResponse(const QString &text) = 0;
};
