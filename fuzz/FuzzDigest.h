#pragma once

#include "DateTimeOffset.h"
#include "Firmware.h"
#include "Version.h"
#include "data/EquipmentModelData.h"
#include "data/UtilityEventTemperatures.h"
#include "xml/XmlElementView.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// Everything a record's getters answered, as one text: two records over equal documents must
// give equal digests, so a copy or a re-parsed serialisation that loses data shows up.
class FuzzDigest {
public:
    FuzzDigest &add(const QString &value);
    FuzzDigest &add(const char *value) { return add(QString::fromUtf8(value)); }
    FuzzDigest &add(bool value);
    FuzzDigest &add(int value);
    FuzzDigest &add(qint64 value);
    FuzzDigest &add(quint64 value);
    FuzzDigest &add(double value);
    FuzzDigest &add(const QDateTime &value);
    FuzzDigest &add(const Version &value);
    FuzzDigest &add(const Firmware &value);
    FuzzDigest &add(const EquipmentModelData &value);
    FuzzDigest &add(const std::optional<EquipmentModelData> &value);
    FuzzDigest &add(const std::optional<UtilityEventTemperatures> &value);
    FuzzDigest &add(const std::optional<DateTimeOffset> &value);
    FuzzDigest &add(const XmlElementView &value);
    FuzzDigest &add(const QList<XmlElementView> &value);
    FuzzDigest &add(const QList<int> &value);
    template <typename T> FuzzDigest &add(const std::optional<T> &value)
    {
        return value ? add(*value) : add("<none>");
    }

    const QString &text() const { return m_text; }

private:
    QString m_text;
};
