#pragma once

#include "data/MySolvaneData.h"
#include "data/UtilityEventTypes.h"

// The utility-events document. Every accessor works on the first event; further events are
// ignored.
class MySolvaneUtilityEventsData final : public MySolvaneData {
    Q_OBJECT
public:
    inline static const QString UTILITY_STATUS_STARTED = QStringLiteral("started");
    inline static const QString UTILITY_STATUS_OVERRIDDEN = QStringLiteral("overridden");
    inline static const QString UTILITY_TYPE_PRICE = UtilityEventTypes::UTILITY_TYPE_PRICE;
    inline static const QString UTILITY_TYPE_DEMAND = UtilityEventTypes::UTILITY_TYPE_DEMAND;
    inline static const QString UTILITY_TYPE_MESSAGE = QStringLiteral("message");
    inline static const QString UTILITY_TYPE_NONE = QStringLiteral("none");

    explicit MySolvaneUtilityEventsData(const QString &text = QString());
    // From the answer's bytes, or over an answer already parsed.
    using MySolvaneData::MySolvaneData;

    // "" when there is no event.
    QString type() const;
    QString status() const;
    // Without an event nothing happens.
    void setStatus(const QString &value);
    QString endDate() const;
    QString message() const;

    // Where the override is posted: the href of the first event's first Atom link; "" without one.
    QString eventLink() const;
    // The override post's body: a copy of the first event renamed to "utility_event", children
    // and attributes unchanged; "" without an event.
    QString overrideDocument() const;

private:
    pugi::xml_node firstEvent() const;
};
