/*
 * Reads and edits a system's XML document in place: profile, zones, activities, schedules,
 * vacation, humidity, prices and utility events. Getters walk from the root to their element at
 * each call, so they see the latest edit. Plain setters end in write(), which adds missing
 * elements and calls changed(); the bindable ones also announce the old and new text. Copying
 * replaces whole elements, which makes node handles to the replaced ones unusable. Heat and cool
 * set points go through heatSide() and coolSide(), and several number readers of different
 * strictness serve the different elements.
 */
#include "data/MySolvaneSystemData.h"

#include "DateTimeOffset.h"
#include "Version.h"
#include "data/Model.h"
#include "data/UtilityEventTypes.h"
#include "utils/BooleanUtil.h"
#include "utils/VersionUtil.h"
#include "utils/XmlValueParsing.h"
#include "xml/XmlUtil.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Marks "no usable number" throughout. It equals nothing, itself included, so test with
// std::isnan.
const double NaN = std::numeric_limits<double>::quiet_NaN();
// Parent elements below config. The three humidity parents share child names such as "humid" and
// "rhtg", so a path needs both parts to be unambiguous.
const QString HOME = QStringLiteral("humidityHome");
const QString AWAY = QStringLiteral("humidityAway");
const QString VACATION = QStringLiteral("humidityVacation");
const QString UE = QStringLiteral("utilityEvent");

QString lit(const char *s)
{
    return QString::fromLatin1(s);
}

// Scans a decimal number (sign, digits, fraction, exponent) from position i; returns the end,
// or i when there is none.
qsizetype scanDecimal(const QString &s, qsizetype i)
{
    // Kept so that a lone sign or dot can be reported as "no number" by returning the place where
    // the scan began.
    const qsizetype start = i;
    const qsizetype n = s.size();
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    // isDigit() also accepts the digits of other scripts; the check against 128 limits the scan to
    // 0 to 9.
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == QLatin1Char('.')) {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) {
            ++j;
            ++fraction;
        }
        // A dot belongs to the number when there is a digit on at least one side: "5." and ".5"
        // are taken whole, "." is not.
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return start;
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            ++j;
        const qsizetype expStart = j;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128)
            ++j;
        // The exponent is taken only with digits of its own, so in "2e" or "2e+" the number ends
        // after the 2.
        if (j > expStart)
            i = j;
    }
    return i;
}

qsizetype skipSpace(const QString &s, qsizetype i = 0)
{
    while (i < s.size() && s[i].isSpace())
        ++i;
    return i;
}

// The whole text as a number: empty reads 0, anything else that is not a number NaN.
double wholeTextNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    const qsizetype end = scanDecimal(t, 0);
    // Anything left over after the number spoils the whole text: "72.5" reads 72.5, "72F" reads
    // NaN.
    if (end != t.size())
        return NaN;
    return t.toDouble();
}

// The longest leading decimal number; NaN when there is none.
double leadingDecimal(const QString &text)
{
    const qsizetype start = skipSpace(text);
    const qsizetype end = scanDecimal(text, start);
    if (end == start)
        return NaN;
    // Only the scanned part is converted, so "3.5 deg" reads 3.5.
    return text.mid(start, end - start).toDouble();
}

// Sign and leading digits as a whole number; NaN when there are none.
double leadingInteger(const QString &text)
{
    // Stops at the first character that is not a digit: "45%" reads 45 and "4.9" reads 4. The
    // result is a double so that NaN can stand for no digits.
    qsizetype i = skipSpace(text);
    const qsizetype start = i;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    const qsizetype digitsStart = i;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
        ++i;
    if (i == digitsStart)
        return NaN;
    return text.mid(start, i - start).toDouble();
}

// An integer result: fraction cut toward zero, NaN as 0.
int toInt(double v)
{
    if (std::isnan(v))
        return 0;
    v = std::trunc(v);
    // Values outside the range of int are pinned to its ends, because casting them would be
    // undefined.
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(v);
}

bool isOnExactly(const QString &text)
{
    // Strict on purpose of comparison: "On" and "true" both count as off here. The next two
    // readers accept more, so swapping one for another changes which documents switch a feature
    // on.
    return text == QLatin1String("on");
}

// "on" or "true", any letter case.
bool isOnOrTrue(const QString &text)
{
    return XmlValueParsing::getBoolean(text);
}

// "on", "yes" or "true", any letter case.
bool isOnYesOrTrue(const QString &text)
{
    return BooleanUtil::getBoolean(text);
}

QString onOff(bool flag)
{
    // The writing side of the flag readers; all three of them read the "on" text back as true.
    return flag ? MySolvaneSystemData::ON : MySolvaneSystemData::OFF;
}

pugi::xml_node child(const pugi::xml_node &parent, const QString &name)
{
    return XmlUtil::child(parent, name);
}

pugi::xml_node childById(const pugi::xml_node &parent, const QString &name, const QString &id)
{
    return XmlUtil::childWithAttribute(parent, name, QStringLiteral("id"), id);
}

pugi::xml_node descend(pugi::xml_node node, const QStringList &path)
{
    // Ends at the first missing step with a null node. An empty path gives back the starting node.
    for (const QString &step : path) {
        if (!node)
            break;
        node = child(node, step);
    }
    return node;
}

QString textAt(const pugi::xml_node &base, const QStringList &path)
{
    return XmlUtil::text(descend(base, path));
}

// The whole text of the element, children replaced by the text; attributes stay.
void replaceText(pugi::xml_node element, const QString &value)
{
    // first_child() is asked again after each removal until none is left, which also removes
    // nested elements and comments. An empty value leaves the element without a text node.
    while (pugi::xml_node c = element.first_child())
        element.remove_child(c);
    if (!value.isEmpty())
        element.append_child(pugi::node_pcdata).set_value(value.toStdString().c_str());
}

// Exact decimal text of an amount in cents: 6 -> "0.06", 9999 -> "99.99", 110 -> "1.1".
QString formatCents(qint64 cents)
{
    const bool negative = cents < 0;
    // Adding 1 before changing the sign avoids overflow for the smallest qint64, which has no
    // positive counterpart. For -110 the steps give 109, then 110.
    const quint64 magnitude = negative ? quint64(-(cents + 1)) + 1 : quint64(cents);
    QString text = QString::number(magnitude / 100);
    const quint64 rest = magnitude % 100;
    if (rest != 0) {
        // Padding to two digits keeps 6 cents as "06". Since the rest is not zero, at most one
        // trailing zero can occur, as in "10", which is shortened to "1".
        QString fraction = QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
        if (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        text += QLatin1Char('.') + fraction;
    }
    return negative ? QLatin1Char('-') + text : text;
}

// A price text as a whole number of cents, rounded from its decimal digits with halves away from
// zero: "0.285" is 29 cents as its text says, though the nearest double lies below 0.285, so equal
// texts always step alike. 0 when missing, empty, not a number, or beyond the whole cents a double
// holds exactly (there is no price to step there, and a stepper's +1 must not overflow).
qint64 centsOfText(const QString &text)
{
    // Just below 2 to the power of 53 (9007199254740992), up to which a double holds each whole
    // number.
    constexpr qint64 LIMIT = 9'000'000'000'000'000;
    const QString t = text.trimmed();
    // The whole text has to be a number, which lets the code below rely on its form.
    if (t.isEmpty() || scanDecimal(t, 0) != t.size())
        return 0;
    const auto digitAt = [&t](qsizetype i) { return i < t.size() && t[i].isDigit() && t[i].unicode() < 128; };
    qsizetype i = 0;
    const bool negative = t[0] == QLatin1Char('-');
    if (t[0] == QLatin1Char('+') || negative)
        ++i;
    QString digits;
    // Each digit after the dot lowers it by one. "12" keeps 2 and means 12 * 100 cents; "0.285"
    // ends at 2 - 3 = -1, so its last digit is a tenth of a cent.
    qint64 exponent = 2; // of the last digit, counted in cents
    while (digitAt(i))
        digits += t[i++];
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        for (++i; digitAt(i); ++i, --exponent)
            digits += t[i];
    }
    if (i < t.size()) { // the exponent, which scanDecimal found complete
        bool ok = false;
        const qint64 e = t.mid(i + 1).toLongLong(&ok);
        if (!ok) // far beyond any price, or far below a cent
            return 0;
        // The clamp keeps the sum far from overflow and still leaves huge and tiny exponents on
        // the correct side of the checks below.
        exponent += std::clamp<qint64>(e, -100000, 100000);
    }
    // Leading zeros would count towards the 16 digits allowed below, so they go first; a text of
    // zeros alone is 0 cents.
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits.isEmpty())
        return 0;
    qint64 cents = 0;
    if (exponent >= 0) {
        // At most 16 digits in the result keeps the multiplication within qint64, so the
        // comparison with LIMIT can follow it.
        if (digits.size() + exponent > 16)
            return 0;
        cents = digits.toLongLong();
        for (qint64 k = 0; k < exponent; ++k)
            cents *= 10;
    } else {
        // The number of digits that make up whole cents. For "0.285" the digits are "285" and the
        // exponent -1, so 2 are kept, giving 28. The max() holds the count at -1 or above for very
        // small amounts.
        const qsizetype kept = digits.size() + qsizetype(std::max<qint64>(exponent, -digits.size() - 1));
        if (kept > 16)
            return 0;
        cents = kept > 0 ? digits.left(kept).toLongLong() : 0;
        // The first dropped digit decides the rounding: the 5 of "0.285" lifts 28 to 29. With 0
        // kept, "0.005" becomes 1 cent; with -1 even the first digit is too small to matter and
        // "0.0009" is 0.
        if (kept >= 0 && digits.at(kept) >= QLatin1Char('5'))
            ++cents;
    }
    if (cents > LIMIT)
        return 0;
    // The sign is applied after rounding, which is what makes halves go away from zero: "-0.285"
    // gives -29.
    return negative ? -cents : cents;
}

