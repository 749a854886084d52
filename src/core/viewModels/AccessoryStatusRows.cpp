/*
 * Builds the accessory rows from two independent records: the status gives the levels, the
 * configuration decides which rows are enabled. Either may be null, so a row can show a level
 * while disabled, or be enabled without a reading. current() feeds build() from the model.
 */
#include "viewModels/AccessoryStatusRows.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "text/Texts.h"

QVariantMap AccessoryStatusRows::Row::toItem() const
{
    // These keys are the contract with whatever displays the list; renaming one here alone would
    // break its lookup.
    return {{QStringLiteral("label"), label},
            {QStringLiteral("value"), value},
            {QStringLiteral("enabled"), enabled}};
}

QString AccessoryStatusRows::suffix()
{
    return QStringLiteral("% ") + Texts::content(QStringLiteral("used"));
}

QList<AccessoryStatusRows::Row> AccessoryStatusRows::build(const MySolvaneSystemData *system,
                                                           const MySolvaneSystemStatusData *status)
{
    const QString used = suffix();
    // The status is missing while the system reloads; "--" is no reading, not a level of 0.
    const auto level = [&](QString (MySolvaneSystemStatusData::*read)() const) {
        return status ? (status->*read)() + used : QStringLiteral("--");
    };
    return {
        {Texts::content(QStringLiteral("filter")), level(&MySolvaneSystemStatusData::filterLevel), true},
        {Texts::content(QStringLiteral("humidifier")), level(&MySolvaneSystemStatusData::humLevel),
         system && system->cfghumid()},
        {Texts::content(QStringLiteral("uvLights")), level(&MySolvaneSystemStatusData::uvLevel),
         system && system->cfguv()},
        {Texts::content(QStringLiteral("ventilator")), level(&MySolvaneSystemStatusData::ventLevel),
         system && system->cfgvent()},
    };
}

QList<AccessoryStatusRows::Row> AccessoryStatusRows::current()
{
    // The raw pointers are borrowed for the length of the call; the rows hold their own strings
    // and keep no link to the records.
    return build(Model::systemData().get(), Model::systemStatusData().get());
}
