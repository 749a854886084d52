/*
 * Reads and rewrites the XML of the model's current configuration and status records, addressed by
 * slash-separated paths. A write clones the record's document, changes the clone and gives the
 * model a new record built from its text, so a document still held elsewhere keeps its content.
 * One path part is resolved at a time, and the same walk serves reads, which run it without
 * creating anything.
 */
#include "DocumentEdit.h"

#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "xml/XmlUtil.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// The step's element below the parent, created when asked for and missing.
pugi::xml_node step(pugi::xml_node parent, const QString &name, bool create)
{
    // "zone[1]" is captured as "zone" and "1"; a part without brackets does not match and is
    // looked up as a plain child name.
    static const QRegularExpression byId(QStringLiteral("^(\\w+)\\[([^\\]]+)\\]$"));
    const QRegularExpressionMatch m = byId.match(name);
    if (m.hasMatch()) {
        for (pugi::xml_node node : XmlUtil::childElements(parent))
            if (XmlUtil::localName(node) == m.captured(1) &&
                XmlUtil::attribute(node, QStringLiteral("id")) == m.captured(2))
                return node;
        // An element asked for by id is not created, even with create set, so an edit below an
        // absent zone sets no text.
        return {};
    }
    pugi::xml_node node = XmlUtil::child(parent, name);
    if (!node && create)
        node = parent.append_child(name.toStdString().c_str());
    return node;
}

pugi::xml_node find(pugi::xml_node root, const QString &path, bool create)
{
    pugi::xml_node node = root;
    // "zones/zone[1]/name" takes three steps, each starting from the element the last one found;
    // the first failure ends the walk.
    for (const QString &name : path.split(QLatin1Char('/'))) {
        node = step(node, name, create);
        if (!node)
            return {};
    }
    return node;
}

std::shared_ptr<pugi::xml_document> edited(const pugi::xml_document *doc, const QString &path,
                                           const QString &text)
{
    // The empty pointer makes the setters leave the model's record in place.
    if (!doc) {
        qWarning("no record to edit");
        return {};
    }
    auto copy = XmlUtil::clone(*doc);
    pugi::xml_node root = XmlUtil::rootElement(*copy);
    // Null and empty differ here: QString() removes the element, while "" keeps or creates it with
    // empty text.
    if (text.isNull()) {
        // Looked up without create, so that removing a missing element does not first build the
        // path to it.
        if (pugi::xml_node node = find(root, path, false))
            node.parent().remove_child(node);
    } else if (pugi::xml_node node = find(root, path, true)) {
        XmlUtil::setText(node, text);
    }
    return copy;
}

} // namespace

namespace DocumentEdit {

void setSystemText(const QString &path, const QString &text)
{
    const auto system = Model::systemData();
    if (const auto doc = edited(system ? system->xml() : nullptr, path, text))
        Model::setSystemData(std::make_shared<MySolvaneSystemData>(XmlUtil::toString(*doc)));
}

void setStatusText(const QString &path, const QString &text)
{
    const auto status = Model::systemStatusData();
    if (const auto doc = edited(status ? status->xml() : nullptr, path, text))
        Model::setSystemStatusData(std::make_shared<MySolvaneSystemStatusData>(XmlUtil::toString(*doc)));
}

void setSystemTexts(const QString &path, const QStringList &edits)
{
    // Each edit goes through setSystemText on its own, so three edits replace the model's record
    // three times, each starting from the result of the one before.
    for (const QString &edit : edits) {
        // Split at the first '=' only: "a=b=c" sets a to "b=c", and "a=" sets an empty text rather
        // than removing a.
        const qsizetype eq = edit.indexOf(QLatin1Char('='));
        if (eq < 0)
            setSystemText(path + QLatin1Char('/') + edit, QString());
        else
            setSystemText(path + QLatin1Char('/') + edit.left(eq), edit.mid(eq + 1));
    }
}

QMap<QString, QString> systemChildTexts(const QString &path)
{
    QMap<QString, QString> out;
    const auto system = Model::systemData();
    if (!system || !system->xml())
        return out;
    const pugi::xml_node node = find(XmlUtil::rootElement(*system->xml()), path, false);
    // When children share a local name, the last one's text stays in the map.
    for (const pugi::xml_node &child : XmlUtil::childElements(node))
        out.insert(XmlUtil::localName(child), XmlUtil::text(child));
    return out;
}

QMap<QString, QString> applied(QMap<QString, QString> texts, const QStringList &edits)
{
    // Reads the edits by the same rules as setSystemTexts, so the result can be compared with
    // systemChildTexts after the same edits.
    for (const QString &edit : edits) {
        const qsizetype eq = edit.indexOf(QLatin1Char('='));
        if (eq < 0)
            texts.remove(edit);
        else
            texts.insert(edit.left(eq), edit.mid(eq + 1));
    }
    return texts;
}

std::optional<QString> systemText(const QString &path)
{
    const auto system = Model::systemData();
    if (!system || !system->xml())
        return std::nullopt;
    const pugi::xml_node node = find(XmlUtil::rootElement(*system->xml()), path, false);
    if (!node)
        return std::nullopt;
    return XmlUtil::text(node);
}

QMap<QString, QString> humiditySnapshot()
{
    QMap<QString, QString> out;
    const auto system = Model::systemData();
    if (!system || !system->xml())
        return out;
    const pugi::xml_node config =
        XmlUtil::child(XmlUtil::rootElement(*system->xml()), QStringLiteral("config"));
    // A profile missing from the document still gets an entry, so its appearing or vanishing shows
    // up as a changed value under the same key.
    for (const QString &name : {QStringLiteral("humidityHome"), QStringLiteral("humidityAway"),
                                QStringLiteral("humidityVacation"), QStringLiteral("windowprotect")})
        out.insert(name, XmlUtil::toString(XmlUtil::child(config, name)));
    return out;
}

} // namespace DocumentEdit
