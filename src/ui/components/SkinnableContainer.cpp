/*
 * Swaps the look of a container while keeping its content. setSkin gathers the widgets from the
 * current group, attaches the new look, moves them into its group, and deletes the old look last.
 * The enabled state is passed on after a swap and whenever it changes.
 */
#include "SkinnableContainer.h"

#include "skins/Skin.h"

#include <QEvent>
#include <QLayout>
#include <QVBoxLayout>

SkinnableContainer::SkinnableContainer(QWidget *parent) : QWidget(parent) {}

SkinnableContainer::SkinnableContainer(Skin *skin, QWidget *parent) : SkinnableContainer(parent)
{
    setSkin(skin);
}

void SkinnableContainer::setSkin(Skin *skin)
{
    if (skin == m_skin)
        return;
    // Gathered before anything moves, because adding a widget to another layout takes it out of
    // this one and would shift the indexes.
    QList<QWidget *> content;
    if (QWidget *group = contentGroup(); group && group->layout()) {
        QLayout *layout = group->layout();
        for (int i = 0; i < layout->count(); ++i) {
            if (QWidget *widget = layout->itemAt(i)->widget())
                content.append(widget);
        }
    }
    Skin *old = m_skin;
    // Has to be set before the addElement calls, which find their target through m_skin.
    m_skin = skin;
    if (m_skin)
        m_skin->attach(this);
    for (QWidget *widget : content)
        addElement(widget);
    // Deleted after the move, since a QObject takes its children with it.
    delete old;
    refreshSkinState();
    updateGeometry();
}

QWidget *SkinnableContainer::contentGroup() const
{
    if (m_skin && m_skin->contentGroup())
        return m_skin->contentGroup();
    return const_cast<SkinnableContainer *>(this);
}

void SkinnableContainer::addElement(QWidget *element)
{
    QWidget *group = contentGroup();
    if (!group->layout())
        new QVBoxLayout(group);
    group->layout()->addWidget(element);
}

QSize SkinnableContainer::sizeHint() const
{
    return m_skin ? m_skin->sizeHint() : QWidget::sizeHint();
}

void SkinnableContainer::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        refreshSkinState();
}

void SkinnableContainer::refreshSkinState()
{
    if (m_skin)
        m_skin->setCurrentState(isEnabled() ? QStringLiteral("normal") : QStringLiteral("disabled"));
}
