#include "components/TouchScrolling.h"

#include "TestSupport.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Counts the presses that reach it, the way a hold-to-open control starts its timer on press.
class PressRecorder : public QWidget {
public:
    int presses = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        ++releases;
        event->accept();
    }
};

} // namespace

class tst_TouchScrolling : public QObject {
    Q_OBJECT
private slots:
    void pressReachesControlAtOnceAndHoldIsNotCancelled()
    {
        QScrollArea area;
        area.resize(200, 200);
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        auto *recorder = new PressRecorder;
        recorder->setFixedSize(150, 60);
        layout->addWidget(recorder);
        layout->addSpacing(800);
        area.setWidget(content);
        QScroller *scroller = TouchScrolling::enable(&area);
        QVERIFY(scroller);
        QCOMPARE(scroller->target(), area.viewport());
        QCOMPARE(
            scroller->scrollerProperties().scrollMetric(QScrollerProperties::MousePressEventDelay).toReal(),
            0.0);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));

        // The press is there before any event loop turn: nothing holds it back.
        QTest::mousePress(recorder, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(recorder->presses, 1);
        // A long hold without moving stays a press: no scrolling starts, no release is faked.
        QTest::qWait(400);
        QCOMPARE(recorder->releases, 0);
        QVERIFY(scroller->state() != QScroller::Dragging && scroller->state() != QScroller::Scrolling);
        QTest::mouseRelease(recorder, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(recorder->releases, 1);
    }

    void plainWidgetTakesTheGestureItself()
    {
        QWidget widget;
        QScroller *scroller = TouchScrolling::enable(&widget);
        QCOMPARE(scroller->target(), &widget);
        QVERIFY(QScroller::hasScroller(&widget));
        TouchScrolling::disable(&widget);
        QVERIFY(!TouchScrolling::enable(nullptr));
    }
};

QTEST_MAIN(tst_TouchScrolling)
#include "tst_TouchScrolling.moc"
