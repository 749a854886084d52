#pragma once

#include <QWidget>

// A container that opens over an owner (see MySolvanePopupManager) and announces closed() once when
// it closes. Taps inside it never reach the screen behind it.
class PopUpContainer : public QWidget {
    Q_OBJECT
public:
    explicit PopUpContainer(QWidget *parent = nullptr);

    bool isOpen() const { return m_open; }
    // Shows the container; called by the pop-up manager.
    void open();
    // Hides the container and announces closed(); nothing when it is not open.
    void closePopUp();

signals:
    void closed();

private:
    bool m_open = false;
};
