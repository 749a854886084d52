/*
 * Shows an item's text in the row's label and recolours it with the enabled state. setData() only
 * switches that state; the colour follows through changeEvent(), so disabling the row from
 * elsewhere greys it too.
 */
#include "MySolvaneListItemRenderer.h"

#include <QEvent>
#include <QLabel>

MySolvaneListItemRenderer::MySolvaneListItemRenderer(QWidget *parent) : ItemRenderer(parent)
{
    applyEnabledLook();
}

void MySolvaneListItemRenderer::setData(const QVariant &item)
{
    // A null item returns before the base stores it, so data() keeps the previous item as well.
    if (!item.isValid() || item.metaType().id() == QMetaType::Nullptr)
        return;
    ItemRenderer::setData(item);
    if (item.metaType().id() == QMetaType::QString) {
        labelDisplay()->setText(item.toString());
        return;
    }
    const QVariantMap map = item.toMap();
    labelDisplay()->setText(map.value(QStringLiteral("label")).toString());
    // Without the key the row keeps its enabled state.
    if (map.contains(QStringLiteral("enabled")))
        setEnabled(toBoolean(map.value(QStringLiteral("enabled"))));
}

void MySolvaneListItemRenderer::changeEvent(QEvent *event)
{
    ItemRenderer::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        applyEnabledLook();
}

void MySolvaneListItemRenderer::applyEnabledLook()
{
    setLabelColor(isEnabled() ? QColor(QRgb(0xEEF3F7)) : QColor(QRgb(0x5C6A79)));
}
