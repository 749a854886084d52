/*
 * Builds one row widget per item and keeps the single selection over them. m_items and m_rows run
 * in parallel, so an index means the same in both, and setItems() replaces them together. A row's
 * tapped() goes through rowTapped(), which selects and then emits change(); held() is passed on
 * without selecting. Border and background setters store their value and let the skin read the
 * styles again through stylesChanged().
 */
#include "MySolvaneList.h"

#include "components/MySolvaneListItemRenderer.h"
#include "skins/MySolvaneListSkin.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

MySolvaneList::MySolvaneList(QWidget *parent)
    : QWidget(parent), m_factory([] { return new MySolvaneListItemRenderer; }), m_dataGroup(new QWidget),
      m_skin(new MySolvaneListSkin)
{
    setProperty("stopsTap", true);
    m_dataGroup->setObjectName(QStringLiteral("dataGroup"));
    auto *rows = new QVBoxLayout(m_dataGroup);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // The stretch stays last, since rows are inserted before it, and keeps a short list at the
    // top.
    rows->addStretch(1);
    m_skin->attach(this);
    m_skin->scroller()->setWidget(m_dataGroup);
    m_dataGroup->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_skin);
    stylesChanged();
}

QScrollArea *MySolvaneList::scroller() const
{
    return m_skin->scroller();
}

// An empty factory is refused because setItems() calls it for each item. The present items are
// rebuilt with the new one, which also clears the selection.
void MySolvaneList::setItemRenderer(RendererFactory factory)
{
    if (!factory)
        return;
    m_factory = std::move(factory);
    setItems(m_items);
}

void MySolvaneList::setItems(const QVariantList &items)
{
    auto *layout = static_cast<QVBoxLayout *>(m_dataGroup->layout());
    // A screen may set new items from its handler of a row's tap: that row is still at work.
    for (ItemRenderer *row : std::as_const(m_rows)) {
        // deleteLater() frees the row only once control is back in the event loop. Until then it
        // must be out of the layout, unseen and unable to signal this list.
        layout->removeWidget(row);
        row->hide();
        row->disconnect(this);
        row->deleteLater();
    }
    m_rows.clear();
    m_items = items;
    m_selectedIndex = -1;
    for (int i = 0; i < items.size(); ++i) {
        ItemRenderer *row = m_factory();
        row->setOwner(this);
        row->setItemIndex(i);
        row->setData(items.at(i));
        connect(row, &ItemRenderer::tapped, this, [this, row] { rowTapped(row); });
        // Checked when the hold fires, since the row or the list may have been disabled after the
        // rows were made.
        connect(row, &ItemRenderer::held, this, [this, row] {
            if (m_selectable && row->isEnabled() && isEnabled())
                emit held(row->itemIndex());
        });
        layout->insertWidget(i, row);
        m_rows.append(row);
    }
}

ItemRenderer *MySolvaneList::rendererAt(int index) const
{
    return index >= 0 && index < m_rows.size() ? m_rows.at(index) : nullptr;
}

// An index outside the rows means no selection: with three rows, 3 and -2 both become -1. Every
// row is told its state, but only those that change repaint.
void MySolvaneList::setSelectedIndex(int index)
{
    if (index < -1 || index >= m_rows.size())
        index = -1;
    m_selectedIndex = index;
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows.at(i)->setSelected(i == index);
}

QVariant MySolvaneList::selectedItem() const
{
    return m_selectedIndex >= 0 ? m_items.at(m_selectedIndex) : QVariant();
}

void MySolvaneList::rowTapped(ItemRenderer *row)
{
    // Rows that cannot be chosen are disabled and never tap; a list may refuse every choice.
    if (!m_selectable || !row->isEnabled() || !isEnabled())
        return;
    // The selection is set first, so a handler of change() already sees the new selectedIndex()
    // and selectedItem().
    setSelectedIndex(row->itemIndex());
    emit change(row->itemIndex());
}

void MySolvaneList::setBorderVisible(bool visible)
{
    m_borderVisible = visible;
    stylesChanged();
}

void MySolvaneList::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    stylesChanged();
}

void MySolvaneList::setBorderAlpha(qreal alpha)
{
    m_borderAlpha = alpha;
    stylesChanged();
}

void MySolvaneList::setContentBackgroundColor(const QColor &color)
{
    m_contentBackgroundColor = color;
    stylesChanged();
}

void MySolvaneList::setShowHighlight(bool show)
{
    m_showHighlight = show;
    for (ItemRenderer *row : m_rows)
        row->update();
}

void MySolvaneList::setSelectable(bool selectable)
{
    m_selectable = selectable;
    // A selection made earlier must not outlive the right to choose.
    if (!selectable)
        setSelectedIndex(-1);
}

void MySolvaneList::stylesChanged()
{
    m_skin->stylesChanged();
}

void MySolvaneList::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        m_skin->setCurrentState(isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled"));
}

QSize MySolvaneList::sizeHint() const
{
    // Room for six rows: 6 × 39 + 2 = 236 pixels.
    return QSize(320, 6 * ItemRenderer::ROW_HEIGHT + 2);
}

QSize MySolvaneList::minimumSizeHint() const
{
    return QSize(MySolvaneListSkin::MIN_WIDTH, ItemRenderer::ROW_HEIGHT + 2);
}
