#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class NavigatorScreen;
class QWidget;

// The one tap mechanism of the application: an event filter on the application object (a button
// accepts its own release before a filter on the screen could see it) that hands a press and release
// on the active screen, or on any of its descendants, to that screen, after the control itself has
// handled the release. A widget whose "stopsTap" property is true stops the taps on it and on its
// descendants. A press that turns into a drag, or a release that the scroller cancelled, is no tap.
class TapRouter final : public QObject {
    Q_OBJECT
public:
    // Installs the filter once; later calls do nothing.
    static void install();
    // The first screen found from the widget up, when it is active and nothing on the way stops taps.
    static NavigatorScreen *tapScreen(QWidget *target);
    static bool stopsTap(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TapRouter(QObject *parent);
    void pressed(QWidget *target, const QPointF &globalPos, quint64 timestamp);
    void released(QWidget *target, const QPointF &globalPos);
    bool scrollerMoving() const;
    void reset();

    QPointer<QWidget> m_target;
    QPointer<NavigatorScreen> m_screen;
    QPointF m_pressPos;
    quint64 m_pressTimestamp = 0;
    bool m_tracking = false;
};
