/*
 * Turns a menu row's icon and label into a push button that grows with its share of the layout.
 * The row is read in the constructor and not kept, so the tile does not follow later changes to
 * it, and the action of a tap is left to whoever connects to clicked().
 */
#include "HumidityTile.h"

#include "components/VectorImage.h"
#include "skins/StyleSheet.h"
#include "views/menu/MenuRow.h"

#include <QLabel>
#include <QVBoxLayout>

HumidityTile::HumidityTile(const MenuRow &row, QWidget *parent)
    : QPushButton(parent), m_icon(new VectorImage(row.icon())), m_label(new QLabel(row.label()))
{
    StyleSheet::setStyleName(this, QStringLiteral("humidityTile"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(200, 220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setFixedSize(96, 96);
    // Mouse events pass through to the button, so a press on the art still gives clicked().
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    StyleSheet::setStyleName(m_label, QStringLiteral("whiteLabel largeLabel"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 24, 12, 24);
    column->setSpacing(16);
    column->addStretch(1);
    column->addWidget(m_icon, 0, Qt::AlignHCenter);
    column->addWidget(m_label);
    column->addStretch(1);
}
