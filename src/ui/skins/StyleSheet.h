#pragma once

#include <QString>

class QWidget;

// The application's style sheet (":/style/mysolvane.qss") and its named styles. A widget takes a
// named style through its "styleName" property; the sheet matches [styleName="..."].
class StyleSheet {
public:
    static constexpr quint32 ACCENT_COLOR = 0x00CCF8;

    // The sheet with its colour placeholders (@accent@, @brand@) filled in.
    static QString text(quint32 brandColor);
    // The sheet in the model's brand colour, applied to the whole application.
    static void applyToApplication();
    // Gives the widget a named style and re-applies the sheet to it.
    static void setStyleName(QWidget *widget, const QString &name);
    static QString styleName(const QWidget *widget);
    static QString colorName(quint32 rgb);
};
