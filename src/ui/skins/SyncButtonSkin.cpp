/*
 * Builds a framed row with a title and caption on the left and an icon on the right. The title is
 * filled in once, and setLabel changes only the caption. Each state change picks a background
 * style and an icon through two static functions, so both follow the same split of states.
 */
#include "SyncButtonSkin.h"

#include "components/VectorImage.h"
#include "skins/FeaturesButtonSkin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SyncButtonSkin::SyncButtonSkin(QWidget *parent)
    : Skin(parent), m_background(new QFrame(this)), m_titleDisplay(new QLabel(m_background)),
      m_labelDisplay(new QLabel(m_background)), m_icon(new VectorImage(m_background))
{
    m_background->setObjectName(QStringLiteral("background"));
    m_titleDisplay->setObjectName(QStringLiteral("titleDisplay"));
    m_labelDisplay->setObjectName(QStringLiteral("labelDisplay"));
    m_icon->setObjectName(QStringLiteral("icon"));
    // Letterboxing keeps the picture's proportions inside the fixed square.
    m_icon->setScaleMode(VectorImage::SCALE_LETTERBOX);
    m_icon->setFixedSize(30, 30);
    for (QLabel *label : {m_titleDisplay, m_labelDisplay}) {
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TranslucentBackground);
    }
    StyleSheet::setStyleName(m_titleDisplay, QStringLiteral("syncTitle"));
    StyleSheet::setStyleName(m_labelDisplay, QStringLiteral("syncCaption"));
    // Read once at construction; nothing here updates it if the text changes later.
    m_titleDisplay->setText(Texts::content(QStringLiteral("home.statusTimestampLabel")));

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_titleDisplay);
    texts->addWidget(m_labelDisplay);
    auto *row = new QHBoxLayout(m_background);
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(12);
    // The texts take all the spare width, which keeps the icon at the right edge.
    row->addLayout(texts, 1);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    // applyState first runs on attaching, so the icon is set here to have one before then.
    m_icon->setSource(iconFor(initialState()));
}

void SyncButtonSkin::setLabel(const QString &text)
{
    m_labelDisplay->setText(text);
}

QString SyncButtonSkin::backgroundStyleFor(const QString &state)
{
    // Down and over share the pressed style. Any other state, disabled included, gets the resting
    // one.
    return state == DOWN || state == OVER ? FeaturesButtonSkin::DOWN_BACKGROUND
                                          : FeaturesButtonSkin::UP_BACKGROUND;
}

QString SyncButtonSkin::iconFor(const QString &state)
{
    return state == DOWN || state == OVER ? QStringLiteral("icon_sync_over") : QStringLiteral("icon_sync");
}

void SyncButtonSkin::applyState()
{
    // The style name is a dynamic property, so it goes through setStyleName, which also polishes
    // the frame again.
    StyleSheet::setStyleName(m_background, backgroundStyleFor(currentState()));
    m_icon->setSource(iconFor(currentState()));
}

void SyncButtonSkin::resizeEvent(QResizeEvent *event)
{
    Skin::resizeEvent(event);
    // No layout manages the frame, so it must be fitted to the look by hand.
    m_background->setGeometry(rect());
}

QSize SyncButtonSkin::sizeHint() const
{
    // Takes the frame's own hint, but at least 200 by 56: a hint of 180 by 60 becomes 200 by 60.
    return m_background->sizeHint().expandedTo(QSize(200, 56));
}