// A heat and cool pair together with which side has to be written back. A side whose flag is false
// keeps its stored text exactly as it was.
struct SetPoints {
    double h;
    double c;
    bool hChanged = false;
    bool cChanged = false;
};

// Keeps heat and cool at least the dead band apart and inside the limits.
SetPoints heatSide(double h, double c, double t, int d, int min, int max)
{
    SetPoints r{h, c};
    if (t < min) {
        r.h = min;
        r.hChanged = true;
    } else if (t > c - d) {
        // The requested heat pushes cool upwards. With cool 74 and a dead band of 2, asking for 73
        // gives heat 73 and cool 75. If cool would pass the maximum, it stops there and heat gives
        // way: with a maximum of 90, asking for 89 gives heat 88 and cool 90.
        const double c2 = t + d;
        if (c2 > max) {
            r.c = max;
            r.h = max - d;
        } else {
            r.c = c2;
            r.h = t;
        }
        r.hChanged = r.cChanged = true;
    } else {
        r.h = t;
        r.hChanged = true;
    }
    return r;
}

// The mirror of heatSide(): a requested cool pushes heat downwards. With heat 70 and a dead band
// of 2, asking for 71 gives heat 69 and cool 71. If heat would drop below the minimum it stops
// there and cool gives way: with a minimum of 40, asking for 41 gives heat 40 and cool 42.
SetPoints coolSide(double h, double c, double t, int d, int min, int max)
{
    SetPoints r{h, c};
    if (t > max) {
        r.c = max;
        r.cChanged = true;
    } else if (t < h + d) {
        const double h2 = t - d;
        if (h2 < min) {
            r.h = min;
            r.c = min + d;
        } else {
            r.h = h2;
            r.c = t;
        }
        r.hChanged = r.cChanged = true;
    } else {
        r.c = t;
        r.cChanged = true;
    }
    return r;
}

} // namespace

MySolvaneSystemData::MySolvaneSystemData(const QString &text) : MySolvaneData(text) {}

MySolvaneSystemData::~MySolvaneSystemData() = default;

std::shared_ptr<MySolvaneSystemData> MySolvaneSystemData::copy() const
{
    // The document is cloned, so edits to one record do not reach the other. A record without a
    // document gives an empty one.
    auto record = std::make_shared<MySolvaneSystemData>();
    if (xml())
        record->setXml(XmlUtil::clone(*xml()));
    return record;
}

void MySolvaneSystemData::parseXML()
{
    // The base class parses first, so changed() is called over the new document and not the old
    // one.
    MySolvaneData::parseXML();
    // A new document is a change of the record.
    changed();
}

// Nothing to do here: the writing methods and parseXML() call changed() themselves.
void MySolvaneSystemData::xmlChangeHandler(const MySolvaneEvent &) {}

// ---- Navigation ----

pugi::xml_node MySolvaneSystemData::rootNode() const
{
    return root();
}

pugi::xml_node MySolvaneSystemData::configNode() const
{
    // Null when there is no config element. Nodes found below it stay valid while only texts are
    // written, but not once their element has been replaced by a copy.
    return child(rootNode(), lit("config"));
}

pugi::xml_node MySolvaneSystemData::profileNode() const
{
    return child(rootNode(), lit("profile"));
}

pugi::xml_node MySolvaneSystemData::zoneNode(int n) const
{
    // Zones are found by the text of their id attribute, not by position, so gaps and any order in
    // the document do no harm.
    return childById(child(configNode(), lit("zones")), lit("zone"), QString::number(n));
}

// The activity id is compared as given; sanitizeActivity() yields the lower-case form.
pugi::xml_node MySolvaneSystemData::activityNode(int n, const QString &a) const
{
    return childById(child(zoneNode(n), lit("activities")), lit("activity"), a);
}

pugi::xml_node MySolvaneSystemData::programNode(int n) const
{
    return child(zoneNode(n), lit("program"));
}

pugi::xml_node MySolvaneSystemData::dayNode(int n, const QString &day) const
{
    return childById(programNode(n), lit("day"), day);
}

pugi::xml_node MySolvaneSystemData::periodNode(int n, const QString &day, int p) const
{
    // A period number is meaningful only within its zone and day, so three ids are resolved on the
    // way down.
    return childById(dayNode(n, day), lit("period"), QString::number(p));
}

QString MySolvaneSystemData::configText(const QStringList &path) const
{
    return textAt(configNode(), path);
}

// ---- Writing ----

void MySolvaneSystemData::write(pugi::xml_node base, const QStringList &path, const QString &value)
{
    // A setter aimed at a zone, activity or period that is not in the document ends here, with no
    // element created and no change reported.
    if (!base)
        return;
    pugi::xml_node node = base;
    for (const QString &step : path) {
        pugi::xml_node next = child(node, step);
        // Missing steps are appended at the end of their parent. Only elements named in the path
        // are created; the base has to exist.
        if (!next)
            next = node.append_child(step.toStdString().c_str());
        node = next;
    }
    replaceText(node, value);
    // Called on each write, even when the text is the same as before.
    changed();
}

void MySolvaneSystemData::writeConfig(const QStringList &path, const QString &value)
{
    // Starting at the root rather than at configNode() means a missing config element is created
    // along the way.
    write(rootNode(), QStringList{lit("config")} + path, value);
}

void MySolvaneSystemData::writeConfigBindable(const QString &property, const QStringList &path,
                                              const QString &value)
{
    const QString old = configText(path);
    // An equal text causes neither a write nor a notification. A missing element reads as empty,
    // so setting empty text does not create it.
    if (old == value)
        return;
    // The write comes before the notification, so a listener that reads the property gets the new
    // value.
    writeConfig(path, value);
    notifyPropertyChange(property, old, value);
}

void MySolvaneSystemData::writeNumber(pugi::xml_node base, const QString &name, double value)
{
    write(base, {name}, XmlUtil::formatNumber(value));
}

void MySolvaneSystemData::replaceWithCopy(pugi::xml_node target, pugi::xml_node source)
{
    pugi::xml_node parent = target.parent();
    // Inserting next to the target before removing it keeps the element's place among its
    // siblings. The caller's target handle must not be used afterwards; the source stays where it
    // is.
    parent.insert_copy_after(source, target);
    parent.remove_child(target);
    changed();
}

// ---- Links and document ----

QString MySolvaneSystemData::getLink(const QString &name) const
{
    const QString needle = QStringLiteral("/rels/") + name;
    for (const pugi::xml_node &link : XmlUtil::children(rootNode(), lit("link"), XmlUtil::ATOM_NS)) {
        // This is a substring test, so "system" would also match a relation ending in
        // "/rels/system_config". The first matching link in document order wins.
        if (XmlUtil::attribute(link, lit("rel")).contains(needle))
            return XmlUtil::attribute(link, lit("href"));
    }
    return lit("");
}

QString MySolvaneSystemData::selfLink() const
{
    // Takes the first Atom link directly below the root without looking at its rel.
    return XmlUtil::attribute(XmlUtil::child(rootNode(), lit("link"), XmlUtil::ATOM_NS), lit("href"));
}

QString MySolvaneSystemData::configLink() const
{
    return XmlUtil::attribute(XmlUtil::child(configNode(), lit("link"), XmlUtil::ATOM_NS), lit("href"));
}

