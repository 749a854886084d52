/*
 * Builds the faults that carry data: each maker fixes the kind and fills just the fields it is
 * given, leaving the rest at their defaults.
 */
#include "FakeCloudFault.h"

FakeCloudFault FakeCloudFault::status(int code, const QByteArray &body)
{
    FakeCloudFault f(Kind::Status);
    f.m_status = code;
    f.m_body = body;
    return f;
}

FakeCloudFault FakeCloudFault::errorDocument(const QString &message)
{
    FakeCloudFault f(Kind::ErrorDocument);
    f.m_message = message;
    return f;
}

FakeCloudFault FakeCloudFault::redirect(int code, const QString &location)
{
    FakeCloudFault f(Kind::Redirect);
    f.m_status = code;
    f.m_location = location;
    return f;
}

FakeCloudFault FakeCloudFault::after(int ms) const
{
    // Works on a copy, so the original keeps its delay; after(100).after(50) stores 50, not 150.
    FakeCloudFault f = *this;
    f.m_delayMs = ms;
    return f;
}

FakeCloudFault FakeCloudFault::raw(const QByteArray &response)
{
    FakeCloudFault f(Kind::Raw);
    f.m_body = response;
    return f;
}
