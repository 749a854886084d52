/*
 * Turns the button's enabled, pressed and hover conditions into a state name and shows that
 * state's art in a child image. Each event that can change a condition leads to updateState(),
 * which works the state out afresh.
 */
#include "ArtButton.h"

#include "VectorImage.h"

#include <QEvent>

ArtButton::ArtButton(QWidget *parent) : QAbstractButton(parent)
{
    m_image = new VectorImage(this);
    m_image->setScaleMode(VectorImage::SCALE_LETTERBOX);
    // Without this the child, which covers the whole button, would take the presses meant for it.
    m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::pressed, this, &ArtButton::updateState);
    connect(this, &QAbstractButton::released, this, &ArtButton::updateState);
    updateState();
}

void ArtButton::setArtTable(const QHash<QString, QString> &artByState)
{
    m_artByState = artByState;
    updateState();
}

QSize ArtButton::sizeHint() const
{
    return QSize(44, 44);
}

void ArtButton::updateState()
{
    // The order sets the priority: a pressed button is also under the mouse, yet must show "down",
    // and a disabled one ignores both.
    if (!isEnabled())
        m_state = QStringLiteral("disabled");
    else if (isDown())
        m_state = QStringLiteral("down");
    else if (underMouse())
        m_state = QStringLiteral("over");
    else
        m_state = QStringLiteral("up");
    // With art for "up" and "down" only, hovering shows the "up" art. With no "up" art either, the
    // source is an empty name.
    m_image->setSource(m_artByState.value(m_state, m_artByState.value(QStringLiteral("up"))));
}

void ArtButton::paintEvent(QPaintEvent *)
{
    // The art child draws the button.
}

void ArtButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    // Also arrives when a parent is enabled or disabled, since that changes this button too.
    if (event->type() == QEvent::EnabledChange)
        updateState();
}

void ArtButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    updateState();
}

void ArtButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    updateState();
}

void ArtButton::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    m_image->setGeometry(rect());
}