XmlElementView MySolvaneSystemData::config() const
{
    pugi::xml_node node = configNode();
    // A view onto the record's own document, not a copy, so later edits show through it.
    return node ? XmlElementView(xmlDocument(), node) : XmlElementView();
}

QDateTime MySolvaneSystemData::timestamp() const
{
    pugi::xml_node node = child(rootNode(), lit("timestamp"));
    if (!node)
        return {};
    const std::optional<DateTimeOffset> value = DateTimeOffset::parse(XmlUtil::text(node));
    // A missing element and a text that does not parse both give an invalid QDateTime.
    return value ? value->toDateTime() : QDateTime();
}

// ---- Profile and dealer ----

QString MySolvaneSystemData::name() const
{
    return textAt(profileNode(), {lit("name")});
}

void MySolvaneSystemData::setName(const QString &value)
{
    // Read before the write, since the notification needs both texts.
    const QString old = name();
    if (old == value)
        return;
    write(rootNode(), {lit("profile"), lit("name")}, value);
    notifyPropertyChange(lit("name"), old, value);
}

QString MySolvaneSystemData::brand() const
{
    pugi::xml_node node = child(profileNode(), lit("brand"));
    // Null both for a missing element and for a brand that is not one of the three known ones.
    return node ? sanitizeBrand(XmlUtil::text(node)) : QString();
}

QString MySolvaneSystemData::sanitizeBrand(const QString &text)
{
    // The result is the lowered text, so the Model constants have to be lower case for a match.
    QString lower = text.toLower();
    if (lower == Model::BRAND_HALVERN || lower == Model::BRAND_TOLMEK || lower == Model::BRAND_PEMRA)
        return lower;
    return QString();
}

Firmware MySolvaneSystemData::firmware() const
{
    return Firmware(textAt(profileNode(), {lit("firmware")}));
}

QString MySolvaneSystemData::iduType() const
{
    const QString t = textAt(profileNode(), {lit("idutype")});
    // Empty reads as the unknown type, so callers need not test for empty text. Other texts keep
    // their letter case, and comparisons such as isSmallPackagedProduct() lower them first.
    return t.isEmpty() ? IDU_TYPE_UNKNOWN : t;
}

QString MySolvaneSystemData::iduSource() const
{
    const QString t = textAt(profileNode(), {lit("idusource")});
    return t.isEmpty() ? IDU_SOURCE_NONE : t;
}

double MySolvaneSystemData::iduCapacity() const
{
    // NaN when there is no number, which getHeatSourceCount() relies on.
    return leadingInteger(textAt(profileNode(), {lit("iducapacity")}));
}

QString MySolvaneSystemData::oduType() const
{
    const QString t = textAt(profileNode(), {lit("odutype")});
    return t.isEmpty() ? ODU_TYPE_UNKNOWN : t;
}

bool MySolvaneSystemData::ewtSensorPresent() const
{
    return isOnExactly(textAt(profileNode(), {lit("ewtsensorpresent")}));
}

int MySolvaneSystemData::getHeatSourceCount() const
{
    int count = 0;
    const QString s = iduSource().toLower();
    const double capacity = iduCapacity();
    // An electric source counts only with a capacity above 0. A missing capacity is NaN, and NaN >
    // 0 is false, so it does not count.
    if (s == IDU_SOURCE_GAS || s == IDU_SOURCE_HYDRONIC || (s == IDU_SOURCE_ELECTRIC && capacity > 0))
        ++count;
    static const QStringList heatPumps = {ODU_TYPE_HP1STG,     ODU_TYPE_HP2STG, ODU_TYPE_VARCAPHP,
                                          ODU_TYPE_MULTISTGHP, ODU_TYPE_GEOHP,  ODU_TYPE_HP};
    // The outdoor unit adds one more if it is a heat pump, so the result lies between 0 and 2: a
    // gas furnace with a heat pump gives 2.
    if (heatPumps.contains(oduType().toLower()))
        ++count;
    return count;
}

bool MySolvaneSystemData::isSmallPackagedProduct() const
{
    // Compared in lower case, so the constants in the list must be lower case too.
    static const QStringList small = {IDU_TYPE_PACAC, IDU_TYPE_GASPAC, IDU_TYPE_PACHP, IDU_TYPE_GASPHP};
    return small.contains(iduType().toLower());
}

QString MySolvaneSystemData::dealerName() const
{
    return textAt(rootNode(), {lit("dealer"), lit("name")});
}

QString MySolvaneSystemData::dealerPhone() const
{
    return textAt(rootNode(), {lit("dealer"), lit("phone")});
}

QString MySolvaneSystemData::dealerURL() const
{
    return textAt(rootNode(), {lit("dealer"), lit("url")});
}

EquipmentModelData MySolvaneSystemData::getWallControlModelData() const
{
    const pugi::xml_node p = profileNode();
    // The wall control is reported as present without a check. The first four characters of its
    // firmware text are cut off; a text of four or fewer leaves nothing.
    return {true, textAt(p, {lit("model")}), textAt(p, {lit("serial")}), textAt(p, {lit("firmware")}).mid(4)};
}

EquipmentModelData MySolvaneSystemData::getIduModelData() const
{
    const pugi::xml_node p = profileNode();
    // Presence is derived from the type, so a profile without an idutype reports no indoor unit
    // even if model and serial are filled in.
    return {iduType() != IDU_TYPE_UNKNOWN, textAt(p, {lit("indoorModel")}), textAt(p, {lit("indoorSerial")}),
            textAt(p, {lit("iduversion")})};
}

EquipmentModelData MySolvaneSystemData::getOduModelData() const
{
    const pugi::xml_node p = profileNode();
    const QString type = oduType();
    // Both "none" and a missing type mean there is no outdoor unit to show.
    return {type != ODU_TYPE_NONE && type != ODU_TYPE_UNKNOWN, textAt(p, {lit("outdoorModel")}),
            textAt(p, {lit("outdoorSerial")}), textAt(p, {lit("oduversion")})};
}

std::optional<EquipmentModelData> MySolvaneSystemData::getZoneBoardModelData(int n) const
{
    const pugi::xml_node board =
        childById(child(profileNode(), lit("zoneboards")), lit("board"), QString::number(n));
    // No board element gives nullopt, while a board marked as not present still gives a record
    // with its flag false.
    if (!board)
        return std::nullopt;
    return EquipmentModelData{isOnOrTrue(textAt(board, {lit("present")})), textAt(board, {lit("model")}),
                              textAt(board, {lit("serial")}), textAt(board, {lit("version")})};
}

std::optional<EquipmentModelData> MySolvaneSystemData::getSamModelData() const
{
    const pugi::xml_node p = profileNode();
    const QString present = textAt(p, {lit("sampresent")});
    // An empty or missing flag means the profile says nothing about this module, which differs
    // from a flag that says it is absent.
    if (present.isEmpty())
        return std::nullopt;
    return EquipmentModelData{isOnOrTrue(present), textAt(p, {lit("sammodel")}),
                              textAt(p, {lit("samserial")}), textAt(p, {lit("samversion")})};
}

std::optional<EquipmentModelData> MySolvaneSystemData::getNimModelData() const
{
    // The same three outcomes as for the SAM: nullopt without a flag, otherwise a record whose
    // first field follows the flag.
    const pugi::xml_node p = profileNode();
    const QString present = textAt(p, {lit("nimpresent")});
    if (present.isEmpty())
        return std::nullopt;
    return EquipmentModelData{isOnOrTrue(present), textAt(p, {lit("nimmodel")}),
                              textAt(p, {lit("nimserial")}), textAt(p, {lit("nimversion")})};
}

// ---- Units, limits, mode and flags ----

QString MySolvaneSystemData::cfgem() const
{
    return configText({lit("cfgem")});
}

void MySolvaneSystemData::setCfgem(const QString &value)
{
    // Changes the unit text alone and converts no temperature. convertTemperatures() compares its
    // target with the present unit, so it has to run before this setter.
    writeConfig({lit("cfgem")}, value);
}

QString MySolvaneSystemData::units() const
{
    return cfgem();
}

int MySolvaneSystemData::tempMin() const
{
    // Only the exact Fahrenheit text selects the Fahrenheit limits; an empty or different text
    // gets the Celsius ones.
    return cfgem() == UNITS_F ? TEMP_MIN_F : TEMP_MIN_C;
}

int MySolvaneSystemData::tempMax() const
{
    return cfgem() == UNITS_F ? TEMP_MAX_F : TEMP_MAX_C;
}

int MySolvaneSystemData::deadband() const
{
    const double d = wholeTextNumber(configText({lit("cfgdead")}));
    if (std::isnan(d))
        return 0;
    // Held between 0 and 6 with the fraction cut off, so "2.5" gives 2 and "9" gives 6. Empty or
    // unreadable text means no dead band.
    return toInt(std::clamp(d, 0.0, 6.0));
}

