#pragma once

#include "PopUpContainer.h"

class QGraphicsDropShadowEffect;
class QLabel;
class QPushButton;

// The message pop-up: a message (titleLabel) and one button (closeButton) that closes it. 300 wide,
// as high as its content. Open it through MySolvanePopupManager.
class AlertPopupContainer final : public PopUpContainer {
    Q_OBJECT
public:
    static constexpr int WIDTH = 300;
    explicit AlertPopupContainer(QWidget *parent = nullptr);

    // The standard message: a new alert opened modal over the owner, its button labelled "ok".
    static AlertPopupContainer *show(QWidget *owner, const QString &message);

    QPushButton *closeButton() const { return m_closeButton; }
    QGraphicsDropShadowEffect *dropShadowFilter() const { return m_dropShadowFilter; }
    QLabel *titleLabel() const { return m_titleLabel; }

    // The message, shown as plain text.
    QString message() const;
    void setMessage(const QString &text);
    void setCloseLabel(const QString &text);

private:
    QPushButton *m_closeButton = nullptr;
    QGraphicsDropShadowEffect *m_dropShadowFilter = nullptr;
    QLabel *m_titleLabel = nullptr;
};
