/*
 * Builds the rows of the two address menus and checks, stores and reads back the three service
 * addresses in the local store. Typed text and stored text both pass through check(), so a stored
 * value is held to the same rules as a new entry, and storageKey() gives reading and saving the
 * same key. Row values in the address menu are the Address enumerators cast to int, so reordering
 * that enum changes what a row selects.
 */
#include "ServiceAddresses.h"

#include "BuildSettings.h"
#include "Seams.h"
#include "text/Texts.h"
#include "utils/UriUtil.h"

QList<Model::LabelValue> ServiceAddresses::installerRows()
{
    return {{Texts::content(QStringLiteral("dealerService.menu.item.wifi")), INSTALLER_ADDRESSES}};
}

bool ServiceAddresses::dealerInformationIsSearch()
{
    const QString brand = Seams::buildBrand();
    return brand == Model::BRAND_HALVERN || brand == Model::BRAND_TOLMEK;
}

QList<Model::LabelValue> ServiceAddresses::addressRows()
{
    QList<Model::LabelValue> rows = {{Texts::content(QStringLiteral("wifi.menu1")), int(Address::Api)},
                                     {Texts::content(QStringLiteral("wifi.menu2")), int(Address::Consumer)}};
    // The optional row is appended last, so the API and consumer rows keep their positions for
    // every brand.
    if (dealerInformationIsSearch())
        rows.append({Texts::content(QStringLiteral("wifi.menu3")), int(Address::DealerLocator)});
    return rows;
}

QString ServiceAddresses::doneLabel()
{
    return Texts::content(QStringLiteral("wifi.done"));
}

QString ServiceAddresses::storageKey(Address address)
{
    switch (address) {
    case Address::Api:
        return Model::LOCAL_STORAGE_API_URL;
    case Address::Consumer:
        return Model::LOCAL_STORAGE_CONSUMER_URL;
    case Address::DealerLocator:
        return Model::LOCAL_STORAGE_DEALER_LOCATOR_URL;
    }
    // Reached only by a value outside the enum. The switch has no default label, so a compiler's
    // switch warning can point at an enumerator added without a case.
    return QString();
}

QString ServiceAddresses::productionPreset(Address address)
{
    switch (address) {
    case Address::Api:
        return QString::fromUtf8(BuildSettings::productionApiUrl);
    case Address::Consumer:
        return QString::fromUtf8(BuildSettings::productionConsumerUrl);
    case Address::DealerLocator:
        return QString::fromUtf8(BuildSettings::defaultDealerLocatorUrl);
    }
    return QString();
}

QString ServiceAddresses::stagingPreset(Address address)
{
    switch (address) {
    case Address::Api:
        return QString::fromUtf8(BuildSettings::stagingApiUrl);
    case Address::Consumer:
        return QString::fromUtf8(BuildSettings::stagingConsumerUrl);
    case Address::DealerLocator:
        return QString::fromUtf8(BuildSettings::stagingDealerLocatorUrl);
    }
    return QString();
}

ServiceAddresses::Entry ServiceAddresses::check(Address address, const QString &text)
{
    const QString trimmed = text.trimmed();
    if (!UriUtil::uriRegex().match(trimmed).hasMatch())
        return {QString(), Refusal::NotAnAddress};
    // The dealer locator returns before the reduction below, which would cut it down to scheme and
    // authority.
    if (address == Address::DealerLocator)
        return {trimmed, Refusal::None};
    // The https test runs on the reduced form, the same text that will be stored, and not on what
    // was typed.
    const QString reduced = UriUtil::build(trimmed);
    if (address == Address::Api && !UriUtil::isAllowedApiUrl(reduced))
        return {QString(), Refusal::NotSecure};
    return {reduced, Refusal::None};
}

QString ServiceAddresses::refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return QString();
    case Refusal::NotAnAddress:
        return Texts::content(QStringLiteral("wifi.error.invalidUrl"));
    case Refusal::NotSecure:
        return Texts::content(QStringLiteral("wifi.error.insecureApiUrl"));
    }
    return QString();
}

QString ServiceAddresses::shownValue(Address address)
{
    // An entry refused by check() falls back to the production preset. An API or consumer address
    // kept in a longer form is shown reduced, but the store itself is not rewritten here.
    const Entry stored = check(address, Model::getLocalItem(storageKey(address)));
    return stored.accepted() ? stored.storedForm : productionPreset(address);
}

ServiceAddresses::Entry ServiceAddresses::save(Address address, const QString &text)
{
    // The entry is returned in both cases, so a caller can hand its refusal to refusalText(). What
    // is written is the stored form, not the typed text.
    Entry entry = check(address, text);
    if (entry.accepted())
        Model::saveLocalItem(storageKey(address), entry.storedForm);
    return entry;
}
