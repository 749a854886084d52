#pragma once

#include <QString>
#include <optional>

// What the zone-name screens hand on from the zone grid to the confirmation: the zone, its
// current name, the name chosen so far and the page of common names it was chosen on.
struct ZoneNameRequest {
    // The zone's id attribute as text, and its name when the grid was tapped.
    QString id;
    QString name;
    QString newName;
    // 0 for the first page of common names, 1 for the second; none while they were not opened.
    std::optional<int> page;

    // The second page's own request: the same zone and choice so far, on page 1.
    ZoneNameRequest forSecondPage() const { return {id, name, newName, 1}; }

    bool operator==(const ZoneNameRequest &other) const = default;
};
