// Indoor- and outdoor-unit status over any answer, alone and with the same text as the status
// document they fall back from.
#include "FuzzChecks.h"
#include "FuzzDigest.h"

#include "data/Model.h"
#include "data/MySolvaneIduStatusData.h"
#include "data/MySolvaneOduStatusData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "xml/XmlUtil.h"

namespace {
QString digestOf(const MySolvaneIduStatusData &idu, const MySolvaneOduStatusData &odu)
{
    FuzzDigest d;
    d.add(idu.iduType()).add(idu.opStat()).add(qint64(idu.iduCfm()));
    d.add(odu.oduType()).add(odu.opStat()).add(odu.opMode());
    return d.text();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzChecks::setUp();
    const QString body = FuzzChecks::text(data, size);
    const MySolvaneIduStatusData idu(body);
    const MySolvaneOduStatusData odu(body);
    const QString alone = digestOf(idu, odu);
    if (idu.xml()) {
        const QString written = XmlUtil::toString(idu.root());
        FuzzChecks::requireRoundTrip(
            idu.root(), digestOf(MySolvaneIduStatusData(written), MySolvaneOduStatusData(written)) == alone,
            "the unit status does not survive its text", written);
        FuzzChecks::checkDocument(*idu.xml());
    }
    // The same text as the status document the units read first.
    Model::setSystemStatusData(std::make_shared<MySolvaneSystemStatusData>(body));
    digestOf(idu, odu);
    digestOf(MySolvaneIduStatusData(), MySolvaneOduStatusData());
    return 0;
}
