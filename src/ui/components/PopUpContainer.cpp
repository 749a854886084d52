/*
 * Tracks opening in a flag that is cleared before closed() goes out, so a handler may call
 * closePopUp() again.
 */
#include "PopUpContainer.h"

PopUpContainer::PopUpContainer(QWidget *parent) : QWidget(parent)
{
    setProperty("stopsTap", true);
    hide();
}

void PopUpContainer::open()
{
    m_open = true;
    show();
    raise();
}

void PopUpContainer::closePopUp()
{
    if (!m_open)
        return;
    m_open = false;
    hide();
    emit closed();
}
