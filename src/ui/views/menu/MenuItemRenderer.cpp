/*
 * Draws one menu cell and turns mouse input into signals. A press asks for selection and starts
 * the hold timer; a release inside the cell emits the regular activation, and the timer running
 * out emits the hidden one. Leaving the cell or dragging the list ends the press through
 * rollOut(). The cell never selects itself: it emits a request, and its owner answers with
 * setSelected(), which updates the label's colour through applyState().
 */
#include "MenuItemRenderer.h"

#include "Seams.h"
#include "components/VectorImage.h"
#include "skins/StyleSheet.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QScroller>
#include <QTimer>
#include <QVBoxLayout>

MenuItemRenderer::MenuItemRenderer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("menuItemRenderer"));
    m_icon = new VectorImage(this);
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setFixedSize(56, 56);
    m_icon->setScaleMode(VectorImage::SCALE_LETTERBOX);
    // The cell itself has to receive the mouse events, as their positions are compared with its
    // own rect().
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_itemName = new QLabel(this);
    m_itemName->setObjectName(QStringLiteral("itemName"));
    m_itemName->setTextFormat(Qt::PlainText);
    m_itemName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_itemName->setWordWrap(true);
    m_itemName->setAttribute(Qt::WA_TransparentForMouseEvents);
    StyleSheet::setStyleName(m_itemName, QStringLiteral("menuItemName"));

    auto *layout = new QVBoxLayout(this);
    // In a cell 112 high, margins of 10 and 6, the icon's 56 and the spacing of 8 leave 32 for the
    // wrapped label.
    layout->setContentsMargins(6, 10, 6, 6);
    layout->setSpacing(8);
    layout->addWidget(m_icon, 0, Qt::AlignHCenter);
    layout->addWidget(m_itemName, 1);

    m_holdTimer = new QTimer(this);
    m_holdTimer->setSingleShot(true);
    m_holdTimer->setInterval(Seams::interval(QStringLiteral("hiddenFeatureTime"), HIDDEN_FEATURE_TIME));
    connect(m_holdTimer, &QTimer::timeout, this, &MenuItemRenderer::holdCompleted);

    setCursor(Qt::PointingHandCursor);
    applyState();
}

QSize MenuItemRenderer::sizeHint() const
{
    return {168, 112};
}

void MenuItemRenderer::setData(const std::optional<MenuItem> &item)
{
    m_item = item;
    // A new item drops a running press, so a hold begun on the old item cannot activate the new
    // one.
    m_holdTimer->stop();
    m_pressed = false;
    if (!item) {
        m_icon->setSource(QString());
        m_itemName->setText(QString());
        setEnabled(true);
        applyState();
        return;
    }
    const bool greyArt = item->appearsDisabled() && !item->disabledIcon().isEmpty();
    m_icon->setSource(greyArt ? item->disabledIcon() : item->icon());
    // Art without a greyed form is dimmed instead, so a disabled cell never looks usable.
    if (item->disabled() && !greyArt) {
        auto *effect = new QGraphicsOpacityEffect(m_icon);
        effect->setOpacity(0.35);
        m_icon->setGraphicsEffect(effect);
    } else {
        // Removes the dimming left by an earlier item; the icon owns the effect and deletes it
        // with this call.
        m_icon->setGraphicsEffect(nullptr);
    }
    setEnabled(!item->disabled());
    m_itemName->setText(item->label());
    applyState();
}

void MenuItemRenderer::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    applyState();
}

QString MenuItemRenderer::currentState() const
{
    if (m_selected)
        return STATE_SELECTED;
    if (m_hovered)
        return STATE_HOVERED;
    return STATE_NORMAL;
}

// A disabled item takes DISABLED_COLOR whatever its state, and a merely greyed one keeps
// GREY_COLOR, so hover and selection recolour just the normal items.
void MenuItemRenderer::applyState()
{
    const bool greyed = m_item && m_item->appearsDisabled();
    quint32 rgb = NORMAL_COLOR;
    if (m_item && m_item->disabled())
        rgb = DISABLED_COLOR;
    else if (currentState() != STATE_NORMAL)
        rgb = greyed ? GREY_COLOR : ACCENT_COLOR;
    else if (greyed)
        rgb = GREY_COLOR;
    m_labelColor = QColor::fromRgb(rgb);
    StyleSheet::setComputedLook(m_itemName, m_labelColor);
}

void MenuItemRenderer::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_item) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    emit selectRequested(this);
    if (!m_holdTimer->isActive())
        m_holdTimer->start();
    event->accept();
}

void MenuItemRenderer::mouseMoveEvent(QMouseEvent *event)
{
    // A press that has rolled out does not resume when the pointer comes back, as m_pressed is
    // cleared.
    if (m_pressed && (!rect().contains(event->position().toPoint()) || scrollerMoving()))
        rollOut();
    QWidget::mouseMoveEvent(event);
}

void MenuItemRenderer::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    if (!rect().contains(event->position().toPoint()) || scrollerMoving()) {
        rollOut();
        return;
    }
    m_holdTimer->stop();
    event->accept();
    if (m_item)
        emit regularFeatureActivated(*m_item, this);
}

void MenuItemRenderer::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    applyState();
    QWidget::enterEvent(event);
}

void MenuItemRenderer::leaveEvent(QEvent *event)
{
    // Cleared before rollOut(), whose deselection may recolour the cell; the applyState() below
    // covers a cell that was not selected.
    m_hovered = false;
    if (m_pressed)
        rollOut();
    applyState();
    QWidget::leaveEvent(event);
}

// Disabling the cell during a press stops the hold, which the timer would otherwise still
// complete.
void MenuItemRenderer::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        m_holdTimer->stop();
        m_pressed = false;
    }
    QWidget::changeEvent(event);
}

void MenuItemRenderer::rollOut()
{
    m_pressed = false;
    m_holdTimer->stop();
    if (m_selected)
        emit deselectRequested(this);
}

void MenuItemRenderer::holdCompleted()
{
    m_holdTimer->stop();
    if (m_item)
        emit hiddenFeatureActivated(*m_item, this);
}

// The nearest ancestor with a scroller decides. hasScroller() is asked first because scroller()
// would create one. The scroller's Pressed state does not count as moving, so a finger resting on
// a cell keeps its press.
bool MenuItemRenderer::scrollerMoving() const
{
    for (const QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (QScroller::hasScroller(const_cast<QWidget *>(w))) {
            const QScroller::State state = QScroller::scroller(w)->state();
            return state == QScroller::Dragging || state == QScroller::Scrolling;
        }
        if (w->isWindow())
            break;
    }
    return false;
}