QString MySolvaneSystemData::mode() const
{
    return configText({lit("mode")});
}

void MySolvaneSystemData::setMode(const QString &value)
{
    // Announced as a property change, unlike the unit setter above.
    writeConfigBindable(lit("mode"), {lit("mode")}, value);
}

QString MySolvaneSystemData::cfgtype() const
{
    return configText({lit("cfgtype")});
}

QString MySolvaneSystemData::autoEnabled() const
{
    return configText({lit("cfgauto")});
}

QString MySolvaneSystemData::cfgfan() const
{
    return configText({lit("cfgfan")});
}

bool MySolvaneSystemData::fanEnabled() const
{
    return isOnExactly(cfgfan());
}

bool MySolvaneSystemData::programmingEnabled() const
{
    return isOnExactly(configText({lit("cfgpgm")}));
}

bool MySolvaneSystemData::zoningEnabled() const
{
    if (!isOnExactly(configText({lit("cfgzoning")})))
        return false;
    // Below firmware 11.0.0 the zoning flag alone decides; from there on more than one zone must
    // also be enabled.
    if (VersionUtil::isZelLessThan(firmware(), Version(11, 0, 0)))
        return true;
    return isMultiZone();
}

bool MySolvaneSystemData::isMultiZone() const
{
    // Counts enabled zones, so a document listing several zones with one switched on is not
    // multi-zone.
    return enabledZones().size() > 1;
}

bool MySolvaneSystemData::cfghumid() const
{
    return isOnExactly(configText({lit("cfghumid")}));
}

bool MySolvaneSystemData::cfgvent() const
{
    return isOnExactly(configText({lit("cfgvent")}));
}

bool MySolvaneSystemData::cfguv() const
{
    return isOnExactly(configText({lit("cfguv")}));
}

// ---- Zones ----

QList<XmlElementView> MySolvaneSystemData::enabledZones() const
{
    QList<XmlElementView> out;
    for (const pugi::xml_node &zone : XmlUtil::children(child(configNode(), lit("zones")), lit("zone"))) {
        const std::vector<pugi::xml_node> enabled = XmlUtil::children(zone, lit("enabled"));
        // A zone counts when it has exactly one enabled element and its text is "on". One with
        // none or with several is left out.
        if (enabled.size() == 1 && isOnExactly(XmlUtil::text(enabled.front())))
            out.append(XmlElementView(xmlDocument(), zone));
    }
    return out;
}

QList<int> MySolvaneSystemData::enabledZoneIndexes() const
{
    QList<int> out;
    for (const XmlElementView &zone : enabledZones()) {
        const double id = leadingInteger(zone.attribute(lit("id")));
        // Zones whose id has no leading number are dropped, so this list can be shorter than
        // enabledZones() and the positions need not correspond.
        if (!std::isnan(id))
            out.append(toInt(id));
    }
    return out;
}

QString MySolvaneSystemData::getZoneName(int n) const
{
    return textAt(zoneNode(n), {lit("name")});
}

void MySolvaneSystemData::setZoneName(int n, const QString &text)
{
    write(zoneNode(n), {lit("name")}, text);
}

QString MySolvaneSystemData::getZoneHold(int n) const
{
    return textAt(zoneNode(n), {lit("hold")});
}

void MySolvaneSystemData::setZoneHold(int n, const QString &text)
{
    // The text is stored unchecked, whereas the hold time and hold activity below are filtered
    // first.
    write(zoneNode(n), {lit("hold")}, text);
}

QString MySolvaneSystemData::getZoneHoldTime(int n) const
{
    return textAt(zoneNode(n), {lit("otmr")});
}

void MySolvaneSystemData::setZoneHoldTime(int n, const QString &text)
{
    // A text that is not a time of day is stored as empty, so a bad value clears the hold time
    // instead of keeping the old one.
    write(zoneNode(n), {lit("otmr")}, sanitizeHoldTime(text));
}

QString MySolvaneSystemData::getZoneHoldActivity(int n) const
{
    return textAt(zoneNode(n), {lit("holdActivity")});
}

void MySolvaneSystemData::setZoneHoldActivity(int n, const QString &text)
{
    // An unknown activity clears the stored one, for the same reason.
    write(zoneNode(n), {lit("holdActivity")}, sanitizeActivity(text));
}

QString MySolvaneSystemData::getZoneSmartSetback(int n) const
{
    return textAt(zoneNode(n), {lit("setback")});
}

void MySolvaneSystemData::setZoneSmartSetback(int n, const QString &text)
{
    write(zoneNode(n), {lit("setback")}, text);
}

bool MySolvaneSystemData::getZoneOccupancyEnabled(int n) const
{
    // Accepts "yes" as well as "on" and "true"; the setter writes "on" or "off".
    return isOnYesOrTrue(textAt(zoneNode(n), {lit("occEnabled")}));
}

void MySolvaneSystemData::setZoneOccupancyEnabled(int n, bool flag)
{
    write(zoneNode(n), {lit("occEnabled")}, onOff(flag));
}

// ---- Activities ----

double MySolvaneSystemData::getZoneActivityHeatSetPoint(int n, const QString &a) const
{
    // An empty text gives 0 and an unreadable one NaN, so callers have to tell these from a real
    // temperature.
    return wholeTextNumber(textAt(activityNode(n, a), {lit("htsp")}));
}

double MySolvaneSystemData::getZoneActivityCoolSetPoint(int n, const QString &a) const
{
    return wholeTextNumber(textAt(activityNode(n, a), {lit("clsp")}));
}

void MySolvaneSystemData::setZoneActivityHeatSetPoint(int n, const QString &a, double t)
{
    const pugi::xml_node activity = activityNode(n, a);
    // NaN would fail each comparison in heatSide() and be written as if it were an accepted
    // temperature.
    if (!activity || std::isnan(t))
        return;
    // Both stored values are read before either is written, so the decision rests on the old pair.
    const SetPoints r =
        heatSide(wholeTextNumber(textAt(activity, {lit("htsp")})),
                 wholeTextNumber(textAt(activity, {lit("clsp")})), t, deadband(), tempMin(), tempMax());
    // Moving both sides takes two writes with a changed() call after each. In between, the pair
    // can be closer than the dead band: heat is already 73 while cool is still 74.
    if (r.hChanged)
        writeNumber(activity, lit("htsp"), r.h);
    if (r.cChanged)
        writeNumber(activity, lit("clsp"), r.c);
}

void MySolvaneSystemData::setZoneActivityCoolSetPoint(int n, const QString &a, double t)
{
    const pugi::xml_node activity = activityNode(n, a);
    if (!activity || std::isnan(t))
        return;
    // The same steps as for heat, except that here the requested cool temperature leads and heat
    // gives way.
    const SetPoints r =
        coolSide(wholeTextNumber(textAt(activity, {lit("htsp")})),
                 wholeTextNumber(textAt(activity, {lit("clsp")})), t, deadband(), tempMin(), tempMax());
    if (r.hChanged)
        writeNumber(activity, lit("htsp"), r.h);
    if (r.cChanged)
        writeNumber(activity, lit("clsp"), r.c);
}

std::pair<double, double> MySolvaneSystemData::applyDeadBandHeat(double h, double c, double t) const
{
    // Works out the pair without touching the document, by the same rules as the setters. The heat
    // value comes first in the result, here and in applyDeadBandCool().
    const SetPoints r = heatSide(h, c, t, deadband(), tempMin(), tempMax());
    return {r.h, r.c};
}

std::pair<double, double> MySolvaneSystemData::applyDeadBandCool(double h, double c, double t) const
{
    const SetPoints r = coolSide(h, c, t, deadband(), tempMin(), tempMax());
    return {r.h, r.c};
}

QString MySolvaneSystemData::getZoneActivityFan(int n, const QString &a) const
{
    const pugi::xml_node fan = child(activityNode(n, a), lit("fan"));
    // Null when the element is missing or its text is not a known fan mode.
    return fan ? sanitizeFanMode(XmlUtil::text(fan)) : QString();
}

void MySolvaneSystemData::setZoneActivityFan(int n, const QString &a, const QString &text)
{
    const QString fan = sanitizeFanMode(text);
    // An unknown mode leaves the stored one alone. "auto" is known and is written as FAN_MODE_OFF.
    if (fan.isNull())
        return;
    write(activityNode(n, a), {lit("fan")}, fan);
}

