#pragma once

#include <QString>

// One cell of the main menu, fixed when the menu is set up.
class MenuItem {
public:
    // State bits: the greyed look, and no reaction to taps or holds.
    static constexpr int APPEARS_DISABLED = 1;
    static constexpr int IS_DISABLED = 2;
    static constexpr int ENABLED = 0;
    static constexpr int FAUX_DISABLED = APPEARS_DISABLED;
    static constexpr int DISABLED = APPEARS_DISABLED | IS_DISABLED;

    MenuItem() = default;
    // An empty disabledIcon means the item has no greyed art.
    MenuItem(int id, QString icon, QString disabledIcon, QString label, int state);

    int id() const { return m_id; }
    const QString &icon() const { return m_icon; }
    const QString &disabledIcon() const { return m_disabledIcon; }
    const QString &label() const { return m_label; }
    bool disabled() const { return m_disabled; }
    bool appearsDisabled() const { return m_appearsDisabled; }

private:
    int m_id = -1;
    QString m_icon;
    QString m_disabledIcon;
    QString m_label;
    bool m_disabled = false;
    bool m_appearsDisabled = false;
};
