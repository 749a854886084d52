/*
 * Builds a caption over a bar and keeps the bar's art stretched behind the content. The content
 * widget sits in the bar's layout, while the art stays outside it and is sized by an event filter.
 * Once attached, property changes of the group decide whether the caption is shown.
 */
#include "RadioButtonGroupSkin.h"

#include "components/RadioButtonGroup.h"
#include "components/SkinImage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

RadioButtonGroupSkin::RadioButtonGroupSkin(QWidget *parent)
    : Skin(parent), m_labelDisplay(new QLabel(this)), m_bar(new QWidget(this)),
      m_groupBackground(new SkinImage(m_bar)), m_contentGroup(new QWidget(m_bar)),
      m_contentLayout(new QHBoxLayout(m_contentGroup))
{
    // The base constructor makes a look transparent to the mouse, children included. This look
    // holds the real radio buttons, so without turning that off they would get no clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_labelDisplay->setObjectName(QStringLiteral("labelDisplay"));
    m_labelDisplay->setTextFormat(Qt::PlainText);
    m_labelDisplay->setAttribute(Qt::WA_TranslucentBackground);
    m_labelDisplay->hide();
    m_groupBackground->setObjectName(QStringLiteral("groupBackground"));
    m_groupBackground->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_groupBackground->setSliced(true);
    m_groupBackground->setSource(QStringLiteral("toggle_background"));
    m_contentGroup->setObjectName(QStringLiteral("contentGroup"));
    m_contentLayout->setContentsMargins(4, 4, 4, 4);
    m_contentLayout->setSpacing(4);

    auto *barLayout = new QVBoxLayout(m_bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addWidget(m_contentGroup);
    m_bar->installEventFilter(this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_labelDisplay);
    column->addWidget(m_bar, 1);
}

void RadioButtonGroupSkin::hostAttached()
{
    if (auto *group = qobject_cast<RadioButtonGroup *>(host())) {
        connect(
            group, &RadioButtonGroup::propertyChange, this,
            [this](const QString &name, const QVariant &, const QVariant &) { hostPropertyChanged(name); });
        // The label may have been set before the connection was made, so the caption is checked
        // once by hand.
        hostPropertyChanged(QStringLiteral("label"));
    }
}

void RadioButtonGroupSkin::hostPropertyChanged(const QString &)
{
    auto *group = qobject_cast<RadioButtonGroup *>(host());
    // The property's name is not looked at: each change reads the label again. A host of another
    // type hides the caption.
    m_labelDisplay->setVisible(group && !group->label().isEmpty());
}

bool RadioButtonGroupSkin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_bar && event->type() == QEvent::Resize) {
        m_groupBackground->setGeometry(m_bar->rect());
        // The art shares its parent with the content and must stay at the bottom of the stack, or
        // it would cover the buttons.
        m_groupBackground->lower();
    }
    return Skin::eventFilter(watched, event);
}
