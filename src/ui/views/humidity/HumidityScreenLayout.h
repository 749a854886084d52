#pragma once

#include <QList>

class QLabel;
class QWidget;

// The arrangement the humidity screens share: the title across the top, the choices in a column
// on the left and the stepper's box (or the warning shown in its place) on the right, both
// centred in the height left. Without choices the right column is centred on the screen.
class HumidityScreenLayout final {
public:
    static constexpr int CHOICE_WIDTH = 380;
    static constexpr int PANEL_WIDTH = 440;

    // The screen's one content element.
    static QWidget *build(QLabel *title, const QList<QWidget *> &choices, const QList<QWidget *> &panels);
};
