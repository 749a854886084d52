// The energy document: every feature, metric and period over any answer, and the same record
// over its written text.
#include "FuzzChecks.h"
#include "FuzzDigest.h"

#include "data/MySolvaneEnergyData.h"
#include "xml/XmlUtil.h"

namespace {
QString digestOf(const MySolvaneEnergyData &e)
{
    // Both records are asked the same questions in the same order, so that their digests line up.
    FuzzDigest d;
    // A null name and "x" are asked besides the listed features, to run the getters on names
    // outside that list.
    for (const QString &feature :
         MySolvaneEnergyData::FEATURES + QStringList{QString(), QStringLiteral("x")}) {
        d.add(e.getFeatureDisplayed(feature)).add(e.getFeatureEnabled(feature));
        for (const QString &metric : {MySolvaneEnergyData::METRIC_ENERGY, MySolvaneEnergyData::METRIC_COST}) {
            for (const QString &period : MySolvaneEnergyData::PERIODS) {
                // Begins at -1 to include an index below the first entry.
                for (int index = -1; index <= 2; ++index)
                    d.add(e.getFeatureMetricForPeriod(feature, metric, period, index));
            }
        }
    }
    return d.text();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzChecks::setUp();
    const MySolvaneEnergyData energy(FuzzChecks::text(data, size));
    // Taken before the check for a document, so that the getters also run over bodies that do not
    // parse.
    const QString before = digestOf(energy);
    if (!energy.xml())
        return 0;
    const QString written = XmlUtil::toString(energy.root());
    // The second record is built from the written text alone. A difference is excused when the
    // input had split texts, because writing joins them.
    FuzzChecks::requireRoundTrip(energy.root(), digestOf(MySolvaneEnergyData(written)) == before,
                                 "the energy record does not survive its text", written);
    FuzzChecks::checkDocument(*energy.xml());
    return 0;
}
