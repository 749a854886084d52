/*
 * Builds a system configuration as XML for tests, from defaults that the caller can override. The
 * setters return the object itself, so calls can be chained. text() writes the collected profile
 * entries, configuration entries and zones in that fixed order, record() parses the result and
 * install() makes it the model's current data.
 */
#include "SystemDocument.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"

namespace {

// Replaces the text of a known name in place and appends a new one, so a name occurs once and
// keeps its first position.
void set(QList<std::pair<QString, QString>> &list, const QString &name, const QString &text)
{
    for (auto &entry : list) {
        if (entry.first == name) {
            entry.second = text;
            return;
        }
    }
    list.append({name, text});
}

QString element(const QString &name, const QString &text)
{
    // A null text leaves the element out, while an empty one that is not null still writes an
    // empty element. Passing QString() for "cfgem" thus removes that default from the document.
    if (text.isNull())
        return QString();
    // Both values are filled in by a single arg() call, so a "%1" inside the text is not replaced
    // in turn. Escaping turns "a & b" into "a &amp; b".
    return QStringLiteral("<%1>%2</%1>").arg(name, text.toHtmlEscaped());
}

} // namespace

SystemDocument::SystemDocument()
{
    // The defaults use the same setter as the caller, so a later config("mode", "off") changes
    // this entry and adds no second one.
    config(QStringLiteral("mode"), QStringLiteral("auto"));
    config(QStringLiteral("cfgem"), QStringLiteral("F"));
    config(QStringLiteral("cfgdead"), QStringLiteral("2"));
    config(QStringLiteral("cfgtype"), QStringLiteral("heatcool"));
    config(QStringLiteral("cfgfan"), QStringLiteral("on"));
    config(QStringLiteral("cfgzoning"), QStringLiteral("on"));
    config(QStringLiteral("cfgpgm"), QStringLiteral("on"));
}

SystemDocument &SystemDocument::profile(const QString &name, const QString &text)
{
    set(m_profile, name, text);
    return *this;
}

SystemDocument &SystemDocument::config(const QString &name, const QString &text)
{
    set(m_config, name, text);
    return *this;
}

SystemDocument &SystemDocument::zone(const Zone &zone)
{
    // Zones are not matched by id: adding the same id twice writes two zone elements.
    m_zones.append(zone);
    return *this;
}

SystemDocument &SystemDocument::standardZones(const QList<int> &ids)
{
    for (int id : ids) {
        // The ids 1 and 3 give "Zone 1" and "Zone 3" with the same activities. The ten numbers
        // among those activities all differ, so a value read back points to one activity.
        zone({id,
              QStringLiteral("Zone %1").arg(id),
              true,
              {{QStringLiteral("home"), QStringLiteral("68"), QStringLiteral("74"), QStringLiteral("off")},
               {QStringLiteral("away"), QStringLiteral("62"), QStringLiteral("80"), QStringLiteral("off")},
               {QStringLiteral("wake"), QStringLiteral("70"), QStringLiteral("72"), QStringLiteral("low")},
               {QStringLiteral("sleep"), QStringLiteral("64"), QStringLiteral("78"), QStringLiteral("med")},
               {QStringLiteral("manual"), QStringLiteral("66"), QStringLiteral("76"),
                QStringLiteral("off")}}});
    }
    return *this;
}

QString SystemDocument::text() const
{
    // The text is put together anew on each call and nothing is stored, so the object can be
    // changed and written again.
    QString out =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<system xmlns:atom=\"http://www.w3.org/2005/Atom\" version=\"1.7\">"
                       "<atom:link rel=\"self\" href=\"https://demo.mysolvane.example/systems/demo\"/>"
                       "<profile>");
    for (const auto &[name, text] : m_profile)
        out += element(name, text);
    out += QStringLiteral(
        "</profile><config>"
        "<atom:link rel=\"self\" href=\"https://demo.mysolvane.example/systems/demo/config\"/>");
    for (const auto &[name, text] : m_config)
        out += element(name, text);
    out += QStringLiteral("<zones>");
    for (const Zone &z : m_zones) {
        // Only the id passes through arg(), before the rest is joined on, so a percent sign in a
        // zone's name stays as it is. A null name or setback drops its element; "enabled" is
        // written either way.
        out += QStringLiteral("<zone id=\"%1\">").arg(z.id) + element(QStringLiteral("name"), z.name) +
               element(QStringLiteral("enabled"), z.enabled ? QStringLiteral("on") : QStringLiteral("off")) +
               QStringLiteral("<hold>off</hold><otmr/><holdActivity/>") +
               element(QStringLiteral("setback"), z.setback) + QStringLiteral("<activities>");
        // The id stands inside a quoted attribute, and the escaping covers double quotes as well.
        for (const Activity &a : z.activities)
            out += QStringLiteral("<activity id=\"%1\">").arg(a.id.toHtmlEscaped()) +
                   element(QStringLiteral("htsp"), a.htsp) + element(QStringLiteral("clsp"), a.clsp) +
                   element(QStringLiteral("fan"), a.fan) + QStringLiteral("</activity>");
        out += QStringLiteral("</activities></zone>");
    }
    out += QStringLiteral("</zones></config></system>");
    return out;
}

std::shared_ptr<MySolvaneSystemData> SystemDocument::record() const
{
    // Each call makes a separate record, which later changes to this object do not reach.
    return std::make_shared<MySolvaneSystemData>(text());
}

void SystemDocument::install() const
{
    Model::setSystemData(record());
}
