/*
 * Shows a list row as the inherited label on the left and a second one on the right. setData takes
 * a map, updates texts and availability, recolours both labels and then lays them out, because the
 * widths depend on the new texts. An unavailable row draws no highlight, yet still reports the
 * hovered state.
 */
#include "TwoColumnListItemRenderer.h"

#include "components/MySolvaneList.h"
#include "skins/StyleSheet.h"

#include <QLabel>

TwoColumnListItemRenderer::TwoColumnListItemRenderer(QWidget *parent)
    : ItemRenderer(parent), m_labelRight(new QLabel(this))
{
    m_labelRight->setObjectName(QStringLiteral("labelRight"));
    m_labelRight->setTextFormat(Qt::PlainText);
    m_labelRight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Lets hovering and presses over the right label reach the row beneath.
    m_labelRight->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_labelRight->setAttribute(Qt::WA_TranslucentBackground);
    setLabelColor(AVAILABLE_COLOR);
    StyleSheet::setComputedLook(m_labelRight, AVAILABLE_COLOR);
}

void TwoColumnListItemRenderer::setData(const QVariant &item)
{
    // An invalid or null item leaves the row showing what it had.
    if (!item.isValid() || item.metaType().id() == QMetaType::Nullptr)
        return;
    ItemRenderer::setData(item);
    const QVariantMap map = item.toMap();
    // A key without a value empties its column; a missing key leaves the column alone.
    if (map.contains(QStringLiteral("leftLabel")))
        labelDisplay()->setText(map.value(QStringLiteral("leftLabel")).toString());
    if (map.contains(QStringLiteral("rightLabel")))
        m_labelRight->setText(map.value(QStringLiteral("rightLabel")).toString());
    // A row without the "enabled" key counts as available.
    m_available = !map.contains(QStringLiteral("enabled")) || toBoolean(map.value(QStringLiteral("enabled")));
    const QColor color = m_available ? AVAILABLE_COLOR : UNAVAILABLE_COLOR;
    setLabelColor(color);
    StyleSheet::setComputedLook(m_labelRight, color);
    layoutLabels();
    update();
}

QString TwoColumnListItemRenderer::currentState() const
{
    return (isHovered() || isPressed()) ? STATE_HOVERED : STATE_NORMAL;
}

bool TwoColumnListItemRenderer::drawsHighlight() const
{
    return m_available && owner() && owner()->showHighlight();
}

void TwoColumnListItemRenderer::layoutLabels()
{
    const QRect area = rect().adjusted(16, 0, -16, -1);
    // The right column gets what it needs unless both cannot fit; then it keeps at least half.
    const int leftNeeds = labelDisplay()->sizeHint().width() + 8;
    // In a 268-wide area, a left hint of 100 needs 108, so a right hint of 200 is cut to 160 and
    // the left keeps exactly 100. With a left hint of 200 the right gets half, 134, and the left
    // 126.
    const int rightWidth =
        std::min(m_labelRight->sizeHint().width(), std::max(area.width() / 2, area.width() - leftNeeds));
    // right() is the last pixel inside, so the + 1 makes the label end flush with the area.
    m_labelRight->setGeometry(area.right() - rightWidth + 1, area.top(), rightWidth, area.height());
    labelDisplay()->setGeometry(area.left(), area.top(), area.width() - rightWidth - 8, area.height());
}
