/*
 * Exercises the utility event setup menu: its labels and size, the screen behind each row, and the
 * ways in and out. The tests run in demo mode, open the menu through the screen factory and tap
 * rows by their value. After each visit they close the screen again, because tapRow() needs the
 * menu on top. Two of the rows have no fixed target; they read the stored response at the moment
 * of the tap, so the tests change it while the menu is already open.
 */
#include "FeatureScreenFrame.h"
#include "TestSupport.h"

#include "MySolvaneScreens.h"
#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/menu/MenuItemList.h"
#include "views/menu/MenuItemRenderer.h"
#include "views/menu/MenuRows.h"
#include "views/menu/MenuView.h"
#include "views/utilityEvents/UtilityEventSetupDemandOffsetView.h"
#include "views/utilityEvents/UtilityEventSetupDemandResponseView.h"
#include "views/utilityEvents/UtilityEventSetupDemandSetpointsView.h"
#include "views/utilityEvents/UtilityEventSetupPriceLimitOffsetView.h"
#include "views/utilityEvents/UtilityEventSetupPriceResponseView.h"
#include "views/utilityEvents/UtilityEventSetupPriceSetpointsView.h"
#include "views/utilityEvents/UtilityEventSetupResponseLimitsView.h"
#include "views/utilityEvents/UtilityEventSetupRestoreDefaultsView.h"
#include "views/utilityEvents/UtilityEventSetupView.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
using View = UtilityEventSetupView;

// Goes through the screen factory instead of constructing the view directly, so the registration
// of the menu under its identifier is tested too.
View *open(FeatureScreenFrame &f)
{
    f.pushFactory(MySolvaneScreens::factory(MySolvaneScreens::UTILITY_EVENT_SETUP_VIEW));
    return f.frame().top<View>();
}

// Turns a row's value into its position and clicks the renderer there. The menu must be the top
// screen, and a value without a row is stopped before it is used as an index. A failure returns
// from this helper only, so the calling test goes on.
void tapRow(FeatureScreenFrame &f, int value)
{
    auto *view = f.frame().top<View>();
    QVERIFY(view);
    const int index = view->rows()->indexOf(value);
    QVERIFY(index >= 0);
    ScreenFrame::click(view->list()->rendererAt(index));
}

// ABSENT becomes a null string and "" stays an empty one, which keeps a missing element and an
// empty element two separate cases.
void setResponse(const QString &name, const QString &value)
{
    DocumentEdit::setSystemText(QStringLiteral("config/utilityEvent/") + name,
                                value == Fixtures::ABSENT ? QString() : value);
}
} // namespace

