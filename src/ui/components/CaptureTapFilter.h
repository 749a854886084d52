#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Sees the left-button presses and releases on a group of controls before the controls do, as a
// container hears taps in the capture phase: the handler returns true to take the event away from
// the control. Installed on the group and on every widget inside it when made; owned by the group.
class CaptureTapFilter final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(QWidget *target, QEvent *event)>;

    CaptureTapFilter(QWidget *group, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Handler m_handler;
};
