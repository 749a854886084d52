#pragma once

#include "viewModels/ZoneNameRequest.h"

#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The zone-name screens: the zones to rename, the common names, the rules of a typed name, the
// confirmation and how many screens its outcome closes. Reads and writes Model::systemData();
// null-safe throughout.
class ZoneNames final {
public:
    // A name the user types holds at most this many characters; the common names fit.
    static constexpr int MAX_LENGTH = 16;
    static constexpr int COMMON_NAME_COUNT = 18;
    static constexpr int NAMES_PER_PAGE = 9;

    // The enabled zones, in document order: {id text, name}. Empty without a configuration.
    static QList<QPair<QString, QString>> gridZones();

    // The common name of number 1 to 18 ("" outside), and the nine of page 0 or 1.
    static QString commonName(int number);
    static QStringList commonNames(int page);

    // A typed name: only letters a-z and A-Z, digits, the space and ! @ ( ) = - + % * _ : ; / # $
    // . ' " and the backslash, at most MAX_LENGTH of them. For the text field's validator.
    static const QRegularExpression &customNamePattern();
    // Next goes on only with such a name holding a character other than a space.
    static bool isAcceptableCustomName(const QString &text);
    // The text field starts with the name chosen so far, else the zone's current name.
    static QString initialCustomText(const ZoneNameRequest &request);

    // Titles and the question of the confirmation: "<prompt> <name>\n<to> <new name>?".
    static QString editTitle(const ZoneNameRequest &request);
    static QString confirmationQuestion(const ZoneNameRequest &request);

    // Yes: the zone takes the new name (quotes and backslashes as typed). The caller marks the
    // change and posts.
    static void save(const ZoneNameRequest &request);
    // Screens Yes closes once the post has ended, either way, back to the zone grid: four when
    // the name came from the second page of common names, else three.
    static int screensToClose(const ZoneNameRequest &request);
};
