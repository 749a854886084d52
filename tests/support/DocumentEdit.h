#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// Edits of the model's configuration and status records for tests, each made on a copy that then
// replaces the record (as a load would). A path names child elements by local name from the
// record's root ("config/humidityAway/rhtg"); "zone[1]" is the zone element whose id is 1 (any
// element by its id: "day[Monday]/period[4]"). A null
// text removes the element; any other text sets it, creating what is missing.
namespace DocumentEdit {
void setSystemText(const QString &path, const QString &text);
void setStatusText(const QString &path, const QString &text);
// "name=text" edits of the children of the element at path ("name" alone removes that child).
void setSystemTexts(const QString &path, const QStringList &edits);
// The child elements of the element at path by local name, with their texts.
QMap<QString, QString> systemChildTexts(const QString &path);
// The texts after the edits ("name=text" sets, "name" removes).
QMap<QString, QString> applied(QMap<QString, QString> texts, const QStringList &edits);
// The element's text in the current configuration record; none when it is missing.
std::optional<QString> systemText(const QString &path);
// The three humidity profiles and the window protection of the configuration, each as its XML
// text, to tell what a screen left alone.
QMap<QString, QString> humiditySnapshot();
} // namespace DocumentEdit
