/*
 * Carries a zone rename from the choice of zone to the stored name. The new name comes from the
 * common names or from typed text, and a ZoneNameRequest holds it while the title and question are
 * built. save() writes the name as the request has it, so isAcceptableCustomName() has to be asked
 * about typed text beforehand.
 */
#include "ZoneNames.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "xml/XmlElementView.h"

QList<QPair<QString, QString>> ZoneNames::gridZones()
{
    QList<QPair<QString, QString>> zones;
    const auto system = Model::systemData();
    if (!system)
        return zones;
    for (const XmlElementView &zone : system->enabledZones())
        zones.append({zone.attribute(QStringLiteral("id")), zone.childText(QStringLiteral("name"))});
    return zones;
}

QString ZoneNames::commonName(int number)
{
    if (number < 1 || number > COMMON_NAME_COUNT)
        return QString();
    // Keys "zoneName1" to "zoneName18" of the content bundle.
    const QString key = QStringLiteral("zoneName%1").arg(number);
    return Texts::content(key);
}

QStringList ZoneNames::commonNames(int page)
{
    QStringList names;
    if (page != 0 && page != 1)
        return names;
    // Page 0 gives numbers 1 to 9, page 1 gives 1 * 9 + 1 = 10 to 18.
    for (int n = page * NAMES_PER_PAGE + 1; n <= (page + 1) * NAMES_PER_PAGE; ++n)
        names.append(commonName(n));
    return names;
}

const QRegularExpression &ZoneNames::customNamePattern()
{
    // Built once, on the first call. The length range starts at 0, so empty text matches and a
    // validated field can be cleared.
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9 !@()=+%*_:;/#$.'\"\\\\-]{0,%1}$").arg(MAX_LENGTH));
    return pattern;
}

bool ZoneNames::isAcceptableCustomName(const QString &text)
{
    if (!customNamePattern().match(text).hasMatch())
        return false;
    // The pattern lets empty and all-space texts through; both fall out of this loop without
    // finding a character and are refused.
    for (const QChar c : text) {
        if (c != QLatin1Char(' '))
            return true;
    }
    return false;
}

QString ZoneNames::initialCustomText(const ZoneNameRequest &request)
{
    return request.newName.isEmpty() ? request.name : request.newName;
}

QString ZoneNames::editTitle(const ZoneNameRequest &request)
{
    return Texts::content(QStringLiteral("zoneNamesTitle2")) + QLatin1Char(' ') + request.name;
}

QString ZoneNames::confirmationQuestion(const ZoneNameRequest &request)
{
    return Texts::content(QStringLiteral("zonePrompt1")) + QLatin1Char(' ') + request.name +
           QLatin1Char('\n') + Texts::content(QStringLiteral("to")) + QLatin1Char(' ') + request.newName +
           QLatin1Char('?');
}

void ZoneNames::save(const ZoneNameRequest &request)
{
    const auto system = Model::systemData();
    bool ok = false;
    const int zone = request.id.toInt(&ok, 10);
    // A failed toInt() leaves zone at 0, so ok must be tested or zone 0 would be renamed.
    if (system && ok)
        system->setZoneName(zone, request.newName);
}

int ZoneNames::screensToClose(const ZoneNameRequest &request)
{
    // An empty optional never equals 1, so a request that opened no page of common names gives 3,
    // as page 0 does.
    return request.page == 1 ? 4 : 3;
}
