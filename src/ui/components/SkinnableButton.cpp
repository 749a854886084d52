#include "SkinnableButton.h"

#include "skins/Skin.h"

#include <QDynamicPropertyChangeEvent>
#include <QKeySequence>
#include <QPainter>

SkinnableButton::SkinnableButton(QWidget *parent) : QAbstractButton(parent)
{
    // Controls keep their taps from the screen behind them.
    setProperty("stopsTap", true);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::pressed, this, &SkinnableButton::refreshSkinState);
    connect(this, &QAbstractButton::released, this, &SkinnableButton::refreshSkinState);
    connect(this, &QAbstractButton::toggled, this, &SkinnableButton::refreshSkinState);
    // clicked comes only from the user (mouse, key, click()), after the toggle is done.
    connect(this, &QAbstractButton::clicked, this, [this] {
        refreshSkinState();
        if (isCheckable())
            emit change();
    });
}

SkinnableButton::SkinnableButton(Skin *skin, QWidget *parent) : SkinnableButton(parent)
{
    setSkin(skin);
}

SkinnableButton::~SkinnableButton() = default;

void SkinnableButton::setSkin(Skin *skin)
{
    if (skin == m_skin)
        return;
    if (m_skin)
        delete m_skin.data();
    m_skin = skin;
    if (m_skin) {
        m_skin->attach(this);
        m_skin->setLabel(text());
        refreshSkinState();
    }
    updateGeometry();
    update();
}

void SkinnableButton::setText(const QString &text)
{
    QAbstractButton::setText(text);
    // The look shows the text as plain text, so an "&" in it (a zone name from the server) is a
    // character, never a keyboard mnemonic.
    setShortcut(QKeySequence());
    if (m_skin)
        m_skin->setLabel(text);
    updateGeometry();
}

void SkinnableButton::refreshSkinState()
{
    if (m_skin)
        m_skin->setCurrentState(m_skin->stateFor(isEnabled(), isDown(), underMouse(), isChecked()));
}

QSize SkinnableButton::sizeHint() const
{
    return m_skin ? m_skin->sizeHint() : QSize(80, 40);
}

QSize SkinnableButton::minimumSizeHint() const
{
    return m_skin ? m_skin->minimumSizeHint() : QSize();
}

void SkinnableButton::paintEvent(QPaintEvent *)
{
    if (m_skin)
        return;
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

void SkinnableButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        refreshSkinState();
}

bool SkinnableButton::event(QEvent *event)
{
    const bool result = QAbstractButton::event(event);
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        refreshSkinState();
        break;
    case QEvent::DynamicPropertyChange:
        if (static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "styleName" && m_skin)
            m_skin->hostStyleChanged();
        break;
    default:
        break;
    }
    return result;
}

void SkinnableButton::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging off a pressed button lifts it without a signal.
    QAbstractButton::mouseMoveEvent(event);
    refreshSkinState();
}

void SkinnableButton::checkStateSet()
{
    QAbstractButton::checkStateSet();
    refreshSkinState();
}
