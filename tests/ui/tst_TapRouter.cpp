#include "NavigatorScreen.h"
#include "ScreenFrame.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/TouchScrolling.h"
#include "managers/MySolvanePopupManager.h"

#include "TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A screen with a plain button, a button that stops taps, a panel that stops taps (with a label in
// it) and a scrolling list of labels.
class TapScreen : public NavigatorScreen {
public:
    QPushButton *plain = nullptr;
    QPushButton *stopping = nullptr;
    QLabel *panelLabel = nullptr;
    QLabel *row = nullptr;
    QScrollArea *list = nullptr;
    QList<QWidget *> taps;
    QStringList order;

    TapScreen()
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(40, 40, 40, 40);
        plain = new QPushButton(QStringLiteral("plain"), this);
        stopping = new QPushButton(QStringLiteral("stops"), this);
        stopping->setProperty("stopsTap", true);
        auto *panel = new QWidget(this);
        panel->setProperty("stopsTap", true);
        panel->setFixedHeight(40);
        panelLabel = new QLabel(QStringLiteral("in panel"), panel);
        list = new QScrollArea(this);
        list->setFixedHeight(120);
        auto *rows = new QWidget;
        auto *rowLayout = new QVBoxLayout(rows);
        for (int i = 0; i < 30; ++i) {
            auto *label = new QLabel(QStringLiteral("row %1").arg(i));
            label->setFixedHeight(30);
            rowLayout->addWidget(label);
            if (i == 1)
                row = label;
        }
        list->setWidget(rows);
        list->setWidgetResizable(true);
        TouchScrolling::enable(list);
        layout->addWidget(plain);
        layout->addWidget(stopping);
        layout->addWidget(panel);
        layout->addWidget(list);
        layout->addStretch();
        connect(plain, &QPushButton::clicked, this, [this] { order << QStringLiteral("clicked"); });
    }

protected:
    void tapHandler(QWidget *target) override
    {
        taps << target;
        order << QStringLiteral("tap");
    }
};

TapScreen *active(ViewNavigator &navigator)
{
    return static_cast<TapScreen *>(ScreenFrame::topOf(&navigator));
}

} // namespace

class tst_TapRouter : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenFrame> m_frame;
    ViewNavigator *navigator = nullptr;

private slots:
    void init()
    {
        m_frame = std::make_unique<ScreenFrame>(QSize(480, 500));
        navigator = m_frame->navigator();
        navigator->setFirstView(ViewNavigator::factory<TapScreen>());
        QVERIFY(QTest::qWaitForWindowExposed(m_frame->window()));
    }
    void cleanup()
    {
        MySolvanePopupManager::closePopup();
        navigator = nullptr;
        m_frame.reset();
    }

    void tapsReachTheScreenUnlessStopped()
    {
        TapScreen *screen = active(*navigator);
        QSignalSpy tapSignal(screen, &NavigatorScreen::tap);

        ScreenFrame::click(screen, QPoint(10, 10));
        QTRY_COMPARE(screen->taps.size(), 1);
        QCOMPARE(screen->taps.last(), screen);
        QCOMPARE(tapSignal.count(), 1);

        // A control's own click comes first, then the tap rises to the screen.
        ScreenFrame::click(screen->plain);
        QTRY_COMPARE(screen->taps.size(), 2);
        QCOMPARE(screen->taps.last(), screen->plain);
        QCOMPARE(screen->order.mid(1), (QStringList{"clicked", "tap"}));

        // A label in a list rises to the screen as well (it ignores the press itself).
        ScreenFrame::click(screen->row);
        QTRY_COMPARE(screen->taps.size(), 3);
        QCOMPARE(screen->taps.last(), screen->row);

        // Stopped: on the control itself and inside a container that stops taps.
        QSignalSpy stoppedClicked(screen->stopping, &QPushButton::clicked);
        ScreenFrame::click(screen->stopping);
        ScreenFrame::click(screen->panelLabel);
        QCoreApplication::processEvents();
        QCOMPARE(stoppedClicked.count(), 1);
        QCOMPARE(screen->taps.size(), 3);
    }

    void dragsAreNotTaps()
    {
        TapScreen *screen = active(*navigator);
        ScreenFrame::press(screen, QPoint(10, 10));
        ScreenFrame::drag(screen, QPoint(60, 12));
        ScreenFrame::release(screen, QPoint(60, 12));
        // A press that slides off the control it started on is no tap either.
        ScreenFrame::press(screen->plain, QPoint(5, 5));
        ScreenFrame::release(screen->plain, QPoint(5, -30));
        QCoreApplication::processEvents();
        QVERIFY(screen->taps.isEmpty());

        // A drag of the list moves the scroller; its release is no tap.
        QScroller *scroller = QScroller::scroller(screen->list->viewport());
        QSignalSpy states(scroller, &QScroller::stateChanged);
        const QPoint start = screen->row->rect().center();
        ScreenFrame::press(screen->row, start);
        for (int step = 1; step <= 8; ++step) {
            QTest::qWait(16);
            ScreenFrame::drag(screen->row, start - QPoint(0, step * 8));
        }
        ScreenFrame::release(screen->row, start - QPoint(0, 64));
        QCoreApplication::processEvents();
        bool dragged = false;
        for (const auto &args : states)
            dragged = dragged || args.at(0).value<QScroller::State>() == QScroller::Dragging;
        QVERIFY(dragged);
        QVERIFY(screen->taps.isEmpty());
        scroller->stop();
    }

    void coveredScreensAndPopupsGetNoTaps()
    {
        QPointer<TapScreen> first = active(*navigator);
        AlertPopupContainer::show(navigator->screenArea(), QStringLiteral("Stop"));
        // On the modal layer beside the pop-up, and on the pop-up itself.
        ScreenFrame::click(first, QPoint(10, 10));
        ScreenFrame::click(MySolvanePopupManager::popup(), QPoint(30, 30));
        QCoreApplication::processEvents();
        QVERIFY(first->taps.isEmpty());
        QVERIFY(MySolvanePopupManager::isPopupOpen());

        MySolvanePopupManager::closePopup();
        ViewNavigator::setTransitionsEnabled(true);
        navigator->pushView(ViewNavigator::factory<TapScreen>());
        // No longer the active one as soon as the change is asked for.
        QVERIFY(!first->isActiveScreen());
        navigator->settle();
        QVERIFY(navigator->isTransitionRunning());
        // The screen sliding out is no longer the active one.
        QVERIFY(first);
        QVERIFY(!first->isActiveScreen());
        ScreenFrame::click(first, QPoint(1, 1));
        QCoreApplication::processEvents();
        QVERIFY(first->taps.isEmpty());
        QSignalSpy complete(navigator, &ViewNavigator::viewChangeComplete);
        QVERIFY(complete.wait(2000));
        TapScreen *second = active(*navigator);
        ScreenFrame::click(second, QPoint(10, 10));
        QTRY_COMPARE(second->taps.size(), 1);
    }

    void controlThatChangesScreenOnClickIsSafe()
    {
        // The button's own screen goes away during its click; the tap that follows must not crash.
        TapScreen *screen = active(*navigator);
        connect(screen->plain, &QPushButton::clicked, navigator,
                [this] { navigator->replaceView(ViewNavigator::factory<TapScreen>()); });
        ScreenFrame::click(screen->plain);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(active(*navigator) != nullptr);
        QVERIFY(active(*navigator)->taps.isEmpty());
    }
};

QTEST_MAIN(tst_TapRouter)
#include "tst_TapRouter.moc"
