/*
 * Lays out nine checkable buttons, keeps a zone id for each of the first eight and draws the lines
 * between the cells itself. A user's toggle arrives through the button's change signal, which
 * setChecked does not emit, so the all-zones switch can set the other toggles without a cascade.
 * Button numbers start at 1, while m_buttons and m_zoneIds start at 0.
 */
#include "ToggleButtonGrid.h"

#include "components/SkinnableButton.h"
#include "skins/StyleSheet.h"
#include "skins/ToggleButtonGridSkin.h"
#include "text/Texts.h"

#include <QGridLayout>
#include <QPainter>

namespace {
constexpr int COLUMNS = 3;
constexpr int ROWS = 3;
// Serves both as the outer margin and as the free space on either side of a separator.
constexpr int INSET = 4;
} // namespace

// m_zoneIds starts with eight empty strings, so its entries can be indexed before setZones has
// run.
ToggleButtonGrid::ToggleButtonGrid(QWidget *parent)
    : QFrame(parent), m_zoneIds(ZONE_BUTTON_COUNT), m_separatorStroke(QColor(QRgb(0x2E3A47)), 1)
{
    StyleSheet::setStyleName(this, QStringLiteral("dialogBackground"));
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(INSET, INSET, INSET, INSET);
    // Nine pixels: four, one for the line, four.
    layout->setSpacing(2 * INSET + 1);
    for (int n = 1; n <= BUTTON_COUNT; ++n) {
        auto *toggle = new SkinnableButton(new ToggleButtonGridSkin, this);
        toggle->setObjectName(QStringLiteral("button%1").arg(n));
        toggle->setCheckable(true);
        toggle->setMinimumSize(88, 44);
        toggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Fills row by row: button 6 gives 5 / 3 = 1 and 5 % 3 = 2, the last cell of the middle
        // row.
        layout->addWidget(toggle, (n - 1) / COLUMNS, (n - 1) % COLUMNS);
        connect(toggle, &SkinnableButton::change, this, [this, n] {
            // Runs before the signal, so a listener that calls selectedZoneIds sees the final
            // selection.
            if (n == BUTTON_COUNT && m_allZonesSwitch)
                allZonesToggled();
            emit change(n);
        });
        m_buttons.append(toggle);
    }
}

SkinnableButton *ToggleButtonGrid::button(int n) const
{
    return n >= 1 && n <= BUTTON_COUNT ? m_buttons.at(n - 1) : nullptr;
}

void ToggleButtonGrid::setSeparatorStroke(const QPen &pen)
{
    m_separatorStroke = pen;
    update();
}

void ToggleButtonGrid::setZones(const QList<QPair<QString, QString>> &zones)
{
    for (int n = 1; n <= ZONE_BUTTON_COUNT; ++n) {
        SkinnableButton *toggle = button(n);
        // Zones after the eighth get no toggle. With three zones, toggles 4 to 8 lose their id,
        // text and check mark, while 1 to 3 keep their checked state.
        const bool hasZone = n <= zones.size();
        m_zoneIds[n - 1] = hasZone ? zones.at(n - 1).first : QString();
        toggle->setText(hasZone ? zones.at(n - 1).second : QString());
        toggle->setEnabled(hasZone);
        if (!hasZone)
            toggle->setChecked(false);
    }
}

QString ToggleButtonGrid::zoneIdAt(int n) const
{
    return n >= 1 && n <= ZONE_BUTTON_COUNT ? m_zoneIds.at(n - 1) : QString();
}

void ToggleButtonGrid::setAllZonesSwitch(bool enabled)
{
    // Passing false ends the special handling but leaves the text on toggle 9.
    m_allZonesSwitch = enabled;
    if (enabled)
        button9()->setText(Texts::content(QStringLiteral("allzones")));
}

void ToggleButtonGrid::allZonesToggled()
{
    if (!button9()->isChecked())
        return;
    // Emits no change, so this does not call itself again.
    button9()->setChecked(false);
    for (int n = 1; n <= ZONE_BUTTON_COUNT; ++n) {
        if (button(n)->isEnabled())
            button(n)->setChecked(true);
    }
}

QStringList ToggleButtonGrid::selectedZoneIds() const
{
    QStringList ids;
    for (int n = 1; n <= ZONE_BUTTON_COUNT; ++n) {
        if (button(n)->isChecked() && !m_zoneIds.at(n - 1).isEmpty())
            ids.append(m_zoneIds.at(n - 1));
    }
    return ids;
}

void ToggleButtonGrid::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(m_separatorStroke);
    // Eight lines: one between each pair of cells, full rows and columns split at every crossing.
    const QRect inner = contentsRect().adjusted(INSET, INSET, -INSET, -INSET);
    for (int column = 1; column < COLUMNS; ++column) {
        const QRect left = button(column)->geometry();
        // QRect::right() is the last pixel inside, so this is right + 5, the middle of the
        // nine-pixel gap: a button ending at 91 puts the line at 96, with 92 to 95 and 97 to 100
        // free.
        const qreal x = left.right() + 0.5 + INSET + 0.5;
        // Halfway through the gap between two rows: a bottom of 47 and a top of 57 give 52.5.
        const qreal middle1 = (button(1)->geometry().bottom() + button(4)->geometry().top()) / 2.0 + 0.5;
        const qreal middle2 = (button(4)->geometry().bottom() + button(7)->geometry().top()) / 2.0 + 0.5;
        painter.drawLine(QLineF(x, inner.top(), x, middle1));
        painter.drawLine(QLineF(x, middle1, x, middle2));
        painter.drawLine(QLineF(x, middle2, x, inner.bottom()));
    }
    for (int row = 1; row < ROWS; ++row) {
        const QRect above = button((row - 1) * COLUMNS + 1)->geometry();
        const qreal y = above.bottom() + 0.5 + INSET + 0.5;
        painter.drawLine(QLineF(inner.left(), y, inner.right(), y));
    }
}
