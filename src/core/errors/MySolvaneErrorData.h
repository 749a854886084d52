#pragma once

#include "data/MySolvaneData.h"

// The record of a failed call: the HTTP status or transport failure code, and the text of the
// answer's message element.
class MySolvaneErrorData final : public MySolvaneData {
    Q_OBJECT
public:
    // The message is read from the root element's message child; empty when there is none.
    explicit MySolvaneErrorData(const QString &text = QString());
    ~MySolvaneErrorData() override;

    int code() const { return m_code; }
    void setCode(int code) { m_code = code; }
    const QString &message() const { return m_message; }
    void setMessage(const QString &message) { m_message = message; }

private:
    int m_code = 0;
    QString m_message;
};
