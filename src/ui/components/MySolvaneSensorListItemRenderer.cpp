/*
 * Lays out an icon and a label side by side from a map item. setData() fills both and may switch
 * the enabled state, whose change event then recolours the label.
 */
#include "MySolvaneSensorListItemRenderer.h"

#include "components/VectorImage.h"

#include <QEvent>
#include <QLabel>

MySolvaneSensorListItemRenderer::MySolvaneSensorListItemRenderer(QWidget *parent)
    : ItemRenderer(parent), m_icon(new VectorImage(this))
{
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setScaleMode(VectorImage::SCALE_LETTERBOX);
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyEnabledLook();
}

void MySolvaneSensorListItemRenderer::setData(const QVariant &item)
{
    // A null item leaves the stored data, icon and label as they were.
    if (!item.isValid() || item.metaType().id() == QMetaType::Nullptr)
        return;
    ItemRenderer::setData(item);
    const QVariantMap map = item.toMap();
    labelDisplay()->setText(map.value(QStringLiteral("label")).toString());
    m_icon->setSource(map.value(QStringLiteral("image")).toString());
    if (map.contains(QStringLiteral("enabled")))
        setEnabled(toBoolean(map.value(QStringLiteral("enabled"))));
    layoutLabels();
}

void MySolvaneSensorListItemRenderer::layoutLabels()
{
    // In a row 39 high the area is 38, so the icon of 28 starts at y = 5 and the text at x = 12 +
    // 28 + 12 = 52.
    const QRect area = rect().adjusted(12, 0, -16, -1);
    m_icon->setGeometry(area.left(), area.top() + (area.height() - ICON_SIZE) / 2, ICON_SIZE, ICON_SIZE);
    const int textLeft = area.left() + ICON_SIZE + 12;
    // QRect::right() is the last pixel inside the area, hence the + 1 for the width.
    labelDisplay()->setGeometry(textLeft, area.top(), area.right() - textLeft + 1, area.height());
}

void MySolvaneSensorListItemRenderer::changeEvent(QEvent *event)
{
    ItemRenderer::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        applyEnabledLook();
}

void MySolvaneSensorListItemRenderer::applyEnabledLook()
{
    setLabelColor(isEnabled() ? QColor(QRgb(0xEEF3F7)) : QColor(QRgb(0x999999)));
}
