#pragma once

#include "ViewStack.h"

#include <QString>
#include <QVariant>
#include <functional>

// One row of a menu screen, as the screen declares it for MenuRows (which builds the list and acts
// on taps). A row has a label (the text of its key in bundle "content"), optionally art and greyed
// art (tiles) or a detail text (the right column of two-column rows), a value (by default its place
// among the rows declared), a "shown" and an "enabled" gate (by default always), and what a tap
// does: push a screen, by its name in the table of screens or by factory, with optional data, or
// run an action. A row may also act on a hold of HOLD_TIME. A row whose screen is not built yet
// shows disabled; a disabled row is greyed and takes no tap or hold.
//
//   MenuRow(QStringLiteral("profilesItem2"))
//       .value(1)
//       .enabledWhen([] { return humidityOffered(); })
//       .opens(MySolvaneScreens::HUMIDITY_VIEW)
//
// Write the key as a string literal in MenuRow( ), so the check that every key has an English text
// finds it.
class MenuRow {
public:
    using Gate = std::function<bool()>;
    using Action = std::function<void()>;

    // The hold that opens hidden settings (a named interval of Seams, "hiddenFeatureTime").
    static constexpr int HOLD_TIME = 5000;

    explicit MenuRow(const QString &textKey);

    MenuRow &art(const QString &icon, const QString &greyedIcon = QString());
    MenuRow &detail(const QString &text);
    MenuRow &value(const QVariant &value);
    MenuRow &shownWhen(Gate gate);
    MenuRow &enabledWhen(Gate gate);
    // A tap pushes the screen of that name in MySolvaneScreens (with the data, or none).
    MenuRow &opens(const QString &screenName, ViewData data = nullptr);
    // A tap pushes a screen of this factory.
    MenuRow &opens(ScreenFactory screen, ViewData data = nullptr);
    // A tap runs the action.
    MenuRow &does(Action action);
    // A press held for HOLD_TIME pushes the screen of that name, or runs the action, when the time
    // is up; the release that ends it is then no tap.
    MenuRow &holdOpens(const QString &screenName, ViewData data = nullptr);
    MenuRow &holdDoes(Action action);

    QString textKey() const { return m_textKey; }
    QString label() const;
    QString icon() const { return m_icon; }
    QString greyedIcon() const { return m_greyedIcon; }
    QString detailText() const { return m_detail; }
    // Invalid until a value is given (MenuRows then gives the row its place).
    QVariant rowValue() const { return m_value; }
    QString screenName() const { return m_tap.screenName; }
    QString holdScreenName() const { return m_hold.screenName; }
    bool hasHold() const { return m_hold.isSet(); }

    bool isShown() const { return !m_shown || m_shown(); }
    // Its gate allows it, and the screen a tap opens is built.
    bool isEnabled() const;

    // Acts as a tap (or a hold) does, on the navigator of that screen. False when there is
    // nothing to do (no such action, or its screen is not built).
    bool tap(NavigatorScreen *screen) const;
    bool hold(NavigatorScreen *screen) const;

private:
    struct Reaction {
        QString screenName;
        ScreenFactory factory;
        ViewData data;
        Action action;
        bool isSet() const { return !screenName.isEmpty() || factory || action; }
        ScreenFactory screen() const;
        bool run(NavigatorScreen *from) const;
    };

    QString m_textKey;
    QString m_icon;
    QString m_greyedIcon;
    QString m_detail;
    QVariant m_value;
    Gate m_shown;
    Gate m_enabled;
    Reaction m_tap;
    Reaction m_hold;
};
