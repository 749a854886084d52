#pragma once

#include <QString>

// Comparing texts that may be null (a null QString).
class StringUtility {
public:
    // Both null: 0; only a null: -1; only b null: 1; else the ordinary comparison of the texts.
    static int compare(const QString &a, const QString &b);
};
