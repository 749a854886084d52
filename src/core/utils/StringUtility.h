#pragma once

#include <QString>

// Comparing texts that may be null (a null QString).
class StringUtility {
public:
    // -1, 0 or 1. Both null: 0; only a null: -1; only b null: 1; else the ordinary order of the texts.
    static int compare(const QString &a, const QString &b);
};
