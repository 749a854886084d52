#pragma once

#include <QColor>
#include <QList>
#include <QVariant>
#include <QWidget>
#include <functional>

class ItemRenderer;
class MySolvaneListSkin;
class QScrollArea;

// The vertical list of the menus and summaries: rows of one fixed height made by an item renderer
// from plain items (maps with keys such as "label", "enabled", "leftLabel", "rightLabel", or plain
// texts), in a touch scroller whose vertical bar always shows. A tap on a row that can be chosen
// selects it and emits `change`; setting items or the selection emits nothing.
class MySolvaneList final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool borderVisible READ borderVisible WRITE setBorderVisible)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(qreal borderAlpha READ borderAlpha WRITE setBorderAlpha)
    Q_PROPERTY(QColor contentBackgroundColor READ contentBackgroundColor WRITE setContentBackgroundColor)
    Q_PROPERTY(bool showHighlight READ showHighlight WRITE setShowHighlight)
    Q_PROPERTY(bool selectable READ isSelectable WRITE setSelectable)
public:
    using RendererFactory = std::function<ItemRenderer *()>;

    explicit MySolvaneList(QWidget *parent = nullptr);

    // The rows are made by this factory (one-label rows unless set).
    void setItemRenderer(RendererFactory factory);
    template <typename Renderer> void setItemRenderer()
    {
        setItemRenderer([] { return new Renderer; });
    }

    QVariantList items() const { return m_items; }
    // Rows are made anew for the items; the selection is cleared.
    void setItems(const QVariantList &items);
    int count() const { return int(m_items.size()); }
    ItemRenderer *rendererAt(int index) const;

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    QVariant selectedItem() const;

    bool borderVisible() const { return m_borderVisible; }
    void setBorderVisible(bool visible);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);
    qreal borderAlpha() const { return m_borderAlpha; }
    void setBorderAlpha(qreal alpha);
    QColor contentBackgroundColor() const { return m_contentBackgroundColor; }
    void setContentBackgroundColor(const QColor &color);
    // Read by two-column rows: whether available rows draw the row highlight.
    bool showHighlight() const { return m_showHighlight; }
    void setShowHighlight(bool show);
    // A list that refuses every selection ignores taps on its rows.
    bool isSelectable() const { return m_selectable; }
    void setSelectable(bool selectable);

    MySolvaneListSkin *skin() const { return m_skin; }
    QScrollArea *scroller() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user chose a row (also the one already selected).
    void change(int index);
    // The user held a row that can be chosen for its hold time (ItemRenderer::setHoldTime).
    void held(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void rowTapped(ItemRenderer *row);
    void stylesChanged();

    RendererFactory m_factory;
    QVariantList m_items;
    QList<ItemRenderer *> m_rows;
    QWidget *m_dataGroup;
    MySolvaneListSkin *m_skin;
    int m_selectedIndex = -1;
    bool m_borderVisible = true;
    QColor m_borderColor = QColor(QRgb(0x2E3A47));
    qreal m_borderAlpha = 1.0;
    QColor m_contentBackgroundColor = QColor(QRgb(0x1B232D));
    bool m_showHighlight = false;
    bool m_selectable = true;
};
