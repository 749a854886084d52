/*
 * Clicks through the zone renaming screens in a test frame and checks both the screens and the
 * zone names in the model. Before each row the model is reset, the clock replaced and a small set
 * of zones installed; a test then opens the grid over a home screen and moves on with helpers that
 * click and return the view now on top. Each helper relies on the right screen being on top
 * already, so they have to be called in the order a user would go: grid, menu, then common or
 * custom names, then the question. The length of the navigator's stack shows how many screens an
 * answer closed.
 */
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "MySolvaneScreens.h"
#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/FilteredTextField.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/SkinnableButton.h"
#include "components/ToggleButtonGrid.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/settings/ZoneNamesCommonView.h"
#include "views/settings/ZoneNamesCustomView.h"
#include "views/settings/ZoneNamesMenuView.h"
#include "views/settings/ZoneNamesSaveView.h"
#include "views/settings/ZoneNamesView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The zone-name screens in demo mode: the zone grid, the ways to a name, the confirmation and the
// screens it closes.
class tst_ZoneNamesViews : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<ScreenFrame> m_frame;

    template <typename T> T *top() const { return m_frame->top<T>(); }
    int length() const { return m_frame->navigator()->length(); }

    // Zones 1, 2 and 4 enabled, 3 not; zone 2's name carries an ampersand.
    static void installZones()
    {
        // Zone 3 is disabled, so button numbers and zone ids part ways after the second: button 3
        // stands for zone 4.
        SystemDocument()
            .zone({1, QStringLiteral("Living Room"), true, {}})
            .zone({2, QStringLiteral("R&D"), true, {}})
            .zone({3, QStringLiteral("Attic"), false, {}})
            .zone({4, QStringLiteral("Kid's \"Den\""), true, {}})
            .install();
    }
    // The zone grid over a stand-in home screen, as the main menu opens it.
    ZoneNamesView *openGrid()
    {
        // A new frame for each call, so the stack starts with the home screen and the grid, a
        // length of 2.
        m_frame = std::make_unique<ScreenFrame>();
        m_frame->navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        m_frame->navigator()->pushView(MySolvaneScreens::factory(MySolvaneScreens::ZONE_NAMES_VIEW));
        return top<ZoneNamesView>();
    }
    // From the grid to the menu of zone button n.
    ZoneNamesMenuView *openMenu(int n)
    {
        // Counts buttons, not zone ids, and needs the grid on top.
        ScreenFrame::click(top<ZoneNamesView>()->buttonGrid()->button(n));
        return top<ZoneNamesMenuView>();
    }
    ZoneNamesCommonView *openCommon()
    {
        // Row 0 of the menu leads to the common names, row 1 to the custom one. The menu has to be
        // on top for both.
        ScreenFrame::click(top<ZoneNamesMenuView>()->list()->rendererAt(0));
        return top<ZoneNamesCommonView>();
    }
    ZoneNamesCustomView *openCustom()
    {
        ScreenFrame::click(top<ZoneNamesMenuView>()->list()->rendererAt(1));
        return top<ZoneNamesCustomView>();
    }
    static void type(ZoneNamesCustomView *view, const QString &text)
    {
        QLineEdit *input = view->nameTextInput()->input();
        input->setFocus();
        // The old name is removed with a key press too, so the whole change reaches the field as a
        // user's editing would. With an empty text the field is left empty.
        input->selectAll();
        QTest::keyClick(input, Qt::Key_Backspace);
        QTest::keyClicks(input, text);
    }
    // Reads the name from the model by zone id, independent of what a screen shows.
    static QString zoneName(int zone) { return Model::systemData()->getZoneName(zone); }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
        // Comes after the demo data, so that the tests find these zones and not the demo ones.
        installZones();
    }
    void cleanup()
    {
        // The screens go first, while the clock and the model they were opened with are still in
        // place.
        m_frame.reset();
        m_clock.reset();
        TestSupport::resetModel();
    }

    // One button per enabled zone in document order, mapped to its id; the rest disabled. A name
    // from the server is shown as it is, its "&" no shortcut.
    void gridShowsTheEnabledZones()
    {
        ZoneNamesView *grid = openGrid();
        QVERIFY(grid);
        QCOMPARE(grid->helpID(), QStringLiteral("ZONE_NAMES-ZNS-0-0"));
        QCOMPARE(grid->getAnalyticsData().title(), QStringLiteral("Zone Names - Select Zone"));
        const QStringList names = {"Living Room", "R&D", "Kid's \"Den\""};
        const QStringList ids = {"1", "2", "4"};
        // Buttons count from 1 and the lists from 0: button 3 is compared with names.at(2) and id
        // "4". From button 4 on the lists are not read, and the dictionary must give an empty
        // string.
        for (int n = 1; n <= ToggleButtonGrid::BUTTON_COUNT; ++n) {
            SkinnableButton *button = grid->buttonGrid()->button(n);
            QCOMPARE(button->isEnabled(), n <= 3);
            QCOMPARE(button->text(), n <= 3 ? names.at(n - 1) : QString());
            QCOMPARE(grid->zoneDictionary().value(button), n <= 3 ? ids.at(n - 1) : QString());
            // Qt buttons turn an "&" in their text into a shortcut; "R&D" set as it is could
            // answer to Alt+D.
            QVERIFY(button->shortcut().isEmpty());
        }
        Screenshots::save(m_frame->window(), QStringLiteral("ZoneNamesView"));

        // The menu, the custom screen and the question name the zone as it is called now.
        ZoneNamesMenuView *menu = openMenu(3);
        QVERIFY(menu);
        QCOMPARE(menu->titleLabel()->text(), QStringLiteral("Rename Kid's \"Den\""));
        // Plain text keeps the label from reading markup into a zone's name.
        QCOMPARE(menu->titleLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(menu->helpID(), QStringLiteral("ZONE_NAMES-ZNS-1-0"));
        QCOMPARE(menu->list()->rendererAt(0)->labelDisplay()->text(),
                 Texts::content(QStringLiteral("zoneNames.common")));
        QVERIFY(menu->findChild<ItemRenderer *>(QStringLiteral("zoneButton2")));
        Screenshots::save(m_frame->window(), QStringLiteral("ZoneNamesMenuView"));
        ZoneNamesCustomView *custom = openCustom();
        QCOMPARE(custom->titleLabel()->text(), QStringLiteral("Rename Kid's \"Den\""));
        QVERIFY(!custom->infoButton()->isVisible());
        QCOMPARE(custom->doneButton()->text(), Texts::content(QStringLiteral("next")));
        QCOMPARE(custom->getAnalyticsData().title(), QStringLiteral("Zone Names - Custom"));
    }

    // Every road to a name ends on the zone grid after Yes: three screens closed, four from the
    // second page of common names. The grid shows the new name.
    void yesReturnsToTheGrid_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("aboveGrid");
        // The last column counts the screens above the grid when the question is up: menu, names
        // and question make 3, and the second page of names adds one. Name 12 is button 3 of that
        // page, 9 + 3.
        QTest::newRow("first page, name 3") << "page0" << Texts::content(QStringLiteral("zoneName3")) << 3;
        QTest::newRow("second page, name 12") << "page1" << Texts::content(QStringLiteral("zoneName12")) << 4;
        QTest::newRow("custom, after the common names") << "custom"
                                                        << "Den 2" << 3;
    }
    void yesReturnsToTheGrid()
    {
        QFETCH(QString, road);
        QFETCH(QString, name);
        QFETCH(int, aboveGrid);
        openGrid();
        openMenu(2);
        if (road == QLatin1String("custom")) {
            openCommon();
            // Back closes the common names, so the menu is on top again for openCustom() and this
            // road also ends with 3 screens above the grid.
            ScreenFrame::click(top<ZoneNamesCommonView>()->backButton());
            type(openCustom(), name);
            ScreenFrame::click(top<ZoneNamesCustomView>()->doneButton());
        } else {
            ZoneNamesCommonView *common = openCommon();
            QCOMPARE(common->page(), 0);
            QCOMPARE(common->doneButton()->text(), Texts::content(QStringLiteral("more")));
            if (road == QLatin1String("page1")) {
                ScreenFrame::click(common->doneButton());
                // The second page is a view of its own on top of the first, so the pointer has to
                // be fetched again before anything is checked or clicked.
                common = top<ZoneNamesCommonView>();
                QCOMPARE(common->page(), 1);
                QVERIFY(!common->doneButton()->isVisible());
                Screenshots::save(m_frame->window(), QStringLiteral("ZoneNamesCommonView_page1"));
            } else {
                Screenshots::save(m_frame->window(), QStringLiteral("ZoneNamesCommonView_page0"));
            }
            // Nine names to a page: page 0 shows zoneName1 to zoneName9, page 1 zoneName10 to
            // zoneName18.
            for (int n = 1; n <= 9; ++n)
                QCOMPARE(common->zoneButton(n)->text(),
                         Texts::content(QStringLiteral("zoneName%1").arg(common->page() * 9 + n)));
            ScreenFrame::click(common->zoneButton(3));
        }
        auto *save = top<ZoneNamesSaveView>();
        QVERIFY(save);
        // The 2 are the home screen and the grid, giving 5 for the first page and the custom road,
        // 6 for the second page.
        QCOMPARE(length(), 2 + aboveGrid);
        QCOMPARE(save->titleLabel()->text(), QStringLiteral("Rename R&D\nto ") + name + QStringLiteral("?"));
        QVERIFY(!save->backButton()->isVisible());
        QVERIFY(!save->doneButton()->isVisible());
        QCOMPARE(save->helpID(), QStringLiteral("ZONE_NAMES-ZNS-3-0"));
        if (road == QLatin1String("page0"))
            Screenshots::save(m_frame->window(), QStringLiteral("ZoneNamesSaveView"));
        // Choosing a name writes nothing yet; the model changes only after the click on Yes below.
        QCOMPARE(zoneName(2), QStringLiteral("R&D"));

        ScreenFrame::click(save->yesButton());
        auto *grid = top<ZoneNamesView>();
        QVERIFY(grid);
        // Home and grid are left, whichever road was taken. The grid under the closed screens must
        // show the new name as well as the model, and the other zones keep theirs.
        QCOMPARE(length(), 2);
        QCOMPARE(zoneName(2), name);
        QCOMPARE(grid->buttonGrid()->button(2)->text(), name);
        QCOMPARE(zoneName(4), QStringLiteral("Kid's \"Den\""));
    }

    // No goes back to the screen that chose the name and writes nothing. The custom field then
    // starts with what the first page chose, but never with a choice of the second page.
    void noKeepsTheChoiceOfTheFirstPageOnly_data()
    {
        QTest::addColumn<bool>("secondPage");
        QTest::newRow("first page") << false;
        QTest::newRow("second page") << true;
    }
    void noKeepsTheChoiceOfTheFirstPageOnly()
    {
        QFETCH(bool, secondPage);
        openGrid();
        openMenu(1);
        ZoneNamesCommonView *common = openCommon();
        if (secondPage) {
            ScreenFrame::click(common->doneButton());
            common = top<ZoneNamesCommonView>();
        }
        // Kept as a string before the click, to compare with the custom field after the common
        // names are closed.
        const QString picked = common->zoneButton(5)->text();
        ScreenFrame::click(common->zoneButton(5));
        ScreenFrame::click(top<ZoneNamesSaveView>()->noButton());
        common = top<ZoneNamesCommonView>();
        QVERIFY(common);
        // No closes just the question, so the page that chose the name is on top again.
        QCOMPARE(common->page(), secondPage ? 1 : 0);
        QCOMPARE(zoneName(1), QStringLiteral("Living Room"));
        QVERIFY(!Model::systemHasChanges);
        ScreenFrame::click(common->backButton());
        // From the second page the first Back leads to the first page, and it takes another to
        // reach the menu.
        if (secondPage)
            ScreenFrame::click(top<ZoneNamesCommonView>()->backButton());
        QVERIFY(top<ZoneNamesMenuView>());
        ZoneNamesCustomView *custom = openCustom();
        // A choice on the first page fills the field in place of the zone's name. After a choice
        // on the second page the field still starts with the current name, "Living Room".
        QCOMPARE(custom->nameTextInput()->text(), secondPage ? QStringLiteral("Living Room") : picked);
        if (!secondPage)
            Screenshots::save(m_frame->window(), QStringLiteral("ZoneNamesCustomView"));
    }

    // What Next takes: a name with a character other than a space, of the allowed characters,
    // at most 16 of them; what the field drops never arrives. Quotes and backslashes stay as typed.
    void customNameRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << ""
                               << "" << false;
        QTest::newRow("two spaces") << "  "
                                    << "  " << false;
        QTest::newRow("leading space kept") << " A"
                                            << " A" << true;
        QTest::newRow("unlisted characters dropped") << "A&B<C>~^"
                                                     << "ABC" << true;
        // "Upstairs" has 8 characters, the space makes 9 and "Hallway" 16, so the last space and
        // the 2 are refused.
        QTest::newRow("cut at 16") << "Upstairs Hallway 2"
                                   << "Upstairs Hallway" << true;
        QTest::newRow("quotes and backslash") << "Kid's \"Den\" \\1"
                                              << "Kid's \"Den\" \\1" << true;
    }
    void customNameRules()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, accepted);
        openGrid();
        openMenu(1);
        ZoneNamesCustomView *custom = openCustom();
        QCOMPARE(custom->nameTextInput()->text(), QStringLiteral("Living Room"));
        type(custom, typed);
        QCOMPARE(custom->nameTextInput()->text(), shown);
        ScreenFrame::click(custom->doneButton());
        if (!accepted) {
            // The very same view must still be on top: a refused name opens no question, and the
            // row ends here.
            QCOMPARE(top<ZoneNamesCustomView>(), custom);
            return;
        }
        auto *save = top<ZoneNamesSaveView>();
        QVERIFY(save);
        ScreenFrame::click(save->yesButton());
        QVERIFY(top<ZoneNamesView>());
        // The name arrives exactly as the field showed it, so " A" keeps its leading space in the
        // model and on the button.
        QCOMPARE(zoneName(1), shown);
        QCOMPARE(top<ZoneNamesView>()->buttonGrid()->button1()->text(), shown);
    }

    // While the system reloads there is no record: the grid offers no zone.
    void gridWithoutARecord()
    {
        // Undoes what init() installed, and has to come before the grid is opened so that it is
        // built without a record.
        Model::setSystemData(nullptr);
        ZoneNamesView *grid = openGrid();
        for (int n = 1; n <= ToggleButtonGrid::BUTTON_COUNT; ++n)
            QVERIFY(!grid->buttonGrid()->button(n)->isEnabled());
        QVERIFY(grid->zoneDictionary().isEmpty());
    }
};

// Supplies main() with the application object that the style sheet is set on. The moc file is
// included below because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(tst_ZoneNamesViews)
#include "tst_ZoneNamesViews.moc"
