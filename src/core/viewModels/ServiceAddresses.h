#pragma once

#include "data/Model.h"

#include <QList>
#include <QString>

// The hidden service-address settings: the installer menu's rows, the three addresses with their
// presets, and what an entry must be to be stored. The stored addresses take effect when the
// model's session addresses are set again (the address menu's Done, or the next start).
class ServiceAddresses final {
public:
    enum class Address { Api, Consumer, DealerLocator };

    // The installer menu lists only the address settings (value 2); the dealer information
    // (value 0) has no row in this build.
    static constexpr int INSTALLER_DEALER_INFORMATION = 0;
    static constexpr int INSTALLER_ADDRESSES = 2;
    static QList<Model::LabelValue> installerRows();
    // The installer's dealer information is the dealer search for the first two brands, the
    // custom service information for the third.
    static bool dealerInformationIsSearch();

    // The address menu: the API and consumer addresses, and the dealer locator only for the
    // brands that have one. Values 0, 1 and 2 name the Address.
    static QList<Model::LabelValue> addressRows();
    static QString doneLabel();

    // The local-store key, and the build's two presets of each address.
    static QString storageKey(Address address);
    static QString productionPreset(Address address);
    static QString stagingPreset(Address address);

    // An entry, trimmed, must match the address pattern; the API and consumer addresses are
    // stored as scheme, "//" and authority, the dealer locator whole. The API address also must
    // be https, or http to this machine, since the password is posted there.
    enum class Refusal { None, NotAnAddress, NotSecure };
    struct Entry {
        QString storedForm;
        Refusal refusal = Refusal::None;
        bool accepted() const { return refusal == Refusal::None; }
    };
    static Entry check(Address address, const QString &text);
    // The alert of a refused entry (empty for an accepted one).
    static QString refusalText(Refusal refusal);

    // What the field shows on entry: the stored address in its stored form, or the production
    // preset when nothing usable is stored.
    static QString shownValue(Address address);
    // Stores an accepted entry under the address's key; a refused one leaves the store alone.
    static Entry save(Address address, const QString &text);
};
