/*
 * Draws one list row with a name, two pictures and three texts, and defines the column geometry
 * that the headings share. setData() copies a ZoneStatusRows::Row into the child widgets and then
 * calls layoutLabels(), which places them by columns(), a pure calculation from a rectangle.
 * Keeping that calculation in one static function is what holds rows and headings in line.
 */
#include "ZoneStatusViewInnerClass0.h"

#include "components/VectorImage.h"
#include "skins/StyleSheet.h"

#include <QLabel>

namespace {
QLabel *makeValue(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Mouse events pass through the label to the widget beneath, so a drag that begins on a text
    // is not caught by it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

VectorImage *makeIcon(const QString &name, QWidget *parent)
{
    auto *icon = new VectorImage(parent);
    icon->setObjectName(name);
    icon->setScaleMode(VectorImage::SCALE_LETTERBOX);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    return icon;
}

// The style of a set point: its own colour while the system mode allows it, else dimmed.
void styleSetPoint(QLabel *label, const QString &style, bool allowed)
{
    const QString name = allowed ? style : QStringLiteral("zoneStatusValue zoneStatusDimmed");
    // Skipping an unchanged name avoids setting the same style again on every refresh.
    if (StyleSheet::styleName(label) != name)
        StyleSheet::setStyleName(label, name);
}
} // namespace

ZoneStatusViewInnerClass0::ZoneStatusViewInnerClass0(QWidget *parent)
    : ItemRenderer(parent), m_heatActivity(makeIcon(QStringLiteral("heatActivity"), this)),
      m_coolActivity(makeIcon(QStringLiteral("coolActivity"), this)),
      m_heatTo(makeValue(QStringLiteral("heatTo"), this)),
      m_actual(makeValue(QStringLiteral("actual"), this)), m_coolTo(makeValue(QStringLiteral("coolTo"), this))
{
    setFixedHeight(ROW_HEIGHT);
    StyleSheet::setStyleName(labelDisplay(), QStringLiteral("zoneStatusName"));
    StyleSheet::setStyleName(m_actual, QStringLiteral("zoneStatusValue zoneStatusActual"));
    styleSetPoint(m_heatTo, QStringLiteral("zoneStatusValue zoneStatusHeat"), true);
    styleSetPoint(m_coolTo, QStringLiteral("zoneStatusValue zoneStatusCool"), true);
}

void ZoneStatusViewInnerClass0::setData(const QVariant &item)
{
    // An item of another type leaves the row with its former contents.
    if (!item.canConvert<ZoneStatusRows::Row>())
        return;
    ItemRenderer::setData(item);
    m_row = item.value<ZoneStatusRows::Row>();
    labelDisplay()->setText(m_row.name);
    m_heatTo->setText(m_row.heatTo);
    m_actual->setText(m_row.actual);
    m_coolTo->setText(m_row.coolTo);
    m_heatActivity->setSource(m_row.heatActivityIcon);
    m_coolActivity->setSource(m_row.coolActivityIcon);
    styleSetPoint(m_heatTo, QStringLiteral("zoneStatusValue zoneStatusHeat"), m_row.isHeatAllowed);
    styleSetPoint(m_coolTo, QStringLiteral("zoneStatusValue zoneStatusCool"), m_row.isCoolAllowed);
    layoutLabels();
}

// For an area 448 wide from x = 16, a column is 448 / 5 = 89 and the name gets 448 - 267 = 181, so
// the rounding remainder goes to the name. The heat picture starts at 16 + 181 = 197 and its text
// at 237 with width 49; the actual text starts at 326, the cool picture at 375 and its text at
// 415, which fills the area up to its right edge.
ZoneStatusViewInnerClass0::Columns ZoneStatusViewInnerClass0::columns(const QRect &area)
{
    // The name takes two fifths, each temperature one fifth.
    const int column = area.width() / 5;
    const int nameWidth = area.width() - 3 * column;
    const auto icon = [&](int left) {
        return QRect(left, area.top() + (area.height() - ICON_SIZE) / 2, ICON_SIZE, ICON_SIZE);
    };
    const auto text = [&](int left) {
        const int offset = ICON_SIZE + ICON_GAP;
        return QRect(left + offset, area.top(), column - offset, area.height());
    };
    Columns c;
    // The 8 pixels keep a long name clear of the heat picture.
    c.name = QRect(area.left(), area.top(), nameWidth - 8, area.height());
    int x = area.left() + nameWidth;
    c.heatIcon = icon(x);
    c.heatTo = text(x);
    x += column;
    c.actual = text(x);
    x += column;
    c.coolIcon = icon(x);
    c.coolTo = text(x);
    return c;
}

void ZoneStatusViewInnerClass0::layoutLabels()
{
    // The row's lowest pixel line is left out of the area: a row 52 high gives 51, and a picture
    // of 30 then starts at y = 10.
    const Columns c = columns(rect().adjusted(MARGIN, 0, -MARGIN, -1));
    labelDisplay()->setGeometry(c.name);
    m_heatActivity->setGeometry(c.heatIcon);
    m_heatTo->setGeometry(c.heatTo);
    m_actual->setGeometry(c.actual);
    m_coolActivity->setGeometry(c.coolIcon);
    m_coolTo->setGeometry(c.coolTo);
}

QSize ZoneStatusViewInnerClass0::sizeHint() const
{
    return QSize(480, ROW_HEIGHT);
}
