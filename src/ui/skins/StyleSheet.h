#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

// The application's style sheet (":/style/mysolvane.qss") and its named styles. A widget takes a
// named style through its "styleName" property; the sheet matches [styleName="..."].
class StyleSheet {
public:
    static constexpr quint32 ACCENT_COLOR = 0x00CCF8;

    // The sheet with its colour placeholders (@accent@, @brand@) filled in.
    static QString text(quint32 brandColor);
    // The part of it the first screen needs: the shared rules and the blocks marked @first. The
    // blocks marked @later match none of the first screen's widgets, so it looks the same under
    // either sheet.
    static QString firstScreenText(quint32 brandColor);
    // The sheet in the model's brand colour, applied to the whole application, followed by a
    // variant's own sheet (a resource path; none when empty), which wins where it is as specific.
    static void applyToApplication(const QString &variantSheet = QString());
    // The same with the first screen's part of the sheet only: less to parse and to match before
    // the first paint. applyToApplication follows once that screen has painted.
    static void applyFirstScreenToApplication(const QString &variantSheet = QString());
    // Gives the widget a named style and re-applies the sheet to it.
    static void setStyleName(QWidget *widget, const QString &name);
    static QString styleName(const QWidget *widget);
    static QString colorName(quint32 rgb);
    // A look that only the running app knows: a text colour from the model or from a look's table
    // of states, a text size fitted to the room. It is the widget's own small sheet, which wins
    // over its named style; nothing else gives a widget a sheet of its own. No colour and no size
    // (0) hand the look back to the named styles.
    static void setComputedLook(QWidget *widget, const std::optional<QColor> &textColor,
                                int textPixelSize = 0);
};
