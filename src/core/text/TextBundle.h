#pragma once

#include <QHash>
#include <QString>

// Reader of a text bundle: UTF-8, one key=value a line, lines starting with '#' are comments.
// The key is trimmed, the value is taken as written after the first '='; in it "\n" is a
// line break and "\\" a backslash. A later line with the same key wins.
class TextBundle {
public:
    static QHash<QString, QString> parse(const QString &text);
    // Empty when the file is missing or unreadable.
    static QHash<QString, QString> load(const QString &path);
};
