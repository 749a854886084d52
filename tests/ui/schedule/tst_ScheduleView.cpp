#include "ScreenFrame.h"
#include "TestSupport.h"

#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/PeriodEditor.h"
#include "components/SelectorRow.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "views/schedule/ScheduleActivityPopup.h"
#include "views/schedule/ScheduleMenuView.h"
#include "views/schedule/ScheduleView.h"

#include <QPushButton>
#include <QtTest>

class tst_ScheduleView : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

    ScheduleView *open(ScreenFrame &frame)
    {
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<ScheduleMenuView>());
        return frame.top<ScheduleView>();
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
        Model::setZoneIndex(1);
    }
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    void looks()
    {
        ScreenFrame frame;
        open(frame);
        Screenshots::save(frame.window(), QStringLiteral("ScheduleMenuView"));
        auto *menu = frame.top<ScheduleMenuView>();
        ScreenFrame::click(menu->list()->rendererAt(1));
        auto *view = frame.top<ScheduleView>();
        QVERIFY(view);
        Screenshots::save(frame.window(), QStringLiteral("ScheduleView_default"));
        ScreenFrame::click(view->editor(2)->timeButton());
        Screenshots::save(frame.window(), QStringLiteral("ScheduleView_selected"));
        ScreenFrame::click(view, QPoint(3, view->height() - 3));
        ScreenFrame::click(view->editor(2)->activityButton());
        Screenshots::save(frame.window(), QStringLiteral("ScheduleView_activity"));
        ScreenFrame::click(view, QPoint(3, view->height() - 3));
        ScreenFrame::click(view->editor(5)->activityButton());
        Screenshots::save(frame.window(), QStringLiteral("ScheduleView_activity5"));
        ScreenFrame::click(view, QPoint(3, view->height() - 3));
        ScreenFrame::click(view->zoneRow()->middleButton());
        Screenshots::save(frame.window(), QStringLiteral("CopyZoneScheduleView"));
        ScreenFrame::click(frame.top<MySolvaneView>()->backButton());
        ScreenFrame::click(frame.top<ScheduleView>()->dayRow()->middleButton());
        Screenshots::save(frame.window(), QStringLiteral("CopyZoneScheduleDayView"));
    }
};

QTEST_MAIN(tst_ScheduleView)
#include "tst_ScheduleView.moc"
