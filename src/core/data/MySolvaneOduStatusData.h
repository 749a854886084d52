/*
 * Declares a record of the outdoor unit's state whose three accessors go through the private
 * value(), which tries the current system status before this record's own document. The constants
 * list texts to compare the results with: types for oduType(), modes for opMode() and running
 * states for opStat(). They are all lower case, and the accessors do not change letter case, so
 * compare ignoring case or lower the text first.
 */
#pragma once

#include "data/MySolvaneData.h"

// The outdoor unit's status. Every accessor prefers the value the status document carries in
// its odu element and falls back to this record's own document. Texts come back unchanged, in
// whatever letter case the documents use.
class MySolvaneOduStatusData final : public MySolvaneData {
    Q_OBJECT
public:
    // With its default argument this is also the default constructor, which the inherited
    // constructors would not supply.
    explicit MySolvaneOduStatusData(const QString &text = QString());
    // From the answer's bytes, or over an answer already parsed.
    using MySolvaneData::MySolvaneData;

    // This group is compared with oduType(). A missing type comes back as empty text, which is
    // different from TYPE_NONE.
    inline static const QString TYPE_AC1STGNONCOMM = QStringLiteral("ac1stgnoncomm");
    inline static const QString TYPE_AC1STGDUNMOR = QStringLiteral("ac1stgdunmor");
    inline static const QString TYPE_AC2STGNONCOMM = QStringLiteral("ac2stgnoncomm");
    inline static const QString TYPE_AC2STGDUNMOR = QStringLiteral("ac2stgdunmor");
    inline static const QString TYPE_AC2STGQUIB = QStringLiteral("ac2stgquib");
    inline static const QString TYPE_VELMARAC = QStringLiteral("velmarac");
    inline static const QString TYPE_OSTRELAC = QStringLiteral("ostrelac");
    inline static const QString TYPE_HP1STGNONCOMM = QStringLiteral("hp1stgnoncomm");
    inline static const QString TYPE_HP1STGDUNMOR = QStringLiteral("hp1stgdunmor");
    inline static const QString TYPE_HP2STGNONCOMM = QStringLiteral("hp2stgnoncomm");
    inline static const QString TYPE_HP2STGDUNMOR = QStringLiteral("hp2stgdunmor");
    inline static const QString TYPE_HP2STGQUIB = QStringLiteral("hp2stgquib");
    inline static const QString TYPE_VELMARHP = QStringLiteral("velmarhp");
    inline static const QString TYPE_OSTRELHP = QStringLiteral("ostrelhp");
    inline static const QString TYPE_GEOHP = QStringLiteral("geohp");
    inline static const QString TYPE_NONE = QStringLiteral("none");

    // "off" is both a mode and a running state, so check which accessor a text came from before
    // choosing the constant.
    inline static const QString MODE_OFF = QStringLiteral("off");
    inline static const QString MODE_HEATING = QStringLiteral("heating");
    inline static const QString MODE_COOLING = QStringLiteral("cooling");

    inline static const QString STATUS_OFF = QStringLiteral("off");
    inline static const QString STATUS_ON = QStringLiteral("on");
    // The stage texts contain a space, so a comparison with "stage1" fails.
    inline static const QString STATUS_STAGE1 = QStringLiteral("stage 1");
    inline static const QString STATUS_STAGE2 = QStringLiteral("stage 2");
    inline static const QString STATUS_STAGE3 = QStringLiteral("stage 3");
    inline static const QString STATUS_STAGE4 = QStringLiteral("stage 4");
    inline static const QString STATUS_STAGE5 = QStringLiteral("stage 5");
    inline static const QString STATUS_DEHUMIDIFY = QStringLiteral("dehumidify");
    inline static const QString STATUS_DEFROST = QStringLiteral("defrost");

    QString oduType() const;
    QString opStat() const;
    QString opMode() const;

private:
    // Both names are plain Latin-1 element names; the first is looked up below the odu element,
    // the second directly below this record's root.
    QString value(const char *statusElement, const char *ownElement) const;
};
