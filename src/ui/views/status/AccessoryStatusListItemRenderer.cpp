/*
 * Draws a list row with a name at the left and a value at the right. setData() unpacks a map into
 * the two labels and the enabled state, and layoutLabels() divides the width between them, the
 * value first and the name in what is left.
 */
#include "AccessoryStatusListItemRenderer.h"

#include "skins/StyleSheet.h"

#include <QLabel>

AccessoryStatusListItemRenderer::AccessoryStatusListItemRenderer(QWidget *parent)
    : ItemRenderer(parent), m_valueDisplay(new QLabel(this))
{
    StyleSheet::setStyleName(labelDisplay(), QStringLiteral("accessoryStatusName"));
    m_valueDisplay->setObjectName(QStringLiteral("valueDisplay"));
    m_valueDisplay->setTextFormat(Qt::PlainText);
    m_valueDisplay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Lets mouse events over the value go to the row beneath it.
    m_valueDisplay->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_valueDisplay->setAttribute(Qt::WA_TranslucentBackground);
    StyleSheet::setStyleName(m_valueDisplay, QStringLiteral("accessoryStatusValue"));
}

void AccessoryStatusListItemRenderer::setData(const QVariant &item)
{
    // An invalid or null item leaves the row exactly as it was, the base class included.
    if (!item.isValid() || item.metaType().id() == QMetaType::Nullptr)
        return;
    ItemRenderer::setData(item);
    const QVariantMap map = item.toMap();
    labelDisplay()->setText(map.value(QStringLiteral("label")).toString());
    setValue(map.value(QStringLiteral("value")).toString());
    // A greyed row is an accessory the configuration lacks; its level still shows.
    setEnabled(!map.contains(QStringLiteral("enabled")) || toBoolean(map.value(QStringLiteral("enabled"))));
    // setValue() skips the layout when the value is unchanged, so it is asked for here in any
    // case.
    layoutLabels();
}

void AccessoryStatusListItemRenderer::setValue(const QString &value)
{
    if (value == m_value)
        return;
    m_value = value;
    m_valueDisplay->setText(value);
    layoutLabels();
    emit propertyChange(QStringLiteral("value"));
}

void AccessoryStatusListItemRenderer::layoutLabels()
{
    const QRect area = rect().adjusted(16, 0, -16, -1);
    // The value gets at most half the area. In a row 400 wide the area is 368, from 16 to 383; a
    // value 60 wide covers 324 to 383, and the name gets 368 - 60 - 8 = 300, from 16 to 315.
    const int valueWidth = std::min(m_valueDisplay->sizeHint().width(), area.width() / 2);
    m_valueDisplay->setGeometry(area.right() - valueWidth + 1, area.top(), valueWidth, area.height());
    labelDisplay()->setGeometry(area.left(), area.top(), area.width() - valueWidth - 8, area.height());
}
