/*
 * Checks the rules that turn configured modes, unit texts and airflow into the function line and
 * the rows of the equipment status screen. The table-driven slots call the static rules of
 * EquipmentStatusMapping with one combination of texts per row, while the later slots run a whole
 * refresh, either from the global Model through currentContent() or from parsed records through
 * content(). Expected results are written as short codes such as "hp:lowStage", which the helpers
 * resolve through the text catalogue, so most checks depend on keys and not on wording. The Model
 * is shared between slots and is therefore reset before each of them and once at the end.
 */
#include "viewModels/EquipmentStatusMapping.h"

#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneIduStatusData.h"
#include "data/MySolvaneOduStatusData.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "text/Texts.h"

#include <QtTest>

// The equipment status rules as one table per rule, then one refresh over the demo documents
// and small fixtures.
namespace {

using ESM = EquipmentStatusMapping;
using Row = ESM::Row;

// Looks a key up in the text catalogue and fills its placeholders from params. The QtTest check
// macros leave a function with a bare return, so a helper that returns a value cannot use them;
// qFatal ends the whole run instead.
QString content(const QString &key, const QStringList &params = {})
{
    const QString text = Texts::content(key, params);
    // A key without English text would make every comparison below pass on empty texts.
    if (text.isEmpty())
        qFatal("no English text for %s", qPrintable(key));
    return text;
}

// Takes the last part of the key, so "heatHum" looks up equipmentStatus.function.heatHum. A
// misspelt name in a table stops the run in content() and cannot pass as an empty text.
QString functionText(const QString &name)
{
    return content(QStringLiteral("equipmentStatus.function.") + name);
}

// "name" is the key's last part; "pct<n>" is the percentage text of n; "" is no status.
QString statusText(const QString &name)
{
    // Must come before any lookup: "no status" is a valid expectation, while content() treats an
    // empty text as fatal.
    if (name.isEmpty())
        return QString();
    // "pct45" becomes the percentage format with "45" as its one parameter. The prefix is tested
    // before the plain lookup, so a status key that itself began with "pct" could not be reached
    // through this helper.
    if (name.startsWith(QLatin1String("pct")))
        return content(QStringLiteral("equipmentStatus.srcStatus.percentageFormat"), {name.mid(3)});
    return content(QStringLiteral("equipmentStatus.srcStatus.") + name);
}

// "source:status" as a row of the equipment table; "-" is the blank row.
Row sourceRow(const QString &expected)
{
    // The blank row has no colon, so it must be handled before the split; otherwise parts.at(1)
    // below would read past the end of a one-element list.
    if (expected == QLatin1String("-"))
        return ESM::buildBlankMenuItem();
    // "hp:off" gives "hp" for the source label and "off" for the status text. The source codes are
    // the last parts of the srcLabel keys, not the names of the Source enumerators.
    const QStringList parts = expected.split(QLatin1Char(':'));
    // A row that names a source is expected to be enabled; no code exists for a greyed row with a
    // label.
    return Row{content(QStringLiteral("equipmentStatus.srcLabel.") + parts.at(0)), true,
               statusText(parts.at(1))};
}

// Turns a row into one string so that a failed QCOMPARE prints both rows in readable form. A
// missing right text prints as "(none)" and an empty one as nothing, which keeps the two cases
// apart in the comparison.
QString describe(const Row &row)
{
    // All three texts go into a single arg() call, which substitutes them in one pass. With
    // chained calls, a percent sign followed by a digit inside an inserted label could be taken
    // for the next placeholder.
    return QStringLiteral("[%1|%2|%3]")
        .arg(row.leftLabel, row.enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"),
             row.rightLabel ? *row.rightLabel : QStringLiteral("(none)"));
}

// Builds a system record from the demo document, optionally with one piece of its text exchanged,
// so a test can vary a single setting and keep the rest realistic. Each occurrence of the text is
// replaced, so pass a whole element, not just its value.
std::shared_ptr<MySolvaneSystemData> systemWith(const QString &from, const QString &to)
{
    QString text = Fixtures::demo(QStringLiteral("system.xml"));
    // An empty "from" asks for the demo document unchanged. It must not reach replace(), which
    // would insert "to" around every character.
    if (!from.isEmpty()) {
        // If the demo document changes and no longer holds the text, the replacement would do
        // nothing and the test would run on the wrong setting, so the run stops here.
        if (!text.contains(from))
            qFatal("demo system has no %s", qPrintable(from));
        text.replace(from, to);
    }
    return std::make_shared<MySolvaneSystemData>(text);
}

} // namespace

