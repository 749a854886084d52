/*
 * Keeps four labels above the columns of a list that is laid out elsewhere. alignWith() remembers
 * the list's row area and watches it and its ancestors for moves and resizes. Those events, and a
 * resize of this widget itself, end in layoutHeadings(), which takes the column geometry from the
 * same function the rows use.
 */
#include "ZoneStatusHeadings.h"

#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/status/ZoneStatusViewInnerClass0.h"

#include <QEvent>
#include <QLabel>

namespace {
constexpr int HEIGHT = 30;

QLabel *makeHeading(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StyleSheet::setStyleName(label, QStringLiteral("statusHeading"));
    return label;
}
} // namespace

ZoneStatusHeadings::ZoneStatusHeadings(QWidget *parent)
    : QWidget(parent), m_zone(makeHeading(QStringLiteral("zoneHeading"),
                                          Texts::content(QStringLiteral("zoneStatus.header.zone")), this)),
      m_heatTo(makeHeading(QStringLiteral("heatToHeading"),
                           Texts::content(QStringLiteral("zoneStatus.header.heatTo")), this)),
      m_actual(makeHeading(QStringLiteral("actualHeading"),
                           Texts::content(QStringLiteral("zoneStatus.header.actual")), this)),
      m_coolTo(makeHeading(QStringLiteral("coolToHeading"),
                           Texts::content(QStringLiteral("zoneStatus.header.coolTo")), this))
{
    setFixedHeight(HEIGHT);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ZoneStatusHeadings::alignWith(QWidget *rowArea)
{
    // The filters of an earlier call must go first, or the old widgets would keep triggering
    // layouts. A watched widget may have been destroyed meanwhile, which leaves its pointer null.
    for (const QPointer<QWidget> &watched : std::as_const(m_watched)) {
        if (watched)
            watched->removeEventFilter(this);
    }
    m_watched.clear();
    m_rowArea = rowArea;
    // The area moves with the list around it, as the screen lays them out.
    for (QWidget *w = rowArea; w && w != parentWidget(); w = w->parentWidget()) {
        w->installEventFilter(this);
        m_watched.append(w);
    }
    layoutHeadings();
}

bool ZoneStatusHeadings::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        layoutHeadings();
    return QWidget::eventFilter(watched, event);
}

void ZoneStatusHeadings::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutHeadings();
}

void ZoneStatusHeadings::layoutHeadings()
{
    // Without a row area in the same window there is no common coordinate system to map through,
    // so the headings spread over this widget's own width.
    QRect area = rect();
    if (m_rowArea && m_rowArea->window() == window()) {
        // The rows' horizontal extent, in this widget's coordinates.
        const QPoint origin = m_rowArea->mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0));
        area.setLeft(origin.x());
        area.setWidth(m_rowArea->width());
    }
    const int margin = ZoneStatusViewInnerClass0::MARGIN;
    const ZoneStatusViewInnerClass0::Columns c =
        ZoneStatusViewInnerClass0::columns(area.adjusted(margin, 0, -margin, 0));
    m_zone->setGeometry(c.name);
    // The left edge moves back by the text offset, 30 + 10 = 40 pixels, so the heading begins
    // above the picture and not above the number; the right edge stays. The actual column has no
    // picture but is shifted by the same amount, to its column's start.
    m_heatTo->setGeometry(c.heatTo.adjusted(-(c.heatTo.left() - c.heatIcon.left()), 0, 0, 0));
    m_actual->setGeometry(c.actual.adjusted(-(c.heatTo.left() - c.heatIcon.left()), 0, 0, 0));
    m_coolTo->setGeometry(c.coolTo.adjusted(-(c.coolTo.left() - c.coolIcon.left()), 0, 0, 0));
}

QSize ZoneStatusHeadings::sizeHint() const
{
    return QSize(480, HEIGHT);
}
