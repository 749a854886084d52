#include "Fixtures.h"
#include "HomeDemoFixture.h"
#include "Screenshots.h"
#include "Seams.h"
#include "TestSupport.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "views/home/HomeHoldsPanel.h"
#include "views/home/HomeSetPointsPanel.h"
#include "views/home/HomeView.h"

#include <QLayout>
#include <QPushButton>
#include <QtTest>

// Where the home screen's parts sit across its states over the demo documents, at the content size
// of the window: what should stay put stays put, and what the user just changed stays in sight.
namespace {

using SD = MySolvaneSystemData;

QRect rectIn(const QWidget *widget, const QWidget *host)
{
    return QRect(widget->mapTo(host, QPoint(0, 0)), widget->size());
}

} // namespace

class tst_HomeLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<HomeDemoFixture> m_demo;
    HomeView *home() const { return m_demo->home(); }

    void open()
    {
        QVERIFY(m_demo->open());
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        settle();
    }
    // Lets the layouts and the pop-ups' anchors follow the last change.
    void settle() const
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            if (home())
                home()->layout()->activate();
        }
    }
    void shot(const QString &name)
    {
        settle();
        Screenshots::save(m_demo->frame().window(), QStringLiteral("HomeLayout_") + name);
    }
    QRect rectOf(const QWidget *widget) const { return rectIn(widget, home()); }
    // The rectangles of the control layout that no state change may move.
    QList<QRect> controlRects() const
    {
        QList<QRect> rects;
        for (const QWidget *w : {static_cast<QWidget *>(home()->setPoints()->heatEditor()),
                                 static_cast<QWidget *>(home()->setPoints()->coolEditor()),
                                 static_cast<QWidget *>(home()->holds()->activityButton()),
                                 static_cast<QWidget *>(home()->setPoints()->modeButton()),
                                 home()->area(HomeView::Area::IndoorTemp)})
            rects << (w->isVisible() || w == home()->area(HomeView::Area::IndoorTemp) ? rectOf(w) : QRect());
        return rects;
    }

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }
    void init() { m_demo = std::make_unique<HomeDemoFixture>(); }
    void cleanup() { m_demo.reset(); }

    // Loading hides the indoor temperature and the zone caption, but their space stays: the editors
    // do not slide over and back while the answers are awaited.
    void loadingMovesNothing_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("cool: one editor") << SD::MODE_COOL;
        QTest::newRow("auto: both editors") << SD::MODE_AUTO;
    }
    void loadingMovesNothing()
    {
        QFETCH(QString, mode);
        HomeDemo::sys()->setMode(mode);
        open();
        const QList<QRect> active = controlRects();
        QVERIFY(home()->setPoints()->coolEditor()->isVisible());

        home()->setCurrentState(HomeView::STATE_LOADING);
        settle();
        QVERIFY(!home()->area(HomeView::Area::IndoorTemp)->isVisible());
        QVERIFY(home()->zoneButton()->text().isEmpty());
        shot(QStringLiteral("loading_") + mode);
        QCOMPARE(controlRects().mid(0, 4), active.mid(0, 4));

        home()->setActiveState();
        settle();
        QCOMPARE(controlRects(), active);
    }
};

QTEST_MAIN(tst_HomeLayout)
#include "tst_HomeLayout.moc"