double MySolvaneSystemData::getZoneHeatSetPoint(int n) const
{
    // The set point belongs to the activity the zone is held in, so it changes with the hold
    // activity even if no temperature is edited.
    return getZoneActivityHeatSetPoint(n, getZoneHoldActivity(n));
}

double MySolvaneSystemData::getZoneCoolSetPoint(int n) const
{
    return getZoneActivityCoolSetPoint(n, getZoneHoldActivity(n));
}

void MySolvaneSystemData::copyZoneActivity(int n, const QString &sourceActivity,
                                           const QString &targetActivity)
{
    const pugi::xml_node source = activityNode(n, sourceActivity);
    const pugi::xml_node target = activityNode(n, targetActivity);
    if (!source || !target)
        return;
    pugi::xml_node parent = target.parent();
    // The copy is inserted before the target is removed, so it takes the target's place and the
    // source still exists while it is copied, even if both are the same element.
    pugi::xml_node copy = parent.insert_copy_after(source, target);
    parent.remove_child(target);
    pugi::xml_attribute id = copy.attribute("id");
    id.set_value(ACTIVITY_MANUAL.toStdString().c_str());
    changed();
}

void MySolvaneSystemData::copyZoneActivities(int sourceIndex, int targetIndex)
{
    const pugi::xml_node sourceZone = zoneNode(sourceIndex);
    pugi::xml_node targetZone = zoneNode(targetIndex);
    const pugi::xml_node activities = child(sourceZone, lit("activities"));
    if (!activities || !targetZone)
        return;
    // Copies first: the source and the target may be one zone.
    pugi::xml_document held;
    held.append_copy(activities);
    const pugi::xml_node setback = child(sourceZone, lit("setback"));
    // The setback travels with the activities. If the source zone has none, nothing is held for it
    // and the target keeps its own.
    if (setback)
        held.append_copy(setback);

    for (const pugi::xml_node &part : XmlUtil::childElements(held)) {
        // Matched by local name, so a namespace prefix on the element does not hinder the
        // replacement.
        pugi::xml_node existing = child(targetZone, XmlUtil::localName(part));
        if (existing)
            replaceWithCopy(existing, part);
        else
            targetZone.append_copy(part);
    }
    // replaceWithCopy() has already called changed() for replaced parts; this call covers the
    // appended ones.
    changed();
}

// ---- Whole house ----

QString MySolvaneSystemData::wholeHouseHoldActivity() const
{
    return configText({lit("wholeHouse"), lit("holdActivity")});
}

void MySolvaneSystemData::setWholeHouseHoldActivity(const QString &value)
{
    writeConfig({lit("wholeHouse"), lit("holdActivity")}, value);
}

bool MySolvaneSystemData::wholeHouseHold() const
{
    // Accepts "on" and "true" in any letter case, while a zone's hold is handed out as raw text.
    return isOnOrTrue(configText({lit("wholeHouse"), lit("hold")}));
}

void MySolvaneSystemData::setWholeHouseHold(bool value)
{
    writeConfig({lit("wholeHouse"), lit("hold")}, onOff(value));
}

QString MySolvaneSystemData::wholeHouseHoldTime() const
{
    return configText({lit("wholeHouse"), lit("otmr")});
}

void MySolvaneSystemData::setWholeHouseHoldTime(const QString &value)
{
    // Stored as given, without the time check that setZoneHoldTime() applies.
    writeConfig({lit("wholeHouse"), lit("otmr")}, value);
}

QString MySolvaneSystemData::sanitizeActivity(const QString &text)
{
    static const QStringList known = {ACTIVITY_HOME,  ACTIVITY_AWAY,     ACTIVITY_WAKE,
                                      ACTIVITY_SLEEP, ACTIVITY_VACATION, ACTIVITY_MANUAL};
    const QString lower = text.toLower();
    // Unknown names give empty text rather than null, ready to be written by a setter.
    return known.contains(lower) ? lower : lit("");
}

QString MySolvaneSystemData::sanitizeHoldTime(const QString &text)
{
    // Two digits are required on both sides and the whole text must match: "07:30" and "23:59"
    // pass, "7:30" and "24:00" give empty text. The pattern is compiled once and shared.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("([01][0-9]|2[0-3]):[0-5][0-9]")));
    return pattern.match(text).hasMatch() ? text : lit("");
}

QString MySolvaneSystemData::sanitizeFanMode(const QString &text)
{
    QString lower = text.toLower();
    // "auto" and "off" are one mode here, and both come back as FAN_MODE_OFF.
    if (lower == FAN_MODE_AUTO || lower == FAN_MODE_OFF)
        return FAN_MODE_OFF;
    if (lower == FAN_MODE_HIGH || lower == FAN_MODE_MED || lower == FAN_MODE_LOW)
        return lower;
    // Null rather than empty text tells setZoneActivityFan() to write nothing.
    return QString();
}

QString MySolvaneSystemData::getNextFanMode(const QString &text)
{
    const qsizetype i = FAN_MODES.indexOf(text);
    // The modulo leads from the last mode back to the first. The text must equal a list entry
    // exactly; any other starts the cycle at off.
    return i < 0 ? FAN_MODE_OFF : FAN_MODES[(i + 1) % FAN_MODES.size()];
}

QString MySolvaneSystemData::getPreviousFanMode(const QString &text)
{
    const qsizetype i = FAN_MODES.indexOf(text);
    // The size is added before subtracting 1 so that the first mode does not produce -1: in a list
    // of four, index 0 gives (0 + 4 - 1) % 4 = 3. An unknown text starts from high.
    return i < 0 ? FAN_MODE_HIGH : FAN_MODES[(i + FAN_MODES.size() - 1) % FAN_MODES.size()];
}

// ---- Schedules ----

XmlElementView MySolvaneSystemData::getZoneSchedule(int n) const
{
    const pugi::xml_node program = programNode(n);
    if (!program)
        return {};
    // The schedule is copied into a document of its own, so it stays as it was when the zone's
    // program is edited later.
    auto doc = std::make_shared<pugi::xml_document>();
    const pugi::xml_node copy = doc->append_copy(program);
    return XmlElementView(doc, copy);
}

XmlElementView MySolvaneSystemData::getZoneScheduleDayPeriod(int n, const QString &day, int p) const
{
    const pugi::xml_node period = periodNode(n, day, p);
    // Unlike getZoneSchedule() this looks into the live document, so changes to the period show
    // through it.
    return period ? XmlElementView(xmlDocument(), period) : XmlElementView();
}

void MySolvaneSystemData::setZoneScheduleDayPeriodTime(int n, const QString &day, int p, const QString &time)
{
    // The time is not checked. A zone, day or period that does not exist is ignored, since write()
    // creates nothing without a base.
    write(periodNode(n, day, p), {lit("time")}, time);
}

void MySolvaneSystemData::setZoneScheduleDayPeriodActivity(int n, const QString &day, int p,
                                                           const QString &activity)
{
    write(periodNode(n, day, p), {lit("activity")}, activity);
}

void MySolvaneSystemData::setZoneScheduleDayPeriodEnabled(int n, const QString &day, int p, bool enabled)
{
    // Stored as "on" or "off".
    write(periodNode(n, day, p), {lit("enabled")}, onOff(enabled));
}

void MySolvaneSystemData::copyZoneSchedule(int sourceIndex, int targetIndex)
{
    const pugi::xml_node source = programNode(sourceIndex);
    pugi::xml_node targetZone = zoneNode(targetIndex);
    if (!source || !targetZone)
        return;
    if (source.parent() == targetZone)
        return; // a zone onto itself
    pugi::xml_node target = child(targetZone, lit("program"));
    // An existing program is replaced in place; a zone without one gets the copy at its end.
    if (target)
        replaceWithCopy(target, source);
    else
        targetZone.append_copy(source);
    changed();
}

void MySolvaneSystemData::copyZoneScheduleDay(int n, const QString &sourceId, const QString &targetId)
{
    const pugi::xml_node source = dayNode(n, sourceId);
    const pugi::xml_node target = dayNode(n, targetId);
    if (!source || !target)
        return;
    // The parent is fetched while the target still exists, because the handle is of no use after
    // the removal.
    pugi::xml_node parent = target.parent();
    pugi::xml_node copy = parent.insert_copy_after(source, target);
    parent.remove_child(target);
    // The copy arrives with the source day's id. Without this line there would be two days with
    // the source id and none with the target id.
    copy.attribute("id").set_value(targetId.toStdString().c_str());
    changed();
}

// ---- Vacation ----

QString MySolvaneSystemData::vacat() const
{
    // The vacation fields are plain texts: nothing checks them when they are read or written, and
    // their setters send no property notification.
    return configText({lit("vacat")});
}

