#pragma once

#include <QMetaType>
#include <QString>
#include <optional>

// One tile of the home screen's chooser list: a location, a system or a zone, or an empty filler
// tile that pads the grid. For locations and systems `index` is the 0-based position; for zones it
// is the zone id.
struct TargetItem {
    // Where the tile sits in the padded grid; set by the list's look.
    struct RenderMetrics {
        bool isFirstColumn = false;
        bool isLastColumn = false;
        bool isFirstRow = false;
        bool isLastRow = false;
        int columnCount = 0;
        bool operator==(const RenderMetrics &other) const = default;
    };

    QString label;
    int index = -1;
    // False only for filler tiles, which cannot be chosen.
    bool enabled = true;
    std::optional<RenderMetrics> renderMetrics;

    static TargetItem filler()
    {
        TargetItem item;
        item.enabled = false;
        return item;
    }
    bool isFiller() const { return !enabled; }
};

Q_DECLARE_METATYPE(TargetItem)
