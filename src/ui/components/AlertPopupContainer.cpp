/*
 * Builds a message box with a single button and opens it through the pop-up manager. The visible
 * frame sits inside a transparent margin that leaves space for its shadow, and holds the message
 * above the centred button. Texts are not set at construction: show() hands the manager a callback
 * that fills them in, and a click on the button runs the base class's closePopUp().
 */
#include "AlertPopupContainer.h"

#include "managers/MySolvanePopupManager.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Room around the frame for its shadow.
constexpr int SHADOW_MARGIN = 14;
} // namespace

AlertPopupContainer::AlertPopupContainer(QWidget *parent) : PopUpContainer(parent)
{
    setObjectName(QStringLiteral("alertPopup"));
    setAttribute(Qt::WA_TranslucentBackground);
    // The width is fixed and the height free. Of the 300, the shadow margins take 2 x 14, leaving
    // 272 for the frame; its inner margins of 22 a side leave the message at most 228.
    setFixedWidth(WIDTH);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(SHADOW_MARGIN, SHADOW_MARGIN, SHADOW_MARGIN, SHADOW_MARGIN);
    auto *frame = new QFrame(this);
    StyleSheet::setStyleName(frame, QStringLiteral("popupFrame"));
    outer->addWidget(frame);

    m_dropShadowFilter = new QGraphicsDropShadowEffect(frame);
    m_dropShadowFilter->setBlurRadius(28);
    m_dropShadowFilter->setOffset(0, 6);
    m_dropShadowFilter->setColor(QColor(0, 0, 0, 170));
    // The effect applies to the frame with its children, and the frame takes ownership of it.
    frame->setGraphicsEffect(m_dropShadowFilter);

    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(22, 24, 22, 20);
    layout->setSpacing(20);

    m_titleLabel = new QLabel(frame);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    StyleSheet::setStyleName(m_titleLabel, QStringLiteral("popupMessage"));
    // Plain text shows markup characters in a message as they are, instead of interpreting them.
    m_titleLabel->setTextFormat(Qt::PlainText);
    // With the width fixed, a long message can only grow downwards, which needs wrapping.
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_titleLabel);

    m_closeButton = new QPushButton(frame);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    StyleSheet::setStyleName(m_closeButton, QStringLiteral("popupButton"));
    m_closeButton->setMinimumWidth(120);
    m_closeButton->setCursor(Qt::PointingHandCursor);
    auto *buttons = new QHBoxLayout;
    // Equal stretches on both sides keep the button centred at its own width, 120 or more.
    buttons->addStretch();
    buttons->addWidget(m_closeButton);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(m_closeButton, &QPushButton::clicked, this, &PopUpContainer::closePopUp);
}

AlertPopupContainer *AlertPopupContainer::show(QWidget *owner, const QString &message)
{
    auto *alert = new AlertPopupContainer;
    // The message is captured by value, so the callback does not depend on the caller's string.
    // Until the callback runs, message() is empty and the button has no label.
    MySolvanePopupManager::openPopup(alert, owner, true, [alert, message] {
        alert->setMessage(message);
        alert->setCloseLabel(Texts::content(QStringLiteral("ok")));
    });
    return alert;
}

QString AlertPopupContainer::message() const
{
    return m_titleLabel->text();
}

void AlertPopupContainer::setMessage(const QString &text)
{
    m_titleLabel->setText(text);
}

void AlertPopupContainer::setCloseLabel(const QString &text)
{
    m_closeButton->setText(text);
}