void MySolvaneSystemData::setVacat(const QString &value)
{
    writeConfig({lit("vacat")}, value);
}

QString MySolvaneSystemData::vacstart() const
{
    return configText({lit("vacstart")});
}

void MySolvaneSystemData::setVacstart(const QString &value)
{
    writeConfig({lit("vacstart")}, value);
}

QString MySolvaneSystemData::vacend() const
{
    return configText({lit("vacend")});
}

void MySolvaneSystemData::setVacend(const QString &value)
{
    writeConfig({lit("vacend")}, value);
}

QString MySolvaneSystemData::vacfan() const
{
    return configText({lit("vacfan")});
}

void MySolvaneSystemData::setVacfan(const QString &value)
{
    writeConfig({lit("vacfan")}, value);
}

double MySolvaneSystemData::vacmint() const
{
    // Empty reads as 0, so the dead band arithmetic in the vacation setters then starts from 0.
    return wholeTextNumber(configText({lit("vacmint")}));
}

double MySolvaneSystemData::vacmaxt() const
{
    return wholeTextNumber(configText({lit("vacmaxt")}));
}

void MySolvaneSystemData::setVacmint(double t)
{
    if (std::isnan(t))
        return;
    // The vacation pair obeys the same dead band and limits as an activity's set points, so
    // raising the minimum can also raise the maximum. Both are read here before the first write.
    const SetPoints r = heatSide(vacmint(), vacmaxt(), t, deadband(), tempMin(), tempMax());
    if (r.hChanged)
        writeConfig({lit("vacmint")}, XmlUtil::formatNumber(r.h));
    if (r.cChanged)
        writeConfig({lit("vacmaxt")}, XmlUtil::formatNumber(r.c));
}

void MySolvaneSystemData::setVacmaxt(double t)
{
    if (std::isnan(t))
        return;
    // Here the maximum leads, and the minimum is lowered if the two come too close.
    const SetPoints r = coolSide(vacmint(), vacmaxt(), t, deadband(), tempMin(), tempMax());
    if (r.hChanged)
        writeConfig({lit("vacmint")}, XmlUtil::formatNumber(r.h));
    if (r.cChanged)
        writeConfig({lit("vacmaxt")}, XmlUtil::formatNumber(r.c));
}

QList<XmlElementView> MySolvaneSystemData::vacationZones() const
{
    QList<XmlElementView> out;
    for (const pugi::xml_node &zone : XmlUtil::children(child(configNode(), lit("zones")), lit("zone"))) {
        // Looks at the hold activity only: a zone that is not enabled is listed too, and the text
        // has to match exactly.
        if (XmlUtil::childText(zone, lit("holdActivity")) == ACTIVITY_VACATION)
            out.append(XmlElementView(xmlDocument(), zone));
    }
    return out;
}

void MySolvaneSystemData::copyZoneVacationActivity(int n, const QString &a)
{
    const pugi::xml_node activity = activityNode(n, a);
    if (!activity)
        return;
    // The vacation values are copied as they stand, without another dead band check. The activity
    // handle survives the three writes because each replaces only the text of a child.
    writeNumber(activity, lit("htsp"), vacmint());
    writeNumber(activity, lit("clsp"), vacmaxt());
    write(activity, {lit("fan")}, vacfan());
}

// ---- Humidity and fresh air ----

#define MYSOLVANE_CONFIG_TEXT(getter, setter, ...)                                                           \
    QString MySolvaneSystemData::getter() const                                                              \
    {                                                                                                        \
        return configText({__VA_ARGS__});                                                                    \
    }                                                                                                        \
    void MySolvaneSystemData::setter(const QString &value)                                                   \
    {                                                                                                        \
        writeConfig({__VA_ARGS__}, value);                                                                   \
    }

