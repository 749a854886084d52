#include "ModelReset.h"

#include "Seams.h"
#include "data/Model.h"
#include "net/MySolvaneSession.h"

namespace TestSupport {
void resetModel()
{
    Model::resetForTests();
    Seams::reset();
    MySolvaneSession::resetForTests();
}
} // namespace TestSupport
