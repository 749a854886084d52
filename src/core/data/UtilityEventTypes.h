#pragma once

#include <QString>

// Utility-event types as the utility-events document names them; the system configuration
// answers for price and demand events.
namespace UtilityEventTypes {
inline const QString UTILITY_TYPE_PRICE = QStringLiteral("price");
inline const QString UTILITY_TYPE_DEMAND = QStringLiteral("demand");
} // namespace UtilityEventTypes