// The property name announced to listeners is the getter's name turned into text, not the
// element's: filterReminder is announced for the element "filtrrmd". Renaming a getter therefore
// also renames its property.
#define MYSOLVANE_CONFIG_BINDABLE(getter, setter, ...)                                                       \
    QString MySolvaneSystemData::getter() const                                                              \
    {                                                                                                        \
        return configText({__VA_ARGS__});                                                                    \
    }                                                                                                        \
    void MySolvaneSystemData::setter(const QString &value)                                                   \
    {                                                                                                        \
        writeConfigBindable(lit(#getter), {__VA_ARGS__}, value);                                             \
    }

// Reads "on" or "true" in any letter case and writes "on" or "off". Writes are not announced as
// property changes.
#define MYSOLVANE_CONFIG_FLAG(getter, setter, ...)                                                           \
    bool MySolvaneSystemData::getter() const                                                                 \
    {                                                                                                        \
        return isOnOrTrue(configText({__VA_ARGS__}));                                                        \
    }                                                                                                        \
    void MySolvaneSystemData::setter(bool value)                                                             \
    {                                                                                                        \
        writeConfig({__VA_ARGS__}, onOff(value));                                                            \
    }

// The macro chosen for each line decides whether a write is announced. The arguments after the
// setter are the element path below config.
MYSOLVANE_CONFIG_BINDABLE(humidifyHomeMode, setHumidifyHomeMode, HOME, lit("humid"))
MYSOLVANE_CONFIG_TEXT(humidifyAwayMode, setHumidifyAwayMode, AWAY, lit("humid"))
void MySolvaneSystemData::setHumidifyVacationMode(const QString &value)
{
    // This element gets a setter alone, while the macros define a getter and a setter together.
    writeConfig({VACATION, lit("humid")}, value);
}
// The home and away targets are announced on change; the vacation ones are plain texts.
MYSOLVANE_CONFIG_BINDABLE(humidifyHomeSetPoint, setHumidifyHomeSetPoint, HOME, lit("rhtg"))
MYSOLVANE_CONFIG_BINDABLE(humidifyAwaySetPoint, setHumidifyAwaySetPoint, AWAY, lit("rhtg"))
MYSOLVANE_CONFIG_TEXT(humidifyVacationSetPoint, setHumidifyVacationSetPoint, VACATION, lit("rhtg"))
MYSOLVANE_CONFIG_FLAG(humidifyHomeHumidifier, setHumidifyHomeHumidifier, HOME, lit("humidifier"))
MYSOLVANE_CONFIG_FLAG(humidifyAwayHumidifier, setHumidifyAwayHumidifier, AWAY, lit("humidifier"))
MYSOLVANE_CONFIG_FLAG(humidifyVacationHumidifier, setHumidifyVacationHumidifier, VACATION, lit("humidifier"))
MYSOLVANE_CONFIG_BINDABLE(dehumidifyHomeSetPoint, setDehumidifyHomeSetPoint, HOME, lit("rclg"))
MYSOLVANE_CONFIG_BINDABLE(dehumidifyAwaySetPoint, setDehumidifyAwaySetPoint, AWAY, lit("rclg"))
MYSOLVANE_CONFIG_TEXT(dehumidifyVacationSetPoint, setDehumidifyVacationSetPoint, VACATION, lit("rclg"))
MYSOLVANE_CONFIG_BINDABLE(dehumidifyOvercoolHome, setDehumidifyOvercoolHome, HOME, lit("rclgovercool"))
MYSOLVANE_CONFIG_BINDABLE(dehumidifyOvercoolAway, setDehumidifyOvercoolAway, AWAY, lit("rclgovercool"))
MYSOLVANE_CONFIG_TEXT(dehumidifyOvercoolVacation, setDehumidifyOvercoolVacation, VACATION,
                      lit("rclgovercool"))
MYSOLVANE_CONFIG_TEXT(humidifyVentilatorHome, setHumidifyVentilatorHome, HOME, lit("venthtg"))
MYSOLVANE_CONFIG_TEXT(humidifyVentilatorAway, setHumidifyVentilatorAway, AWAY, lit("venthtg"))
MYSOLVANE_CONFIG_TEXT(humidifyVentilatorVacation, setHumidifyVentilatorVacation, VACATION, lit("venthtg"))
MYSOLVANE_CONFIG_TEXT(humidifyVentilatorSpeedHome, setHumidifyVentilatorSpeedHome, HOME, lit("ventspdhtg"))
MYSOLVANE_CONFIG_TEXT(humidifyVentilatorSpeedAway, setHumidifyVentilatorSpeedAway, AWAY, lit("ventspdhtg"))
MYSOLVANE_CONFIG_TEXT(humidifyVentilatorSpeedVacation, setHumidifyVentilatorSpeedVacation, VACATION,
                      lit("ventspdhtg"))
MYSOLVANE_CONFIG_TEXT(dehumidifyVentilatorHome, setDehumidifyVentilatorHome, HOME, lit("ventclg"))
MYSOLVANE_CONFIG_TEXT(dehumidifyVentilatorAway, setDehumidifyVentilatorAway, AWAY, lit("ventclg"))
MYSOLVANE_CONFIG_TEXT(dehumidifyVentilatorVacation, setDehumidifyVentilatorVacation, VACATION, lit("ventclg"))
MYSOLVANE_CONFIG_TEXT(dehumidifyVentilatorSpeedHome, setDehumidifyVentilatorSpeedHome, HOME,
                      lit("ventspdclg"))
MYSOLVANE_CONFIG_TEXT(dehumidifyVentilatorSpeedAway, setDehumidifyVentilatorSpeedAway, AWAY,
                      lit("ventspdclg"))
MYSOLVANE_CONFIG_TEXT(dehumidifyVentilatorSpeedVacation, setDehumidifyVentilatorSpeedVacation, VACATION,
                      lit("ventspdclg"))

// ---- Window protection ----

MYSOLVANE_CONFIG_FLAG(windowProtectEnabled, setWindowProtectEnabled, lit("windowprotect"), lit("enabled"))
MYSOLVANE_CONFIG_FLAG(windowProtectVentilator, setWindowProtectVentilator, lit("windowprotect"),
                      lit("ventprotect"))

int MySolvaneSystemData::windowProtectHumidificationTarget() const
{
    // Missing or unreadable text gives 0, and a fraction is cut: "35.5" reads 35.
    return toInt(leadingInteger(configText({lit("windowprotect"), lit("rhtg")})));
}

void MySolvaneSystemData::setWindowProtectHumidificationTarget(int value)
{
    writeConfig({lit("windowprotect"), lit("rhtg")}, QString::number(value));
}

// ---- Display, reminders, energy, heat source, weather ----

MYSOLVANE_CONFIG_TEXT(sound, setSound, lit("sound"))
MYSOLVANE_CONFIG_TEXT(screensaver, setScreensaver, lit("screensaver"))
MYSOLVANE_CONFIG_TEXT(blight, setBlight, lit("blight"))
MYSOLVANE_CONFIG_BINDABLE(filterReminder, setFilterReminder, lit("filtrrmd"))
MYSOLVANE_CONFIG_BINDABLE(uvReminder, setUvReminder, lit("uvrmd"))
MYSOLVANE_CONFIG_BINDABLE(humidifierReminder, setHumidifierReminder, lit("humrmd"))
MYSOLVANE_CONFIG_BINDABLE(ventilatorReminder, setVentilatorReminder, lit("ventrmd"))
MYSOLVANE_CONFIG_TEXT(fueltype, setFueltype, lit("fueltype"))
MYSOLVANE_CONFIG_TEXT(gasunit, setGasunit, lit("gasunit"))
MYSOLVANE_CONFIG_TEXT(weatherPostalCode, setWeatherPostalCode, lit("weatherPostalCode"))

int MySolvaneSystemData::getBacklight(const QString &a) const
{
    const pugi::xml_node wholeHouse = child(configNode(), lit("wholeHouse"));
    const pugi::xml_node level =
        child(childById(child(wholeHouse, lit("activities")), lit("activity"), a), lit("blight"));
    QString text = XmlUtil::text(level);
    // An activity without a level of its own falls back to the shared one directly below config.
    // With neither, the result is 0.
    if (!level || text.isEmpty())
        text = configText({lit("blight")});
    return toInt(leadingInteger(text));
}

void MySolvaneSystemData::setBacklight(const QString &a, int level)
{
    pugi::xml_node config = configNode();
    // The block below appends elements by hand and does not go through write(), so the parent has
    // to be known to exist.
    if (!config)
        return;
    pugi::xml_node wholeHouse = child(config, lit("wholeHouse"));
    if (!wholeHouse) {
        wholeHouse = config.append_child("wholeHouse");
        changed();
    }
    // Only a wholeHouse element without any child elements is filled in; one with content is left
    // as it is.
    if (XmlUtil::childElements(wholeHouse).empty()) {
        // Older wall controls keep one level; start every activity from it.
        const std::string shared = configText({lit("blight")}).toStdString();
        wholeHouse.append_child("holdActivity");
        wholeHouse.append_child("hold");
        wholeHouse.append_child("otmr");
        pugi::xml_node activities = wholeHouse.append_child("activities");
        // Each of the five activities starts at the shared level, so setting one of them leaves
        // the others at the brightness they had before. Without a shared level their elements stay
        // empty, and getBacklight() keeps falling back.
        for (const char *id : {"wake", "away", "home", "sleep", "manual"}) {
            pugi::xml_node activity = activities.append_child("activity");
            activity.append_attribute("id").set_value(id);
            pugi::xml_node blight = activity.append_child("blight");
            if (!shared.empty())
                blight.append_child(pugi::node_pcdata).set_value(shared.c_str());
        }
        changed();
    }
    // The new level overwrites the starting value of its activity. An id with no activity element
    // is ignored.
    write(childById(child(wholeHouse, lit("activities")), lit("activity"), a), {lit("blight")},
          QString::number(level));
}

double MySolvaneSystemData::erate() const
{
    // The text must be a number as a whole; an empty price reads 0.
    return wholeTextNumber(configText({lit("erate")}));
}

void MySolvaneSystemData::setErate(double value)
{
    writePrice(lit("erate"), value);
}

double MySolvaneSystemData::grate() const
{
    return wholeTextNumber(configText({lit("grate")}));
}

void MySolvaneSystemData::setGrate(double value)
{
    writePrice(lit("grate"), value);
}

void MySolvaneSystemData::writePrice(const QString &name, double value)
{
    const pugi::xml_node current = child(configNode(), name);
    // The price as it stands (say "0.120") is kept when the value is the one it reads as.
    if (current && wholeTextNumber(XmlUtil::text(current)) == value)
        return;
    writeConfig({name}, XmlUtil::formatNumber(value));
}

qint64 MySolvaneSystemData::erateCents() const
{
    // Taken from the stored text and not from erate(), so the rounding does not suffer from the
    // double nearest to the price.
    return centsOfText(configText({lit("erate")}));
}

void MySolvaneSystemData::setErateCents(qint64 cents)
{
    writePriceCents(lit("erate"), cents);
}

qint64 MySolvaneSystemData::grateCents() const
{
    return centsOfText(configText({lit("grate")}));
}

void MySolvaneSystemData::setGrateCents(qint64 cents)
{
    writePriceCents(lit("grate"), cents);
}

void MySolvaneSystemData::writePriceCents(const QString &name, qint64 cents)
{
    const pugi::xml_node current = child(configNode(), name);
    // Not stepped away from what is stored: the stored text stays as it is.
    if (current && centsOfText(XmlUtil::text(current)) == cents)
        return;
    writeConfig({name}, formatCents(cents));
}

QString MySolvaneSystemData::heatSource() const
{
    const QString t = configText({lit("heatsource")});
    // A missing choice reads as the system's own, so callers do not meet empty text.
    return t.isEmpty() ? HEAT_SOURCE_SYSTEM : t;
}

void MySolvaneSystemData::setHeatSource(const QString &value)
{
    writeConfig({lit("heatsource")}, value);
}

// ---- Utility events ----

bool MySolvaneSystemData::utilityEventEnabled() const
{
    return isOnOrTrue(configText({UE, lit("enabled")}));
}

void MySolvaneSystemData::setUtilityEventEnabled(bool value)
{
    // Written as "true" or "false", unlike the other flags; the getter understands both spellings.
    writeConfig({UE, lit("enabled")}, value ? lit("true") : lit("false"));
}

MYSOLVANE_CONFIG_TEXT(utilityEventPriceResp, setUtilityEventPriceResp, UE, lit("priceResp"))
MYSOLVANE_CONFIG_TEXT(utilityEventDemandResp, setUtilityEventDemandResp, UE, lit("demandResp"))
MYSOLVANE_CONFIG_FLAG(utilityEventRestoreDefaults, setUtilityEventRestoreDefaults, UE, lit("restoreDefaults"))

int MySolvaneSystemData::utilityEventPriceLimit() const
{
    // Gives 0 for a missing limit, whereas the numbers defined below give NaN.
    return toInt(leadingInteger(configText({UE, lit("priceLimit")})));
}

void MySolvaneSystemData::setUtilityEventPriceLimit(int value)
{
    writeConfig({UE, lit("priceLimit")}, QString::number(value));
}

// Missing or unreadable text reads NaN, which getUtilityEventTemperatures() passes on as "no set
// point". The element name arrives as a plain literal because the macro wraps it in lit().
#define MYSOLVANE_UE_NUMBER(getter, setter, element)                                                         \
    double MySolvaneSystemData::getter() const                                                               \
    {                                                                                                        \
        return leadingDecimal(configText({UE, lit(element)}));                                               \
    }                                                                                                        \
    void MySolvaneSystemData::setter(double value)                                                           \
    {                                                                                                        \
        writeConfig({UE, lit(element)}, XmlUtil::formatNumber(value));                                       \
    }

// Each event type has an offset and a pair of absolute temperatures; the two limits at the end are
// shared by both types.
MYSOLVANE_UE_NUMBER(utilityEventPriceOffset, setUtilityEventPriceOffset, "priceOffset")
MYSOLVANE_UE_NUMBER(utilityEventDemandOffset, setUtilityEventDemandOffset, "demandOffset")
MYSOLVANE_UE_NUMBER(utilityEventPriceHtAbs, setUtilityEventPriceHtAbs, "priceHtAbs")
MYSOLVANE_UE_NUMBER(utilityEventPriceClAbs, setUtilityEventPriceClAbs, "priceClAbs")
MYSOLVANE_UE_NUMBER(utilityEventDemandHtAbs, setUtilityEventDemandHtAbs, "demandHtAbs")
MYSOLVANE_UE_NUMBER(utilityEventDemandClAbs, setUtilityEventDemandClAbs, "demandClAbs")
MYSOLVANE_UE_NUMBER(utilityEventMinLimit, setUtilityEventMinLimit, "minLimit")
MYSOLVANE_UE_NUMBER(utilityEventMaxLimit, setUtilityEventMaxLimit, "maxLimit")

#undef MYSOLVANE_UE_NUMBER
#undef MYSOLVANE_CONFIG_TEXT
#undef MYSOLVANE_CONFIG_BINDABLE
#undef MYSOLVANE_CONFIG_FLAG

std::optional<UtilityEventTemperatures>
MySolvaneSystemData::getUtilityEventTemperatures(const QString &type, double h, double c) const
{
    // Without the utilityEvent element, or with a type other than price and demand, there is no
    // answer at all. That differs from an answer whose set points are NaN.
    if (!child(configNode(), UE))
        return std::nullopt;
    QString r;
    double o, x, y;
    if (type == UtilityEventTypes::UTILITY_TYPE_PRICE) {
        r = utilityEventPriceResp();
        o = utilityEventPriceOffset();
        x = utilityEventPriceHtAbs();
        y = utilityEventPriceClAbs();
    } else if (type == UtilityEventTypes::UTILITY_TYPE_DEMAND) {
        r = utilityEventDemandResp();
        o = utilityEventDemandOffset();
        x = utilityEventDemandHtAbs();
        y = utilityEventDemandClAbs();
    } else {
        return std::nullopt;
    }
    UtilityEventTemperatures result;
    if (r == UE_OFFSET) {
        const double minLimit = utilityEventMinLimit();
        const double maxLimit = utilityEventMaxLimit();
        // The offset relaxes both sides: heating starts later and cooling starts later. With heat
        // 70, cool 74, offset 4 and limits 68 and 80, heat is max(68, 66) = 68 and cool is min(80,
        // 78) = 78.
        const double heat = h - o;
        const double cool = c + o;
        // NaN is tested explicitly because std::max and std::min would otherwise return whichever
        // operand their comparison happens to favour.
        result.heatSetPoint = (std::isnan(minLimit) || std::isnan(heat)) ? NaN : std::max(minLimit, heat);
        result.coolSetPoint = (std::isnan(maxLimit) || std::isnan(cool)) ? NaN : std::min(maxLimit, cool);
    } else {
        // Any response other than the offset uses the absolute temperatures, but never one that
        // asks for more than now: with heat at 70 an absolute 65 is used, while 72 leaves 70. A
        // NaN absolute fails the comparison and is returned as NaN.
        result.heatSetPoint = x > h ? h : x;
        result.coolSetPoint = y < c ? c : y;
    }
    return result;
}

// ---- Unit conversion ----

void MySolvaneSystemData::convertValue(const QStringList &path, double (*read)(const QString &),
                                       double (*conv)(double), bool floor)
{
    // The node is looked up as well as its text so that a missing element is not created by the
    // write at the end.
    const pugi::xml_node node = descend(configNode(), path);
    const QString text = XmlUtil::text(node);
    // Missing and empty stay so; unreadable or outside the tables stays as it is.
    if (!node || text.trimmed().isEmpty())
        return;
    // The caller supplies the reader, so a text is judged by the same rule as in its getter.
    const double value = read(text);
    if (std::isnan(value))
        return;
    double converted = conv(value);
    if (std::isnan(converted))
        return;
    // Rounding down happens after the conversion, on the value in the new unit.
    if (floor)
        converted = std::floor(converted);
    write(configNode(), path, XmlUtil::formatNumber(converted));
}

void MySolvaneSystemData::convertOffset(const QString &name, const QList<int> &table, int cap)
{
    const pugi::xml_node node = descend(configNode(), {UE, name});
    const QString text = XmlUtil::text(node);
    if (!node || text.trimmed().isEmpty())
        return;
    const double offset = leadingDecimal(text);
    // The offset serves as a table index, so one with a fraction has no entry and stays
    // unconverted.
    if (std::isnan(offset) || offset != std::trunc(offset))
        return;
    // Offsets beyond the table use its last entry and negative ones its first: going to Celsius,
    // 12 becomes index 9 and gives 5, and -1 gives 0.
    const double index = std::clamp(offset, 0.0, double(table.size() - 1));
    const int converted = std::clamp(table[qsizetype(index)], 0, cap);
    write(configNode(), {UE, name}, QString::number(converted));
}

void MySolvaneSystemData::convertTemperatures(const QString &units)
{
    // Converts stored numbers but leaves the unit text itself alone, so call it once and then
    // setCfgem(). A second call before the unit is changed would pass this check and convert the
    // numbers again.
    if (cfgem() == units || !configNode())
        return;
    // Any target other than the Celsius text is handled as Fahrenheit.
    const bool toCelsius = units == UNITS_C;
    double (*conv)(double) = toCelsius ? &Model::convertFToC : &Model::convertCToF;
    // The index is the offset in the old unit and the entry the offset in the new one: 4 degrees
    // Fahrenheit become 2 Celsius, and 2 Celsius become 4 Fahrenheit. Offsets are differences, so
    // the conversion for temperatures, with its shift of 32, would not suit them.
    static const QList<int> toCelsiusOffsets = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5};
    static const QList<int> toFahrenheitOffsets = {0, 2, 4, 5, 7, 9};
    const QList<int> &offsets = toCelsius ? toCelsiusOffsets : toFahrenheitOffsets;
    // Equal to the last entry of the table in use, so it does not cut any entry of the present
    // tables.
    const int cap = toCelsius ? 5 : 9;

    // Vacation temperatures keep the converted value as it is, while the utility event
    // temperatures below are rounded down.
    convertValue({lit("vacmint")}, &wholeTextNumber, conv, false);
    convertValue({lit("vacmaxt")}, &wholeTextNumber, conv, false);

    convertValue({UE, lit("priceHtAbs")}, &leadingDecimal, conv, true);
    convertValue({UE, lit("priceClAbs")}, &leadingDecimal, conv, true);
    convertOffset(lit("priceOffset"), offsets, cap);
    convertValue({UE, lit("demandHtAbs")}, &leadingDecimal, conv, true);
    convertValue({UE, lit("demandClAbs")}, &leadingDecimal, conv, true);
    convertOffset(lit("demandOffset"), offsets, cap);
    convertValue({UE, lit("minLimit")}, &leadingDecimal, conv, true);
    convertValue({UE, lit("maxLimit")}, &leadingDecimal, conv, true);

    // Covers each zone in the document, enabled or not, so that no zone is left in the old unit
    // when it is switched on later.
    for (const pugi::xml_node &zone : XmlUtil::children(child(configNode(), lit("zones")), lit("zone"))) {
        for (const pugi::xml_node &activity :
             XmlUtil::children(child(zone, lit("activities")), lit("activity"))) {
            for (const QString &name : {lit("htsp"), lit("clsp")}) {
                // convertValue() follows a path of names and could not tell several activities
                // apart, so its steps are repeated here on the activity at hand.
                const pugi::xml_node node = child(activity, name);
                const QString text = XmlUtil::text(node);
                if (!node || text.trimmed().isEmpty())
                    continue;
                const double value = wholeTextNumber(text);
                // An unreadable text skips the conversion and, like a value the conversion does
                // not cover, stays as it is.
                const double converted = std::isnan(value) ? NaN : conv(value);
                if (!std::isnan(converted))
                    writeNumber(activity, name, converted);
            }
        }
    }
}
