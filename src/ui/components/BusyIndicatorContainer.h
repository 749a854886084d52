#pragma once

#include <QFrame>

class QSvgRenderer;

// The busy overlay: a 100 x 100 bordered box with a turning spinner, kept centred over its parent.
// It lets mouse input through, so a tap on the screen behind it still reaches the screen.
class BusyIndicatorContainer final : public QFrame {
    Q_OBJECT
public:
    static constexpr int SIZE = 100;
    explicit BusyIndicatorContainer(QWidget *parent = nullptr);

    // The spinner's turn in degrees (moves while shown).
    int angle() const { return m_angle; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void centre();

    int m_angle = 0;
    int m_timer = 0;
};
