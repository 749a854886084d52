#pragma once

#include <QTableView>

// A grid that keeps its place while its rows are replaced: the vertical scroll position the user
// left it at is remembered, and after the model is reset (a new row list) or changed inside it is
// set back, so a refresh that rebuilds every row does not throw the user to the top.
class UpdateStableDataGrid final : public QTableView {
    Q_OBJECT
public:
    explicit UpdateStableDataGrid(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

    // The position remembered for the next restore.
    int rememberedScrollPosition() const { return m_scrollPosition; }
    bool isRestorePending() const { return m_restorePending; }

protected:
    void scrollContentsBy(int dx, int dy) override;

private:
    void scrollPositionChanged(int value);
    void markRestorePending();
    void restoreScrollPosition();

    int m_scrollPosition = 0;
    bool m_restorePending = false;
};
