#pragma once

#include <QString>

class MySolvaneSystemData;

// The bounded pair of a utility-event screen: a heat and a cool value in whole degrees from
// tempMin to tempMax that keeps heat not above cool, over one pair of elements.
//
// Entry shows each stored value as it is (also one off the list of whole degrees), tempMin for a
// heat and tempMax for a cool value that is missing, not a number or 0; then the bound rule pulls
// heat down to cool. Only what is missing or not a number is written on entry. A change writes
// the element of the editor that changed and, after a cool change, also heat when the entry's
// bound rule showed it below its stored value, so no post carries heat above cool. Every other
// element keeps its stored text.
class UtilityEventPairRule final {
public:
    enum class Elements { PriceSetPoints, DemandSetPoints, ResponseLimits };
    enum class Side { Heat, Cool };
    struct Pair {
        double heat;
        double cool;
        bool operator==(const Pair &other) const = default;
    };

    explicit UtilityEventPairRule(Elements elements) : m_elements(elements) {}

    Elements elements() const { return m_elements; }

    // The bound rule on one editor: heat becomes the smaller of heat and cool, cool the larger of
    // cool and heat; the other editor never moves. Equal values are allowed.
    static Pair enforceSetpointBounds(Side side, Pair shown);

    struct Entry {
        Pair shown;
        // Some element is missing or not a number: the screen counts as changed and writeEntry
        // writes those elements.
        bool needsWrite;
    };
    // Reads the stored pair and decides what the editors show. No record: tempMin and tempMax of
    // Fahrenheit, nothing to write.
    Entry enter(const MySolvaneSystemData *system);
    // Writes the missing or non-numeric elements from what the editors show.
    void writeEntry(MySolvaneSystemData *system, Pair shown) const;

    // A step of one editor (values as the editors show them after the step): applies the bound
    // rule to that editor, writes what the change writes, and returns what the editors show now.
    Pair change(MySolvaneSystemData *system, Side side, Pair shown) const;

    // Whether the entry's bound rule showed heat below its stored value.
    bool heatLoweredOnEntry() const { return m_heatLowered; }

    double storedHeat(const MySolvaneSystemData &system) const;
    double storedCool(const MySolvaneSystemData &system) const;
    void writeHeat(MySolvaneSystemData &system, double value) const;
    void writeCool(MySolvaneSystemData &system, double value) const;

    // The captions of the two editors.
    QString heatCaption() const;
    QString coolCaption() const;

private:
    Elements m_elements;
    bool m_heatLowered = false;
};
