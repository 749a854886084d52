#pragma once

#include "data/EquipmentModelData.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The service screens: the dealer's contact as the system document gives it, and the model,
// serial and version numbers of the equipment connected to the wall control. Reads
// Model::systemData(); null-safe throughout (no record: no dealer, no equipment).
class ServiceInformation final {
public:
    // The service menu's two rows, in order: contact information, model and serial numbers.
    static QStringList menuLabels();

    // The heading, then the dealer's name, phone and web address ("" each when absent).
    static QStringList contactRows();

    using Equipment = QList<std::optional<EquipmentModelData>>;
    struct Button {
        QString label;
        bool enabled = false;
        // The button's icon art: "equipment_<kind>", with "_disabled" while it is disabled.
        QString art;
        // What its detail screen lists: one record, or the two zone boards.
        Equipment equipment;
    };
    struct Buttons {
        Button wallControl;
        Button indoor;
        Button outdoor;
        Button zoneBoards;
        Button sam;
        Button nim;
    };
    static Buttons modelSerialButtons();

    // The indoor unit's button by its type (any letter case); a small packaged unit has no
    // outdoor unit of its own, so its outdoor button is disabled whatever the outdoor type.
    struct IndoorKind {
        QString label;
        bool enabled;
        bool smallPackaged;
    };
    static IndoorKind indoorKind(const QString &iduType);
    static std::pair<QString, bool> outdoorKind(const QString &oduType, bool smallPackaged);

    // The detail rows of a button's list: a model row only for the list's first entry, then
    // serial and version rows for each present entry; absent and not-present entries add nothing.
    struct DetailRow {
        QString label;
        QString value;
        bool operator==(const DetailRow &other) const = default;
    };
    static QList<DetailRow> detailRows(const Equipment &equipment);
};
