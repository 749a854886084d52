#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;

// The column headings of the zone status list: zone, heat to, actual, cool to, over the columns of
// the list's rows (ZoneStatusViewInnerClass0::columns), lined up with the rows' area in the list.
class ZoneStatusHeadings final : public QWidget {
    Q_OBJECT
public:
    explicit ZoneStatusHeadings(QWidget *parent = nullptr);

    // The area the rows fill (the list's viewport); the headings follow its place and width.
    void alignWith(QWidget *rowArea);

    QLabel *zoneHeading() const { return m_zone; }
    QLabel *heatToHeading() const { return m_heatTo; }
    QLabel *actualHeading() const { return m_actual; }
    QLabel *coolToHeading() const { return m_coolTo; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutHeadings();

    QPointer<QWidget> m_rowArea;
    QList<QPointer<QWidget>> m_watched;
    QLabel *m_zone;
    QLabel *m_heatTo;
    QLabel *m_actual;
    QLabel *m_coolTo;
};
