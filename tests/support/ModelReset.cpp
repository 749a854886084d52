#include "ModelReset.h"

#include "Seams.h"
#include "data/Model.h"
#include "net/MySolvaneSession.h"

namespace TestSupport {
void resetModel()
{
    Model::resetForTests();
    Seams::reset();
    // Nothing leaves the machine: usage hits go to a closed loopback port unless a test points
    // them at its own collector (the built-in address would be looked up in the DNS).
    Seams::setAnalyticsCollectorUrl(QStringLiteral("http://127.0.0.1:9/collect"));
    MySolvaneSession::resetForTests();
}
} // namespace TestSupport