// QtTest runs the private slots in the order of their declaration and pairs a slot with the one of
// the same name plus "_data", calling it once for each row that slot adds. Renaming one of a pair
// without the other breaks the link.
class tst_EquipmentStatusMapping : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test slot and, for table-driven ones, before every row, so the demo
    // documents loaded by demoRefresh() cannot leak into a later slot.
    void init() { TestSupport::resetModel(); }
    // init() covers the start of each slot only; this clears what the last slot may have left in
    // the Model.
    void cleanupTestCase() { TestSupport::resetModel(); }

    // The first two columns select the generic mode, and the other three refine it into a label.
    // Column names and types must match the QFETCH lines in function(); plain string literals are
    // stored as QString by QtTest.
    void function_data()
    {
        QTest::addColumn<QString>("configMode");
        QTest::addColumn<QString>("statusMode");
        QTest::addColumn<bool>("humidifier");
        QTest::addColumn<QString>("oduType");
        QTest::addColumn<QString>("oduStatus");
        QTest::addColumn<QString>("function");
        // The configured "off" wins over a status of "heat" and a running humidifier, so the label
        // is "off" and not "heatHum".
        QTest::newRow("config off beats heating") << "off"
                                                  << "heat" << true << "hp2stgnoncomm"
                                                  << "on"
                                                  << "off";
        // Fan only is decided by the configuration alone as well: neither the cooling status, the
        // humidifier nor the dehumidifying air conditioner changes it.
        QTest::newRow("fan only whatever the status") << "fanonly"
                                                      << "cool" << true << "ac1stgnoncomm"
                                                      << "dehumidify"
                                                      << "fanOnly";
        // With no heating or cooling going on, the humidifier flag alone decides between
        // "humidify" here and "off" in the next row. The outdoor texts are empty because they play
        // no part.
        QTest::newRow("auto, idle, humidifying") << "auto"
                                                 << "off" << true << ""
                                                 << ""
                                                 << "humidify";
        QTest::newRow("auto, idle") << "auto"
                                    << "off" << false << ""
                                    << ""
                                    << "off";
        // A status word that no rule knows is not taken for heating, even though the heat pump
        // reports "on"; the label falls back to "off".
        QTest::newRow("unknown status mode") << "auto"
                                             << "warming" << false << "hp1stgnoncomm"
                                             << "on"
                                             << "off";
        // While cooling, an air conditioner that reports "dehumidify" changes the label to
        // "coolDehum". The next row has the same unit at "stage 2" and stays at plain "cool".
        QTest::newRow("cool, ac dehumidifying") << "cool"
                                                << "cool" << false << "ac2stgnoncomm"
                                                << "dehumidify"
                                                << "coolDehum";
        QTest::newRow("cool, ac stage") << "cool"
                                        << "cool" << false << "ac2stgnoncomm"
                                        << "stage 2"
                                        << "cool";
        // The variable-speed air conditioner follows the same dehumidifying rule as the staged
        // ones, although its type text does not start with "ac".
        QTest::newRow("cool, variable ac dehumidifying") << "cool"
                                                         << "cool" << false << "velmarac"
                                                         << "dehumidify"
                                                         << "coolDehum";
        // The outdoor status counts for air conditioners but not for this heat pump: the same
        // "dehumidify" leaves the label at "cool".
        QTest::newRow("cool, heat pump dehumidifying") << "cool"
                                                       << "cool" << false << "hp2stgnoncomm"
                                                       << "dehumidify"
                                                       << "cool";
        // A geothermal unit counts as an outdoor unit that can cool. The configured "auto" also
        // shows that the status mode, not the configuration, supplies the cooling.
        QTest::newRow("cool, geothermal") << "auto"
                                          << "cool" << false << "geohp"
                                          << "on"
                                          << "cool";
        // Cooling needs an outdoor unit. With the type "none" the label is "off", and the outdoor
        // status is not consulted, although it says "dehumidify".
        QTest::newRow("cool, no outdoor unit") << "cool"
                                               << "cool" << false << "none"
                                               << "dehumidify"
                                               << "off";
        // An empty type is treated like "none". A refresh without an outdoor record relies on
        // this, as missingRecords() checks.
        QTest::newRow("cool, outdoor unit unknown") << "cool"
                                                    << "cool" << false << ""
                                                    << ""
                                                    << "off";
        // The humidifier takes precedence over the outdoor type: "none" alone would give "off",
        // but with the humidifier running the label is "coolHum".
        QTest::newRow("cool, humidifying") << "cool"
                                           << "cool" << true << "none"
                                           << ""
                                           << "coolHum";
        // Heating, unlike cooling, does not depend on the outdoor type, since an indoor unit can
        // supply it; the empty type still gives "heat".
        QTest::newRow("heat") << "heat"
                              << "heat" << false << ""
                              << ""
                              << "heat";
        // The combined source "hpgas" counts as heating, and the humidifier flag then turns "heat"
        // into "heatHum".
        QTest::newRow("heat pump and gas, humidifying") << "auto"
                                                        << "hpgas" << true << ""
                                                        << ""
                                                        << "heatHum";
        // The remaining status words that count as heating. Each word serves both as the row name
        // and as the status mode, so a failure names the word that was not recognised.
        for (const char *heating : {"hpheat", "elecheat", "gasheat", "hydronic", "hpelectheat", "hphydronic"})
            QTest::newRow(heating) << "heat" << heating << false << ""
                                   << ""
                                   << "heat";
        QTest::newRow("dehumidify") << "cool"
                                    << "dehumidify" << false << "ac1stgnoncomm"
                                    << ""
                                    << "dehumidify";
        // Dehumidifying has no combined label with the humidifier: when the flag is set,
        // "humidify" replaces "dehumidify" altogether.
        QTest::newRow("dehumidify, humidifier running") << "cool"
                                                        << "dehumidify" << true << ""
                                                        << ""
                                                        << "humidify";
    }
    // Chains the two rules as the label needs them: getGenericMode() reduces configured and
    // reported mode to one value, and getCurrentModeLabel() refines it with the humidifier and the
    // outdoor unit. A wrong mode shows up here as a wrong label; genericModes() helps to tell
    // which step failed.
    void function()
    {
        QFETCH(QString, configMode);
        QFETCH(QString, statusMode);
        QFETCH(bool, humidifier);
        QFETCH(QString, oduType);
        QFETCH(QString, oduStatus);
        QFETCH(QString, function);
        const ESM::GenericMode mode = ESM::getGenericMode(configMode, statusMode);
        QCOMPARE(ESM::getCurrentModeLabel(mode, humidifier, oduType, oduStatus), functionText(function));
    }

    // Checks the first of the two steps alone. The configuration decides only for "off" and
    // "fanonly"; in the other cases here the reported status does.
    void genericModes()
    {
        QCOMPARE(ESM::getGenericMode(QStringLiteral("off"), QStringLiteral("heat")), ESM::GENERIC_MODE_OFF);
        QCOMPARE(ESM::getGenericMode(QStringLiteral("fanonly"), QStringLiteral("cool")),
                 ESM::GENERIC_MODE_FANONLY);
        QCOMPARE(ESM::getGenericMode(QStringLiteral("auto"), QStringLiteral("hphydronic")),
                 ESM::GENERIC_MODE_HEATING);
        // The system is configured to heat but reports cooling, and the report wins.
        QCOMPARE(ESM::getGenericMode(QStringLiteral("heat"), QStringLiteral("cool")),
                 ESM::GENERIC_MODE_COOLING);
        QCOMPARE(ESM::getGenericMode(QStringLiteral("cool"), QStringLiteral("dehumidify")),
                 ESM::GENERIC_MODE_DEHUMIDIFYING);
        // A status document without a mode gives a null text, which must land on the default mode
        // and not on the configured "cool".
        QCOMPARE(ESM::getGenericMode(QStringLiteral("cool"), QString()), ESM::GENERIC_MODE_DEFAULT);
        // Pins the numeric value, so inserting or reordering enumerators ahead of this one fails
        // here.
        QCOMPARE(int(ESM::GENERIC_MODE_OFF), 5);
    }

    // Rows 1 and 2 of the equipment table from the lower-cased unit texts.
    void sourceRows_data()
    {
        // The first five columns are passed to equipmentRows() as they stand, so they must already
        // be in lower case. The last two hold codes for sourceRow(), with "-" for a blank row.
        QTest::addColumn<QString>("iduType");
        QTest::addColumn<QString>("iduStatus");
        QTest::addColumn<QString>("oduType");
        QTest::addColumn<QString>("oduStatus");
        QTest::addColumn<QString>("oduMode");
        QTest::addColumn<QString>("row1");
        QTest::addColumn<QString>("row2");
        // Heat pump with a furnace: the outdoor status in row 1, the furnace in row 2.
        QTest::newRow("hp + furnace, heating") << "furnace2stg"
                                               << "high"
                                               << "hp2stgnoncomm"
                                               << "stage 2"
                                               << "heating"
                                               << "hp:highStage"
                                               << "gasHeat:high";
        // In mode "off" both units stay visible: the heat pump in row 1 and the furnace in row 2,
        // each with its own "off".
        QTest::newRow("hp + furnace, off") << "furnace1stg"
                                           << "off"
                                           << "hp1stgnoncomm"
                                           << "off"
                                           << "off"
                                           << "hp:off"
                                           << "gasHeat:off";
        // A furnace takes no part in cooling, so row 2 is blank here, although the same furnace
        // status "off" was shown in the row above.
        QTest::newRow("hp + furnace, cooling") << "furnace1stg"
                                               << "off"
                                               << "hp1stgnoncomm"
                                               << "on"
                                               << "cooling"
                                               << "hp:on"
                                               << "-";
        // Air conditioner with a furnace.
        QTest::newRow("ac + furnace, heating") << "furnace3stg"
                                               << "med"
                                               << "ac1stgnoncomm"
                                               << "off"
                                               << "heating"
                                               << "gasHeat:med"
                                               << "-";
        // With the mode "off" the air conditioner takes row 1 and the furnace moves to row 2. In
        // heating, just above, the furnace stands in row 1 because the air conditioner cannot
        // heat.
        QTest::newRow("ac + furnace, off") << "furnace3stg"
                                           << "low"
                                           << "ac1stgnoncomm"
                                           << "off"
                                           << "off"
                                           << "ac:off"
                                           << "gasHeat:low";
        // On a staged unit "stage 1" reads as the low stage and "stage 2" as the high stage; the
        // numbered texts belong to the multi-stage units further down.
        QTest::newRow("ac + furnace, cooling") << "furnace3stg"
                                               << "off"
                                               << "ac1stgnoncomm"
                                               << "stage 1"
                                               << "cooling"
                                               << "ac:lowStage"
                                               << "-";
        // A staged air conditioner shows "dehumidify" simply as "on", whereas the multi-stage
        // "ostrelac" below has a text of its own for it.
        QTest::newRow("ac dehumidifying reads on") << "furnace1stg"
                                                   << "off"
                                                   << "ac2stgquib"
                                                   << "dehumidify"
                                                   << "cooling"
                                                   << "ac:on"
                                                   << "-";
        // An air conditioner has no defrost status, so the rule returns an empty text. The row
        // then becomes blank as a whole and does not show a label without a status.
        QTest::newRow("ac defrost is no status") << "furnace1stg"
                                                 << "off"
                                                 << "ac2stgdunmor"
                                                 << "defrost"
                                                 << "cooling"
                                                 << "-"
                                                 << "-";
        // Outdoor unit unknown: both rows show the furnace.
        QTest::newRow("unknown outdoor + furnace, heating") << "furnace2stg"
                                                            << "low"
                                                            << "unknown"
                                                            << "on"
                                                            << "heating"
                                                            << "gasHeat:low"
                                                            << "gasHeat:low";
        // In cooling the furnace is no candidate, and an unknown outdoor type supplies no label,
        // so the reported "on" is ignored and both rows are blank.
        QTest::newRow("unknown outdoor, cooling") << "furnace2stg"
                                                  << "low"
                                                  << "unknown"
                                                  << "on"
                                                  << "cooling"
                                                  << "-"
                                                  << "-";
        // No outdoor unit.
        QTest::newRow("no outdoor + furnace, off") << "furnace1stg"
                                                   << "on"
                                                   << "none"
                                                   << ""
                                                   << "off"
                                                   << "gasHeat:on"
                                                   << "-";
        // Nothing can cool without an outdoor unit. The furnace still reports "on", yet it is not
        // shown, because the mode decides which sources qualify before their status is read.
        QTest::newRow("no outdoor + furnace, cooling") << "furnace1stg"
                                                       << "on"
                                                       << "none"
                                                       << ""
                                                       << "cooling"
                                                       << "-"
                                                       << "-";
        // Same result as for "off": without an outdoor unit the furnace is shown once, in row 1,
        // and not repeated in row 2 as it is for the type "unknown".
        QTest::newRow("no outdoor + furnace, heating") << "furnace1stg"
                                                       << "on"
                                                       << "none"
                                                       << ""
                                                       << "heating"
                                                       << "gasHeat:on"
                                                       << "-";
        // With neither a heater nor an outdoor unit there is no source to name, whatever the mode,
        // including an empty one. The indoor "high" and the outdoor "on" must not bring up a row.
        for (const char *mode : {"heating", "cooling", "off", ""}) {
            // The name is built in a temporary that dies with the statement, which is fine because
            // QtTest keeps its own copy of row names.
            QTest::newRow(
                qPrintable(QStringLiteral("no outdoor + heaterless fan coil, ") + QLatin1String(mode)))
                << "fancoilnoheater"
                << "high"
                << "none"
                << "on" << mode << "-"
                << "-";
        }
        // The indoor type selects the kind of heat: this fan coil is labelled hydronic and the
        // next one electric, while both use the same low, medium and high status words as a
        // furnace.
        QTest::newRow("no outdoor + hydronic, off") << "fancoilhydronic"
                                                    << "med"
                                                    << "none"
                                                    << ""
                                                    << "off"
                                                    << "hydronic:med"
                                                    << "-";
        QTest::newRow("no outdoor + electric, off") << "fancoilelectric"
                                                    << "low"
                                                    << "none"
                                                    << ""
                                                    << "off"
                                                    << "elecHeat:low"
                                                    << "-";
        // Fan coils behind outdoor units.
        QTest::newRow("ac + heaterless fan coil, heating") << "fancoilnoheater"
                                                           << "low"
                                                           << "ac1stgdunmor"
                                                           << "off"
                                                           << "heating"
                                                           << "elecHeat:low"
                                                           << "-";
        // The heat pump fills row 1, and the fan coil adds nothing in row 2. Behind the air
        // conditioner just above, the same fan coil appears in row 1 as electric heat, so the
        // outdoor type takes part in choosing the indoor label.
        QTest::newRow("hp + heaterless fan coil, heating") << "fancoilnoheater"
                                                           << "low"
                                                           << "hp1stgdunmor"
                                                           << "stage 1"
                                                           << "heating"
                                                           << "hp:lowStage"
                                                           << "-";
        // Defrost is a valid status for a heat pump, in contrast to the air conditioner above, and
        // it is shown even while the outdoor mode is "off".
        QTest::newRow("hp + hydronic, off") << "fancoilhydronic"
                                            << "high"
                                            << "hp2stgdunmor"
                                            << "defrost"
                                            << "off"
                                            << "hp:defrost"
                                            << "hydronic:high";
        // A staged heat pump shows "dehumidify" as dehumidifying, where a staged air conditioner
        // shows "on".
        QTest::newRow("hp + electric, heating") << "fancoilelectric"
                                                << "on"
                                                << "hp2stgquib"
                                                << "dehumidify"
                                                << "heating"
                                                << "hp:dehumidifying"
                                                << "elecHeat:on";
        // The geothermal unit uses the label and the status words of a staged heat pump, so "stage
        // 2" becomes the high stage.
        QTest::newRow("geothermal heat pump") << "furnace1stg"
                                              << "off"
                                              << "geohp"
                                              << "stage 2"
                                              << "heating"
                                              << "hp:highStage"
                                              << "gasHeat:off";
        // An indoor type that no rule knows blanks row 2 only; the heat pump in row 1 does not
        // depend on it.
        QTest::newRow("unknown indoor unit") << "unknown"
                                             << "on"
                                             << "hp1stgnoncomm"
                                             << "on"
                                             << "heating"
                                             << "hp:on"
                                             << "-";
        // The mode must be one of the known words before a source is chosen. "defrosting" is none
        // of them, so both rows are blank although both units report "on".
        QTest::newRow("outdoor mode unknown") << "furnace1stg"
                                              << "on"
                                              << "hp1stgnoncomm"
                                              << "on"
                                              << "defrosting"
                                              << "-"
                                              << "-";
        // Multi-stage units: the stage numbers.
        QTest::newRow("ostrelhp stage 1") << "furnace1stg"
                                          << "off"
                                          << "ostrelhp"
                                          << "stage 1"
                                          << "heating"
                                          << "hp:stage1"
                                          << "gasHeat:off";
        // Multi-stage units keep the number, so "stage 5" maps to "stage5". The furnace is absent
        // because the mode is cooling.
        QTest::newRow("ostrelhp stage 5") << "furnace1stg"
                                          << "off"
                                          << "ostrelhp"
                                          << "stage 5"
                                          << "cooling"
                                          << "hp:stage5"
                                          << "-";
        // The multi-stage air conditioner shares the numbered stage texts but carries the plain
        // air conditioner label.
        QTest::newRow("ostrelac stage 3") << "furnace1stg"
                                          << "off"
                                          << "ostrelac"
                                          << "stage 3"
                                          << "cooling"
                                          << "ac:stage3"
                                          << "-";
        // Compare the staged air conditioner above, where the same word reads "on".
        QTest::newRow("ostrelac dehumidifying") << "furnace1stg"
                                                << "off"
                                                << "ostrelac"
                                                << "dehumidify"
                                                << "cooling"
                                                << "ac:dehumidifying"
                                                << "-";
        // Multi-stage units report a stage number when running, and a bare "on" is not among their
        // words, so the row goes blank.
        QTest::newRow("ostrelac on is no status") << "furnace1stg"
                                                  << "off"
                                                  << "ostrelac"
                                                  << "on"
                                                  << "cooling"
                                                  << "-"
                                                  << "-";
        // The counterpart of the multi-stage rows: a two-stage heat pump knows "stage 1" and
        // "stage 2", and a third stage gives no status.
        QTest::newRow("staged hp stage 3 is no status") << "furnace1stg"
                                                        << "off"
                                                        << "hp2stgnoncomm"
                                                        << "stage 3"
                                                        << "cooling"
                                                        << "-"
                                                        << "-";
        // Variable-speed units: "off" before the number, so "0" gives nothing.
        QTest::newRow("velmarac 0") << "furnace1stg"
                                    << "off"
                                    << "velmarac"
                                    << "0"
                                    << "cooling"
                                    << "-"
                                    << "-";
        // The word "off" is matched as text. It cannot be left to the number reading, which finds
        // no digits in it.
        QTest::newRow("velmarac off") << "furnace1stg"
                                      << "off"
                                      << "velmarac"
                                      << "off"
                                      << "cooling"
                                      << "acVar:off"
                                      << "-";
        // The number is read up to the first character that is not a digit, so "45%" gives 45, and
        // the percentage format then supplies the unit of the shown text.
        QTest::newRow("velmarac 45%") << "furnace1stg"
                                      << "off"
                                      << "velmarac"
                                      << "45%"
                                      << "cooling"
                                      << "acVar:pct45"
                                      << "-";
        // 100 is the highest accepted percentage. The mode is "off" here, so the furnace also
        // appears in row 2, as it does with a staged air conditioner.
        QTest::newRow("velmarac 100") << "furnace1stg"
                                      << "off"
                                      << "velmarac"
                                      << "100"
                                      << "off"
                                      << "acVar:pct100"
                                      << "gasHeat:off";
        // One above the limit: the value is dropped, not clamped to 100, and the row goes blank.
        QTest::newRow("velmarac 101") << "furnace1stg"
                                      << "off"
                                      << "velmarac"
                                      << "101"
                                      << "cooling"
                                      << "-"
                                      << "-";
        // The variable-speed air conditioner has no status for this word, so row 1 is blank, while
        // function() shows that the same pair of texts still gives "coolDehum" in the function
        // line.
        QTest::newRow("velmarac dehumidify") << "furnace1stg"
                                             << "off"
                                             << "velmarac"
                                             << "dehumidify"
                                             << "cooling"
                                             << "-"
                                             << "-";
        // The variable-speed heat pump does know the word and shows "on". The two variable-speed
        // kinds therefore need separate status rules, even though they read percentages alike.
        QTest::newRow("velmarhp dehumidify") << "furnace1stg"
                                             << "off"
                                             << "velmarhp"
                                             << "dehumidify"
                                             << "cooling"
                                             << "hpVar:on"
                                             << "-";
        // Like the staged heat pumps, the variable-speed one accepts "defrost", and its label
        // stays the variable-speed one.
        QTest::newRow("velmarhp defrost") << "fancoilelectric"
                                          << "high"
                                          << "velmarhp"
                                          << "defrost"
                                          << "heating"
                                          << "hpVar:defrost"
                                          << "elecHeat:high";
        // Leading white space is skipped and the fraction is cut off, not rounded: " 45.9" shows
        // as 45 percent, not 46.
        QTest::newRow("velmarhp 45.9") << "furnace1stg"
                                       << "off"
                                       << "velmarhp"
                                       << " 45.9"
                                       << "heating"
                                       << "hpVar:pct45"
                                       << "gasHeat:off";
        // A plain "on" carries no percentage and is not one of the accepted words, even though
        // "dehumidify" is displayed as "on" for this very unit.
        QTest::newRow("velmarhp on is no status") << "furnace1stg"
                                                  << "off"
                                                  << "velmarhp"
                                                  << "on"
                                                  << "cooling"
                                                  << "-"
                                                  << "-";
        // The modulating furnace reads its status as a number.
        QTest::newRow("modulating 0") << "furnacemodulating"
                                      << "0"
                                      << "none"
                                      << ""
                                      << "off"
                                      << "gasHeat:off"
                                      << "-";
        // A value from 1 to 100 is shown as a percentage. Zero, in the row above, reads "off",
        // unlike the variable-speed outdoor units, where "0" gives no status at all.
        QTest::newRow("modulating 55") << "furnacemodulating"
                                       << "55"
                                       << "ac1stgnoncomm"
                                       << "off"
                                       << "heating"
                                       << "gasHeat:pct55"
                                       << "-";
        // An explicit plus sign is accepted by the number reading and does not appear in the
        // result: "+1" shows as 1 percent, the smallest value that is not "off".
        QTest::newRow("modulating +1") << "furnacemodulating"
                                       << "+1"
                                       << "ac1stgnoncomm"
                                       << "off"
                                       << "heating"
                                       << "gasHeat:pct1"
                                       << "-";
        // The ways to have no status: 101 is above the range, "-5" is a number but below zero, and
        // the others hold no number. "on" would be valid for a staged furnace but not for the
        // modulating one.
        for (const char *status : {"101", "on", "na", "-5", ""}) {
            // The air conditioner reports "off", yet it does not step in for the furnace: in
            // heating it is no candidate for row 1, so both rows stay blank.
            QTest::newRow(qPrintable(QStringLiteral("modulating ") + QLatin1String(status)))
                << "furnacemodulating" << status << "ac1stgnoncomm"
                << "off"
                << "heating"
                << "-"
                << "-";
        }
        // A furnace whose status no rule knows: row 1 falls back to the outdoor status.
        QTest::newRow("furnace na, hp shows outdoor status") << "furnace1stg"
                                                             << "na"
                                                             << "hp1stgnoncomm"
                                                             << "on"
                                                             << "off"
                                                             << "hp:on"
                                                             << "-";
        // With no usable status on either side the fallback has nothing to offer. A heat pump
        // reporting "invalid" gives a blank row and not a label with an unknown state.
        QTest::newRow("unit statuses na") << "furnace1stg"
                                          << "na"
                                          << "hp1stgnoncomm"
                                          << "invalid"
                                          << "heating"
                                          << "-"
                                          << "-";
    }
    // Runs equipmentRows() on one combination and compares the two source rows; the third row, the
    // fan, is left to fanRow().
    void sourceRows()
    {
        QFETCH(QString, iduType);
        QFETCH(QString, iduStatus);
        QFETCH(QString, oduType);
        QFETCH(QString, oduStatus);
        QFETCH(QString, oduMode);
        QFETCH(QString, row1);
        QFETCH(QString, row2);
        // The airflow is fixed at 0 because it affects just the fan row.
        const QList<Row> rows = ESM::equipmentRows(iduType, iduStatus, oduType, oduStatus, oduMode, 0);
        // Blank rows are kept as placeholders, so the size stays at 3 even when nothing is shown.
        // The check comes first because a shorter list would make the at() calls below fail hard
        // instead of reporting a mismatch.
        QCOMPARE(rows.size(), 3);
        // Both sides go through describe(), so a mismatch prints as text, for example
        // "[...|enabled|(none)]" against a row with a status.
        QCOMPARE(describe(rows.at(0)), describe(sourceRow(row1)));
        QCOMPARE(describe(rows.at(1)), describe(sourceRow(row2)));
    }

    // The label of a source and its status rule agree on the kind even where their texts would
    // read alike; a status rule never answers for another kind's units.
    void statusRulesTakeTheKind()
    {
        using S = ESM::Source;
        // The kind matches the unit, so "30" is read as a percentage.
        QCOMPARE(ESM::getEquipmentOduStatus(S::VariableSpeedHeatPump, QStringLiteral("velmarhp"),
                                            QStringLiteral("30")),
                 statusText(QStringLiteral("pct30")));
        // Same unit and same status, but asked as a staged heat pump: the result must be empty,
        // because otherwise a row could pair one kind's label with another kind's status.
        QVERIFY(ESM::getEquipmentOduStatus(S::HeatPump, QStringLiteral("velmarhp"), QStringLiteral("30"))
                    .isEmpty());
        // "stage 1" is valid for this unit as a heat pump. Asked as an air conditioner it must
        // give nothing, even though both kinds know the word.
        QVERIFY(ESM::getEquipmentOduStatus(S::AirConditioner, QStringLiteral("ostrelhp"),
                                           QStringLiteral("stage 1"))
                    .isEmpty());
        // The indoor rule keeps kinds apart in the same way: an electric fan coil has no hydronic
        // status, although both kinds accept "on".
        QVERIFY(ESM::getEquipmentIduStatus(S::HydronicHeat, QStringLiteral("fancoilelectric"),
                                           QStringLiteral("on"))
                    .isEmpty());
        // An outdoor kind is never answered from an indoor status, which guards against mixing up
        // the two rules for a row.
        QVERIFY(ESM::getEquipmentIduStatus(S::HeatPump, QStringLiteral("furnace1stg"), QStringLiteral("on"))
                    .isEmpty());
        // The absence of a source has no label, so callers can test for an empty text.
        QVERIFY(ESM::sourceLabel(S::None).isEmpty());
        // In heating, the variable-speed heat pump outranks the furnace for row 1, and its label
        // differs from that of the staged heat pumps.
        QCOMPARE(ESM::getEquipmentSource1Label(QStringLiteral("furnace1stg"), QStringLiteral("velmarhp"),
                                               QStringLiteral("heating")),
                 content(QStringLiteral("equipmentStatus.srcLabel.hpVar")));
        // With an air conditioner in heating the furnace belongs in row 1, so the second label
        // must be empty or the furnace would be listed twice.
        QVERIFY(ESM::getEquipmentSource2Label(QStringLiteral("furnace1stg"), QStringLiteral("velmarac"),
                                              QStringLiteral("heating"))
                    .isEmpty());
    }

    // Fixes how unit texts are read as numbers, which the percentage statuses above build on:
    // optional white space, an optional sign, then digits, with whatever follows ignored.
    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number"); // -1000: no number
        QTest::newRow("percent sign") << "45%" << 45;
        QTest::newRow("fraction") << "45.9" << 45;
        QTest::newRow("white space and sign") << "  +7" << 7;
        // A negative number is still a number. Range limits belong to the status rules, which is
        // why "-5" is rejected there and not here.
        QTest::newRow("negative") << "-3" << -3;
        QTest::newRow("no digits") << "na" << -1000;
        // A sign must be followed by a digit; otherwise the text counts as no number and not as
        // zero.
        QTest::newRow("sign alone") << "-" << -1000;
        QTest::newRow("empty") << "" << -1000;
        // Reading stops at the point before a digit has been seen, so this is no number, whereas
        // "45.9" already has 45 by then.
        QTest::newRow("fraction alone") << ".5" << -1000;
    }
    void wholeNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        // value_or() folds the empty result into -1000, a value that no row uses as a real number,
        // so one int column covers both outcomes and "no number" cannot be confused with 0.
        QCOMPARE(ESM::readWholeNumber(text).value_or(-1000), number);
    }

    void fanRow()
    {
        const QString fan = content(QStringLiteral("equipmentStatus.fan"));
        // 10 is the lowest airflow that counts as running; with the next line at 9, the pair pins
        // the threshold from both sides.
        QCOMPARE(ESM::buildFanMenuItem(10), (Row{fan, true, statusText(QStringLiteral("on"))}));
        QCOMPARE(ESM::buildFanMenuItem(9), (Row{fan, true, statusText(QStringLiteral("off"))}));
        // Without an airflow reading the row keeps its label but is greyed and has no right text,
        // so an unknown fan is not reported as "off".
        QCOMPARE(ESM::buildFanMenuItem(std::nullopt), (Row{fan, false, std::nullopt}));
        // The fan row sits at index 2 and depends on the airflow alone: 350 gives "on" even with
        // all unit and mode texts null.
        QCOMPARE(ESM::equipmentRows(QString(), QString(), QString(), QString(), QString(), 350).at(2),
                 (Row{fan, true, statusText(QStringLiteral("on"))}));
    }

    // Checks the map that toItem() hands on for a row, where an absent key, and not an empty
    // value, stands for "no right text".
    void rowItems()
    {
        const QVariantMap enabled =
            ESM::buildMenuItem(QStringLiteral("Heat pump"), true, QStringLiteral("On")).toItem();
        QCOMPARE(enabled.value(QStringLiteral("leftLabel")).toString(), QStringLiteral("Heat pump"));
        QCOMPARE(enabled.value(QStringLiteral("rightLabel")).toString(), QStringLiteral("On"));
        QCOMPARE(enabled.value(QStringLiteral("enabled")).toBool(), true);
        // Only enabled rows carry a right text.
        const QVariantMap disabled =
            ESM::buildMenuItem(QStringLiteral("Humidifier"), false, QStringLiteral("On")).toItem();
        // The text "On" was passed in but must be dropped for a disabled row. The check is on the
        // key itself because value() would return an empty text for a missing key as well.
        QVERIFY(!disabled.contains(QStringLiteral("rightLabel")));
        QCOMPARE(disabled.value(QStringLiteral("enabled")).toBool(), false);
        // A blank row has an empty label and no right text, which keeps it distinct from an
        // enabled row whose status is empty, such as the ventilator's.
        const QVariantMap blank = ESM::buildBlankMenuItem().toItem();
        QCOMPARE(blank.value(QStringLiteral("leftLabel")).toString(), QString());
        QVERIFY(!blank.contains(QStringLiteral("rightLabel")));
    }

    // The demo documents as the model holds them: the status document's unit elements win.
    void demoRefresh()
    {
        // Fills the global Model, which currentContent() reads without arguments. init() has
        // emptied it beforehand and clears it again before the next slot.
        Model::initDemoData();
        const std::optional<ESM::Content> shown = ESM::currentContent();
        // Has to precede the accesses below: the content is optional, and using an empty one is
        // undefined.
        QVERIFY(shown);
        // The function line is a format text with the function name inserted, so the expected
        // value is built in the same two steps.
        QCOMPARE(shown->function, content(QStringLiteral("equipmentStatus.function.format"),
                                          {functionText(QStringLiteral("coolHum"))}));
        // Compared with a literal and not with a catalogue key, so this check is tied to the
        // wording in the demo data.
        QCOMPARE(shown->operatingStatus, QStringLiteral("waiting to cool"));
        QVERIFY(!shown->showsLoadingNotice);
        QCOMPARE(shown->equipment.size(), 3);
        QCOMPARE(describe(shown->equipment.at(0)), describe(sourceRow(QStringLiteral("hp:off"))));
        QCOMPARE(describe(shown->equipment.at(1)), describe(sourceRow(QStringLiteral("-"))));
        // Compared as a whole Row, so the label, the enabled flag and the right text must all
        // agree.
        QCOMPARE(shown->equipment.at(2), (Row{content(QStringLiteral("equipmentStatus.fan")), true,
                                              statusText(QStringLiteral("off"))}));
        // The order is fixed: humidifier first, then ventilator. The ventilator's right text is
        // present but empty, which is not the same as std::nullopt and keeps the row enabled.
        QCOMPARE(shown->accessories,
                 (QList<Row>{{content(QStringLiteral("equipmentStatus.humidifier")), true,
                              statusText(QStringLiteral("on"))},
                             {content(QStringLiteral("equipmentStatus.ventilator")), true, QString()}}));
    }

    // The unit documents in their own words: upper-case stages, and the status document
    // without unit elements.
    void unitTextsAreReadInLowerCase()
    {
        // Two empty arguments leave the demo system unchanged. Its configured mode must be neither
        // "off" nor "fanonly", or the heating expected below would not show.
        const auto system = systemWith(QString(), QString());
        // The mode is in upper case as well, so it needs lower-casing before getGenericMode() can
        // recognise it.
        const MySolvaneSystemStatusData status(QStringLiteral(
            "<status><mode>HEAT</mode><humid>off</humid><oprstsmsg>heating</oprstsmsg></status>"));
        // The airflow of 9 lies just under the fan threshold of 10, so the fan row below is
        // expected to be "off".
        const MySolvaneIduStatusData idu(
            QStringLiteral("<idu_status><idutype>Furnace2Stg</idutype><opstat>High</opstat><iducfm>9</iducfm>"
                           "</idu_status>"));
        const MySolvaneOduStatusData odu(
            QStringLiteral("<odu_status><odutype>HP2STGNONCOMM</odutype><opstat>Stage 1</opstat>"
                           "<opmode>Heating</opmode></odu_status>"));
        // The records are passed as plain pointers so that null can stand for a record that has
        // not arrived. Here all four are given, and the units come from their own documents.
        const std::optional<ESM::Content> shown = ESM::content(system.get(), &status, &idu, &odu);
        QVERIFY(shown);
        QCOMPARE(shown->function, content(QStringLiteral("equipmentStatus.function.format"),
                                          {functionText(QStringLiteral("heat"))}));
        // "HP2STGNONCOMM" with "Stage 1" must match the rule for "hp2stgnoncomm" and "stage 1",
        // which gives the low stage.
        QCOMPARE(describe(shown->equipment.at(0)), describe(sourceRow(QStringLiteral("hp:lowStage"))));
        // Depends on the outdoor mode too: "Heating" must be read as "heating" for the furnace to
        // appear in row 2, and "High" then gives its status.
        QCOMPARE(describe(shown->equipment.at(1)), describe(sourceRow(QStringLiteral("gasHeat:high"))));
        QCOMPARE(shown->equipment.at(2).rightLabel, statusText(QStringLiteral("off")));
    }

    void missingRecords()
    {
        // Switches the humidifier off in the configuration while the status record below reports
        // it as running, which separates the two sources of that information.
        const auto system =
            systemWith(QStringLiteral("<cfghumid>on</cfghumid>"), QStringLiteral("<cfghumid>off</cfghumid>"));
        const MySolvaneSystemStatusData status(
            QStringLiteral("<status><mode>cool</mode><humid>on</humid></status>"));
        // The unit records carry types but no status. They count as present, so they do not
        // trigger the loading notice by themselves.
        const MySolvaneIduStatusData idu(
            QStringLiteral("<idu_status><idutype>furnace1stg</idutype></idu_status>"));
        const MySolvaneOduStatusData odu(
            QStringLiteral("<odu_status><odutype>ac1stgnoncomm</odutype></odu_status>"));

        // No system or status record: the screen keeps what it shows.
        QVERIFY(!ESM::content(nullptr, &status, &idu, &odu));
        // Either of these two records missing yields no content at all, whereas a missing unit
        // record still gives content with a loading notice.
        QVERIFY(!ESM::content(system.get(), nullptr, &idu, &odu));

        // No outdoor record: the loading notice, and the function without an outdoor type.
        const MySolvaneSystemStatusData idleCool(
            QStringLiteral("<status><mode>cool</mode><humid>off</humid></status>"));
        // This case needs the record with the humidifier off: with it running, the label would be
        // "coolHum" whatever the outdoor type, and the missing record would leave no trace in the
        // function.
        std::optional<ESM::Content> shown = ESM::content(system.get(), &idleCool, &idu, nullptr);
        QVERIFY(shown);
        QVERIFY(shown->showsLoadingNotice);
        // While loading, the table is empty and not filled with blank rows, and even the fan row
        // is left out although the indoor record is there.
        QVERIFY(shown->equipment.isEmpty());
        QCOMPARE(shown->function, content(QStringLiteral("equipmentStatus.function.format"),
                                          {functionText(QStringLiteral("off"))}));
        // The status record has no message element, which gives an empty text and does not prevent
        // the content from being built.
        QVERIFY(shown->operatingStatus.isEmpty());
        // The accessory rows do not wait for the unit records; they are complete while the
        // equipment is still loading.
        QCOMPARE(shown->accessories.size(), 2);
        // A missing indoor record alone is enough for the notice, just like a missing outdoor one.
        QVERIFY(ESM::content(system.get(), &idleCool, nullptr, &odu)->showsLoadingNotice);

        // A humidifier that is not configured but reported running: the function still
        // humidifies, the row is greyed without a state; the ventilator never has one.
        shown = ESM::content(system.get(), &status, &idu, &odu);
        // The function follows the reported humidifier state and ignores the configuration:
        // cooling with the humidifier on gives "coolHum".
        QCOMPARE(shown->function, content(QStringLiteral("equipmentStatus.function.format"),
                                          {functionText(QStringLiteral("coolHum"))}));
        // The row follows the configuration for its enabled flag, and a disabled row must not
        // carry the reported "on".
        QCOMPARE(shown->accessories.at(0),
                 (Row{content(QStringLiteral("equipmentStatus.humidifier")), false, std::nullopt}));
        // Passes only if a right text is present and empty; an absent one would not compare equal
        // to a QString.
        QCOMPARE(shown->accessories.at(1).rightLabel, QString());
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The .moc include after it
// supplies the meta-object code for the Q_OBJECT class declared in this source file, without which
// the program would not link.
QTEST_GUILESS_MAIN(tst_EquipmentStatusMapping)
#include "tst_EquipmentStatusMapping.moc"
