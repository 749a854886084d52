#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class PopUpContainer;
class QWidget;

// Shows one pop-up at a time over an owner, centred, and keeps it centred when the owner is resized.
// A modal pop-up takes all input until it closes: it sits on a layer over the whole owner that
// takes every pointer input behind it, it holds the keyboard focus (focus that moves to a control
// behind it comes back), keys meant for controls behind it go nowhere, and the device's back and
// menu keys are swallowed. Opening a pop-up removes the one shown before without closing it. Screens pass the
// navigator's screen area as owner (NavigatorScreen::popupOwner()), so a message survives the screen change
// that follows it.
class MySolvanePopupManager final : public QObject {
    Q_OBJECT
public:
    // Takes the pop-up (it is deleted when a later one replaces it or the owner goes). The fill step
    // runs once the pop-up is open; the pop-up is then centred at the size the fill step gave it.
    static void openPopup(PopUpContainer *popup, QWidget *owner, bool modal = false,
                          const std::function<void()> &fill = {});
    // Closes the pop-up opened last (which then announces its close) when it is open.
    static void closePopup();
    static bool isPopupOpen();
    // The pop-up opened last, kept after it closed until the next one replaces it (tests read and
    // answer it through this).
    static PopUpContainer *popup();
    static QWidget *owner();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MySolvanePopupManager() = default;
    static MySolvanePopupManager *self();
    void removeHeld();
    void closeHandler();
    void resizeHandler();
    void stopListening();
    // Whether a modal pop-up is open and takes all input.
    bool isModalOpen() const;
    void takeInput(bool take);
    void focusChanged(QWidget *now);

    QPointer<PopUpContainer> m_popup;
    QPointer<QWidget> m_owner;
    // The modal layer under the pop-up (null for a pop-up that is not modal).
    QPointer<QWidget> m_layer;
    bool m_open = false;
    bool m_takingInput = false;
};
