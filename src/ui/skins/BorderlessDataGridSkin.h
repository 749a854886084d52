#pragma once

class QTableView;

// The look of a data grid: header row, grid and scroller without a border; no selection, hover or
// caret indicators and no row or column separators; a vertical bar that never hides; the first
// header cell left-aligned, the others centred (the model gives the alignment).
class BorderlessDataGridSkin {
public:
    static constexpr int MIN_WIDTH = 89;
    static constexpr int MIN_HEIGHT = 84;

    void dress(QTableView *grid) const;
};
