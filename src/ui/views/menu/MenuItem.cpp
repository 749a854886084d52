/*
 * Stores a cell's values and splits state into two flags: 1 only greys, 3 also disables.
 */
#include "MenuItem.h"

MenuItem::MenuItem(int id, QString icon, QString disabledIcon, QString label, int state)
    : m_id(id), m_icon(std::move(icon)), m_disabledIcon(std::move(disabledIcon)), m_label(std::move(label)),
      m_disabled((state & IS_DISABLED) != 0), m_appearsDisabled((state & APPEARS_DISABLED) != 0)
{
}
