#pragma once

#include <QtGlobal>

// The gas-price editor's bounds for one gas unit. Money is kept in whole cents so that
// stepping never drifts (0.05 + 0.01 is 0.06, not 0.060000000000000005).
struct GasUnitPrice {
    qint64 defCents = 0;
    qint64 maxCents = 0;
    qint64 incrementCents = 0;

    double def() const { return double(defCents) / 100.0; }
    double max() const { return double(maxCents) / 100.0; }
    double increment() const { return double(incrementCents) / 100.0; }
};
