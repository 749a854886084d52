#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class MySolvaneSystemData;

// The rules of the utility-event setup screens that need no widget: which screen a menu row
// opens, what a response screen selects and writes on entry, the offset lists and the price
// limit's stepper. The pair of set points or limits has its own class, UtilityEventPairRule.
// Functions that take a record are null-safe: without one nothing is written.
class UtilityEventSetup final {
public:
    UtilityEventSetup() = delete;

    struct Item {
        QString label;
        int value;
    };

    // ---- Setup menu ----
    // Rows 2 and 4 open the set-point screen only for a response of exactly "absolute"; an empty
    // one, or any other text ("Absolute"), opens the offset screen.
    static bool opensSetPoints(const QString &response);

    // ---- Response screens ----
    struct ResponseEntry {
        QString selected;  // the group's value; one no button carries selects none
        bool writesOffset; // "offset" goes into the empty element (not a change of the screen)
    };
    static ResponseEntry responseEntry(const QString &stored);
    enum class Response { Price, Demand };
    // The entry of a response screen over the record: the value to select, and "offset" written
    // into an empty element.
    static QString enterResponseScreen(MySolvaneSystemData *system, Response response);

    // ---- Offsets ----
    // 0 to 9 in Fahrenheit (only "F"), 0 to 5 otherwise, each "n°".
    static QList<Item> offsetItems(const QString &units);
    // The item a stored offset selects: its whole part when the list has it, else the first (0°),
    // also for a missing or non-numeric one.
    static int offsetEntryIndex(double stored, const QString &units);
    enum class Offset { Price, Demand };
    static double storedOffset(const MySolvaneSystemData &system, Offset offset);
    static void writeOffset(MySolvaneSystemData &system, Offset offset, int value);
    // Entry: a missing or non-numeric offset is written as the 0 the list shows (the screen then
    // counts as changed); a stored one, even one the list lacks, stays. True when it wrote.
    static bool enterOffset(MySolvaneSystemData *system, Offset offset);

    // ---- Price limit ----
    // The limit is stored in hundredths; the stepper counts cents, so they are the same number.
    static constexpr qint64 PRICE_LIMIT_MIN_CENTS = 0;
    static constexpr qint64 PRICE_LIMIT_MAX_CENTS = 999;
    static constexpr qint64 PRICE_LIMIT_INCREMENT_CENTS = 1;

    // ---- Pairs ----
    // Whole degrees from tempMin to tempMax, each "t°".
    static QList<Item> pairItems(int tempMin, int tempMax);
    // "t°" for any number (72.5 gives "72.5°").
    static QString degreeLabel(double value);
};