// The utility-event setup menu in demo mode: its six rows, where each leads, the settings rows
// that follow the response stored at the tap, and the main menu's row that opens it.
class tst_UtilityEventSetupView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }

    void sixRowsInOrder_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("F") << "F";
        QTest::newRow("C") << "C";
    }
    void sixRowsInOrder()
    {
        QFETCH(QString, units);
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        Model::systemData()->setCfgem(units);
        View *view = open(f);
        QVERIFY(view);
        QStringList expected;
        // The text keys count from 1, so Item1 belongs to the row at index 0.
        for (int i = 1; i <= 6; ++i)
            expected << Texts::content(QStringLiteral("utilityEventSetupItem%1").arg(i));
        QStringList labels;
        for (int i = 0; i < view->list()->count(); ++i) {
            labels << view->list()->items().at(i).toMap().value(QStringLiteral("label")).toString();
            // The rows stay enabled in demo mode, and each must be at least one full row high to
            // be easy to tap.
            QVERIFY(view->list()->rendererAt(i)->isEnabled());
            QVERIFY(view->list()->rendererAt(i)->height() >= ItemRenderer::ROW_HEIGHT);
        }
        // Whole lists are compared, so a missing, extra or swapped row fails, not just a wrong
        // label.
        QCOMPARE(labels, expected);
        // Each row was found to be at least ROW_HEIGHT high, so this total leaves no more than 2
        // units for everything else in the list.
        QCOMPARE(view->list()->height(), 6 * ItemRenderer::ROW_HEIGHT + 2);
        QCOMPARE(view->titleLabel()->text(), Texts::content(QStringLiteral("utilityEventSetupTitle")));
        QCOMPARE(view->helpID(), QStringLiteral("SCHEDULING-SCS-21-0"));
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Utility Event Setup"));
        QVERIFY(view->getAnalyticsData().parameters().isEmpty());
        Screenshots::save(f.window(), QStringLiteral("UtilityEventSetupView_") + units);
    }

    // Rows 2 and 4 look at the response when tapped: only exactly "absolute" opens the set points.
    void settingsRowsFollowTheStoredResponse_data()
    {
        QTest::addColumn<QString>("response");
        QTest::addColumn<bool>("setPoints");
        QTest::newRow("offset") << "offset" << false;
        QTest::newRow("absolute") << "absolute" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("missing") << Fixtures::ABSENT << false;
        // The comparison respects letter case: "Absolute" counts as not absolute, just like an
        // empty or a missing answer.
        QTest::newRow("another letter case") << "Absolute" << false;
    }
    void settingsRowsFollowTheStoredResponse()
    {
        QFETCH(QString, response);
        QFETCH(bool, setPoints);
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        // The menu is opened before the response is set. If the target were chosen while the rows
        // are built, the "absolute" row would still show the demo system's answer for price events
        // and fail.
        QVERIFY(open(f));
        // Changed after the menu was built: the tap reads it.
        setResponse(QStringLiteral("priceResp"), response);
        // Both responses get the same value, so the one setPoints flag describes the target of
        // both settings rows.
        setResponse(QStringLiteral("demandResp"), response);
        tapRow(f, View::ROW_PRICE_SETTINGS);
        if (setPoints)
            QVERIFY(f.frame().top<UtilityEventSetupPriceSetpointsView>());
        else
            QVERIFY(f.frame().top<UtilityEventSetupPriceLimitOffsetView>());
        // The screen has to be closed before the next tap, as tapRow() looks for the menu on top.
        // The cast is needed because the navigator returns its general screen type, which is not
        // used for buttons here.
        ScreenFrame::click(qobject_cast<MySolvaneView *>(f.frame().top())->backButton());
        tapRow(f, View::ROW_DEMAND_SETTINGS);
        if (setPoints)
            QVERIFY(f.frame().top<UtilityEventSetupDemandSetpointsView>());
        else
            QVERIFY(f.frame().top<UtilityEventSetupDemandOffsetView>());
    }

    // Walks through all six rows in a single frame, so each visit also shows that the one before
    // it left the menu usable.
    void rowsOpenTheirScreens()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        QVERIFY(open(f));
        // The demo system answers price events by offset and demand events absolutely.
        const QList<std::pair<int, const QMetaObject *>> rows = {
            {View::ROW_PRICE_RESPONSE, &UtilityEventSetupPriceResponseView::staticMetaObject},
            {View::ROW_PRICE_SETTINGS, &UtilityEventSetupPriceLimitOffsetView::staticMetaObject},
            {View::ROW_DEMAND_RESPONSE, &UtilityEventSetupDemandResponseView::staticMetaObject},
            {View::ROW_DEMAND_SETTINGS, &UtilityEventSetupDemandSetpointsView::staticMetaObject},
            {View::ROW_RESPONSE_LIMITS, &UtilityEventSetupResponseLimitsView::staticMetaObject},
            {View::ROW_RESTORE_DEFAULTS, &UtilityEventSetupRestoreDefaultsView::staticMetaObject}};
        for (const auto &[row, screen] : rows) {
            tapRow(f, row);
            NavigatorScreen *top = f.frame().top();
            QVERIFY(top);
            // The exact class is compared through its meta-object. A cast would also accept a
            // subclass of the expected screen.
            QCOMPARE(top->metaObject(), screen);
            // The home screen, the menu and the opened screen make 3, so the menu stays below and
            // is not replaced.
            QCOMPARE(f.navigator()->length(), 3);
            // The screens get no data from the menu; they find what they need in the model.
            QVERIFY(!top->data());
            // Cancel (or, on the restore screen, No) returns to the menu, rebuilt.
            if (auto *restore = qobject_cast<UtilityEventSetupRestoreDefaultsView *>(top))
                ScreenFrame::click(restore->noButton());
            else
                ScreenFrame::click(qobject_cast<MySolvaneView *>(top)->backButton());
            QVERIFY(f.frame().top<View>());
        }
        // Checked after all six visits: entering and cancelling must leave no change behind on any
        // of these screens.
        QVERIFY(!Model::systemHasChanges());
    }

    void mainMenuRowOpensTheSetupMenu()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        f.pushFactory(MySolvaneScreens::factory(MySolvaneScreens::MENU_VIEW));
        auto *menu = f.frame().top<MenuView>();
        QVERIFY(menu);
        // Looks the row up by its menu identifier, so the test does not depend on where the row
        // stands in the main menu.
        MenuItemRenderer *row = menu->list()->rendererFor(MenuView::MENU_UTILITY_EVENTS);
        QVERIFY(row && row->isEnabled());
        ScreenFrame::click(row);
        View *view = f.frame().top<View>();
        QVERIFY(view);
        QVERIFY(!view->data());
        // Back returns to the main menu, Done to the home screen.
        ScreenFrame::click(view->backButton());
        QVERIFY(f.frame().top<MenuView>());
        // The main menu is fetched anew from the navigator, since the pointer from before the
        // visit may no longer be the one on top.
        ScreenFrame::click(f.frame().top<MenuView>()->list()->rendererFor(MenuView::MENU_UTILITY_EVENTS));
        // Done skips the main menu that lies in between, where Back stopped at it.
        ScreenFrame::click(f.frame().top<View>()->doneButton());
        QVERIFY(f.frame().top<standin::HomeView>());
    }

    // The record disappears while the menu is open. With no response to read, the price settings
    // row takes the same way as for a missing answer and opens the offset screen.
    void withoutASystemRecordTheRowsStillOpen()
    {
        FeatureScreenFrame f;
        QVERIFY(f.startDemo());
        QVERIFY(open(f));
        Model::setSystemData(nullptr);
        tapRow(f, View::ROW_PRICE_SETTINGS);
        // The edit screen waits for the record.
        auto *edit = f.frame().top<UtilityEventSetupPriceLimitOffsetView>();
        QVERIFY(edit);
        QCOMPARE(edit->currentState(), MySolvaneView::STATE_LOADING);
        // Cancel has to work during loading too, otherwise the user would be stuck here until a
        // record arrives.
        ScreenFrame::click(edit->backButton());
        QVERIFY(f.frame().top<View>());
    }
};

QTEST_MAIN(tst_UtilityEventSetupView)
#include "tst_UtilityEventSetupView.moc"
