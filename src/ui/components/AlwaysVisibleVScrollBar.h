#pragma once

#include <QScrollBar>

// A vertical scroll bar that nothing can hide: hiding it, fading it or dropping it when the content
// fits are all ignored, so a list always shows where it is. Drawn by MySolvaneVScrollBarSkin.
class AlwaysVisibleVScrollBar final : public QScrollBar {
    Q_OBJECT
public:
    explicit AlwaysVisibleVScrollBar(QWidget *parent = nullptr);

    // Ignores every request to hide.
    void setVisible(bool visible) override;
    // Opacity and scale are not offered by widgets; the bar stays fully drawn.

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
