#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps a pop-up of a screen placed by a control of that screen: whenever the pop-up shows or its content
// changes, or the screen changes size, it moves next to the control, at its size hint, kept inside the
// screen. Owned by the pop-up.
class OverlayAnchor final : public QObject {
    Q_OBJECT
public:
    enum Placement {
        Above,   // over the control, left edges aligned
        Below,   // under the control, left edges aligned
        LeftOf,  // beside the control on its left, centred on it
        RightOf, // beside the control on its right, centred on it; on its left when the right is short
        Centered // in the middle of the screen
    };

    // Between a pop-up and its control.
    static constexpr int GAP = 8;

    OverlayAnchor(QWidget *overlay, QWidget *anchor, Placement placement);

    void place();
    // Controls the pop-up must leave in sight: it moves under (else over) one it would cover, where
    // the screen has room.
    void setKeepClear(const QList<QWidget *> &widgets);
    // Beside the control but centred on another one's height (LeftOf and RightOf).
    void setCentredOn(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_overlay;
    QPointer<QWidget> m_anchor;
    QPointer<QWidget> m_host;
    Placement m_placement;
    QList<QPointer<QWidget>> m_keepClear;
    QPointer<QWidget> m_centredOn;
};
