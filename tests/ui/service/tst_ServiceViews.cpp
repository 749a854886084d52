#include "ScreenFrame.h"
#include "TestSupport.h"

#include "BuildSettings.h"
#include "MySolvaneScreens.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/ArtButton.h"
#include "components/FilteredTextField.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/about/AboutView.h"
#include "views/login/LoginViewScrolling.h"
#include "views/menu/MenuItemList.h"
#include "views/menu/MenuItemRenderer.h"
#include "views/menu/MenuView.h"
#include "views/service/EquipmentButton.h"
#include "views/service/ModelSerialDetailView.h"
#include "views/service/ModelSerialView.h"
#include "views/service/ServiceDealerCustomPreviewView.h"
#include "views/service/ServiceDealerCustomView.h"
#include "views/service/ServiceDealerSearchView.h"
#include "views/service/ServiceDealerView.h"
#include "views/service/ServiceInformationView.h"
#include "views/service/ServiceView.h"
#include "views/service/WifiApiUrlView.h"
#include "views/service/WifiConsumerUrlView.h"
#include "views/service/WifiDealerLocatorUrlView.h"
#include "views/service/WifiView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
// Expected texts are looked up by key in the text table, so a test checks which text is shown
// where and does not depend on its wording.
QString t(const char *key)
{
    return Texts::content(QString::fromLatin1(key));
}

// Reads what the row labels show, in row order, not the data behind the list. An empty row adds an
// empty string, so comparing the result also checks the number of rows.
QStringList listTexts(MySolvaneList *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->rendererAt(i)->labelDisplay()->text();
    return texts;
}

// Null both when no popup is open and when the open one is of another type, so QVERIFY(alert())
// checks for the alert itself and QVERIFY(!alert()) does not exclude other popups.
AlertPopupContainer *alert()
{
    return MySolvanePopupManager::isPopupOpen()
               ? qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup())
               : nullptr;
}
} // namespace

// The service, installer, address and about screens in demo mode, driven through their widgets.
class tst_ServiceViews : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

    // The screen over a stand-in home screen.
    template <typename T> static T *open(ScreenFrame &frame, ViewData data = nullptr)
    {
        // The home screen has to be there first: back, Done and Cancel need a screen below the
        // tested one to return to.
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<T>(), std::move(data));
        // Null if the pushed screen is not on top as a T. The pointer serves only while that
        // screen stays on the stack, so fetch it again with top<T>() after coming back to a
        // screen.
        return frame.top<T>();
    }
    // Goes through the table of screen names instead of a class, so the test also covers the
    // table's entry. Nothing is returned: the caller states the class it expects with top<T>().
    static void openNamed(ScreenFrame &frame, const QString &name)
    {
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(MySolvaneScreens::factory(name));
    }
    // Sends key events instead of setting the text, so the field's own input handling takes part.
    // The field is cleared first because the keys would otherwise add to the address already in
    // it; an empty text just leaves it empty.
    static void type(QLineEdit *field, const QString &text)
    {
        field->clear();
        QTest::keyClicks(field, text);
    }

private slots:
    // Runs once, before the first test. The style sheet is set on the application, so it covers
    // the frames that later tests create, and their screenshots with them.
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    // Qt Test calls this before each test function and again before each data row, so edits to the
    // demo document do not carry over from one row to the next. The fake clock is in place before
    // the demo data is loaded and stays until cleanup().
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
        // The store outlives a test: no address stored from an earlier one.
        for (const QString &key : {Model::LOCAL_STORAGE_API_URL, Model::LOCAL_STORAGE_CONSUMER_URL,
                                   Model::LOCAL_STORAGE_DEALER_LOCATOR_URL})
            Model::saveLocalItem(key, QString());
    }
    // Also runs when a check has failed and the test function returned early, so an alert that was
    // still open at that point does not reach the next test.
    void cleanup()
    {
        MySolvanePopupManager::closePopup();
        m_clock.reset();
        TestSupport::resetModel();
    }

    // ---- Service menu and its two screens ----

    // The service menu from the table of screens: its two rows open the contact and the
    // equipment screens; the contact rows are the dealer's, as plain text, and lead nowhere.
    void serviceMenuOpensContactAndEquipment()
    {
        // The tags and the ampersand show whether the name is taken as markup: in a rich text
        // label the tags would vanish and the name would turn bold.
        DocumentEdit::setSystemText(QStringLiteral("dealer/name"), QStringLiteral("<b>Smith & Sons</b>"));
        ScreenFrame frame;
        openNamed(frame, MySolvaneScreens::SERVICE_VIEW);
        auto *menu = frame.top<ServiceView>();
        QVERIFY(menu);
        QCOMPARE(listTexts(menu->list()),
                 (QStringList{t("userService.menu.item.info"), t("userService.menu.item.modelSerial")}));
        QCOMPARE(menu->helpID(), QStringLiteral("MENU-MUS-15-0"));
        QCOMPARE(menu->getAnalyticsData().title(), QStringLiteral("Service"));
        Screenshots::save(frame.window(), QStringLiteral("ServiceView"));

        ScreenFrame::click(menu->list()->rendererAt(0));
        auto *info = frame.top<ServiceInformationView>();
        QVERIFY(info);
        QCOMPARE(info->helpID(), QStringLiteral("SERVICEINFO-SIS-11-0"));
        QCOMPARE(listTexts(info->list()),
                 (QStringList{t("SERVICE_INFO2"), QStringLiteral("<b>Smith & Sons</b>"),
                              QStringLiteral("1-800-555-0142"),
                              QStringLiteral("https://www.halvern.example/dealer")}));
        QCOMPARE(info->list()->rendererAt(1)->labelDisplay()->textFormat(), Qt::PlainText);
        Screenshots::save(frame.window(), QStringLiteral("ServiceInformationView"));
        // Clicks the heading and the three contact rows in turn. Afterwards the same screen object
        // must be on top and no row may be left selected, which the index -1 stands for.
        for (int row = 0; row < 4; ++row)
            ScreenFrame::click(info->list()->rendererAt(row));
        QCOMPARE(frame.top(), info);
        QCOMPARE(info->list()->selectedIndex(), -1);

        ScreenFrame::click(info->backButton());
        // Going back builds the menu screen anew, so the earlier pointer and its rows must not be
        // used again.
        menu = frame.top<ServiceView>();
        ScreenFrame::click(menu->list()->rendererAt(1));
        QVERIFY(frame.top<ModelSerialView>());
        // Done goes home from every service screen.
        ScreenFrame::click(frame.top<ModelSerialView>()->doneButton());
        // The stack was home, service menu, equipment. Back would have stopped at the service
        // menu; Done passes over it.
        QVERIFY(frame.top<standin::HomeView>());
    }

    // A system document without a dealer: the heading and three empty rows; a reload without a
    // record shows the same.
    void contactWithoutDealerShowsEmptyRows()
    {
        // The order of the two passes matters. The first edits the system document, so it needs
        // one; the second takes the document away, and the checks after the loop rely on it still
        // being absent.
        for (const bool noRecord : {false, true}) {
            if (noRecord)
                Model::setSystemData(nullptr);
            else
                DocumentEdit::setSystemText(QStringLiteral("dealer"), QString());
            ScreenFrame frame;
            auto *info = open<ServiceInformationView>(frame);
            QCOMPARE(listTexts(info->list()),
                     (QStringList{t("SERVICE_INFO2"), QString(), QString(), QString()}));
        }
        // Without a record the equipment and about screens show what they can.
        ScreenFrame frame;
        auto *equipment = open<ModelSerialView>(frame);
        // The wall control's button does not depend on the record, while the indoor unit and the
        // zone boards count as absent without one.
        QVERIFY(equipment->wallControlButton()->isEnabled());
        QVERIFY(!equipment->iduButton()->isEnabled());
        QVERIFY(!equipment->zoneBoardButton()->isEnabled());
        frame.navigator()->popView();
        auto *about = open<AboutView>(frame);
        // Only the end is compared, which leaves the application line out. Without a record the
        // name between the quotes is empty and the version falls back to 0.0.
        QVERIFY(
            about->versionLabel()->text().endsWith(QStringLiteral("\n\"\" Solvane Touch Thermostat v0.0")));
    }

    // The main menu's service row: a tap opens the service menu, a hold of 5 s the installer menu.
    void serviceRowTapAndHold()
    {
        ScreenFrame frame;
        openNamed(frame, MySolvaneScreens::MENU_VIEW);
        auto *menu = frame.top<MenuView>();
        QVERIFY(menu);
        // The row is found by its menu item, not by its position, so the test holds when rows are
        // added or moved.
        MenuItemRenderer *service = menu->list()->rendererFor(MenuView::MENU_SERVICE);
        QVERIFY(service->isEnabled());
        ScreenFrame::click(service);
        QVERIFY(frame.top<ServiceView>());
        frame.navigator()->popView();

        service = frame.top<MenuView>()->list()->rendererFor(MenuView::MENU_SERVICE);
        ScreenFrame::press(service);
        // Nobody waits out the 5 s: the running timer is stopped, so that it cannot fire a second
        // time, and its timeout is raised by hand. It goes by name through invokeMethod() because
        // QTimer's timeout is a private signal that other code cannot emit directly.
        QTimer *timer = service->holdTimer();
        QVERIFY(timer->isActive());
        timer->stop();
        QMetaObject::invokeMethod(timer, "timeout");
        ScreenFrame::release(service);
        // The release comes after the timeout, as with a real finger. It must not count as a tap
        // as well, or the service menu would be on top instead of the installer menu.
        auto *installer = frame.top<ServiceDealerView>();
        QVERIFY(installer);
        QCOMPARE(installer->helpID(), QStringLiteral("MENU-MUS-1-0"));
        QCOMPARE(installer->getAnalyticsData().title(), QStringLiteral("Installation & Service"));
        QCOMPARE(listTexts(installer->list()), QStringList{t("dealerService.menu.item.wifi")});
        Screenshots::save(frame.window(), QStringLiteral("ServiceDealerView"));
        ScreenFrame::click(installer->list()->rendererAt(0));
        QVERIFY(frame.top<WifiView>());
        // The stack holds four screens: home, main menu, installer menu and address menu. Going
        // down to two leaves the main menu on top.
        frame.navigator()->popTo(2);

        // The about row.
        ScreenFrame::click(frame.top<MenuView>()->list()->rendererFor(MenuView::MENU_ABOUT));
        QVERIFY(frame.top<AboutView>());
    }

    // ---- Model and serial numbers ----

    // The buttons by the equipment the profile lists; an enabled button opens its rows.
    void modelSerialButtons_data()
    {
        // Each edit is a document path and its new text joined by an equals sign, such as
        // profile/odutype=hp. An empty list leaves the demo document as loaded.
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("labels"); // indoor, outdoor, zone boards, SAM, NIM
        // One flag for each label, in the same order. The test runs over the labels and uses the
        // same index here, so both lists must have the same length.
        QTest::addColumn<QList<bool>>("enabled");
        QTest::newRow("demo: furnace, heat pump, board 1")
            << QStringList{}
            << QStringList{t("modelSerialIduFurnace"), t("modelSerialOduHp"), t("modelSerialZoneBoard"),
                           t("modelSerialNoSam"), t("modelSerialNoNim")}
            << QList<bool>{true, true, true, false, false};
        // The outdoor type hp alone would give the heat pump's label, as in the row above.
        // Together with the indoor type GasPHP the outdoor button says there is none and is
        // disabled, while the indoor one keeps the furnace label.
        QTest::newRow("gasphp with hp: no outdoor unit of its own")
            << QStringList{"profile/idutype=GasPHP", "profile/odutype=hp"}
            << QStringList{t("modelSerialIduFurnace"), t("modelSerialOduNone"), t("modelSerialZoneBoard"),
                           t("modelSerialNoSam"), t("modelSerialNoNim")}
            << QList<bool>{true, false, true, false, false};
        // Presence is read from words in either case: ON and true count as present, off does not.
        // Switching off board 1 leaves no board, as the demo document has no other one present.
        QTest::newRow("unknown indoor, outdoor none, no boards, SAM ON, NIM true")
            << QStringList{"profile/idutype=unknown", "profile/odutype=none",
                           "profile/zoneboards/board[1]/present=off", "profile/sampresent=ON",
                           "profile/nimpresent=true"}
            << QStringList{t("modelSerialIduNone"), t("modelSerialOduNone"), t("modelSerialNoZoneBoard"),
                           t("modelSerialSam"), t("modelSerialNim")}
            << QList<bool>{false, false, false, true, true};
    }
    void modelSerialButtons()
    {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, labels);
        QFETCH(QList<bool>, enabled);
        // The path is the part before the first equals sign and the value is everything after it,
        // so a value may hold further equals signs. Nothing after the sign gives an empty text.
        for (const QString &edit : edits)
            DocumentEdit::setSystemText(edit.section(QLatin1Char('='), 0, 0),
                                        edit.section(QLatin1Char('='), 1));
        ScreenFrame frame;
        auto *view = open<ModelSerialView>(frame);
        QCOMPARE(view->titleLabel()->text(), t("modelSerialTitle"));
        QCOMPARE(view->tileLabel()->text(), t("modelSerialTileLabel"));
        QCOMPARE(view->wallControlButton()->label(), t("modelSerialWallControl"));
        QVERIFY(view->wallControlButton()->isEnabled());
        // The screen below is rebuilt after each pop: its buttons are found anew.
        const auto buttonAt = [&frame](int i) {
            auto *shown = frame.top<ModelSerialView>();
            // The order must match that of the labels and flags in the data rows: index 0 is the
            // indoor unit and index 3 the SAM, for example.
            return QList<EquipmentButton *>{shown->iduButton(), shown->oduButton(), shown->zoneBoardButton(),
                                            shown->samButton(), shown->nimButton()}
                .at(i);
        };
        for (int i = 0; i < labels.size(); ++i) {
            EquipmentButton *button = buttonAt(i);
            QCOMPARE(button->label(), labels.at(i));
            QCOMPARE(button->isEnabled(), enabled.at(i));
            // Missing equipment keeps its button on the screen, disabled and with a label that
            // says so.
            QVERIFY(button->isVisible());
            // A disabled button opens nothing.
            ScreenFrame::click(button);
            // Checks both directions: an enabled button must open the detail screen and a disabled
            // one must not.
            QCOMPARE(frame.top<ModelSerialDetailView>() != nullptr, enabled.at(i));
            // Pops only if the click opened something. After a click on a disabled button the
            // equipment screen is still on top, and a pop would remove it and leave nothing for
            // the next round to find.
            if (!frame.top<ModelSerialView>())
                frame.navigator()->popView();
        }
        // The number of edits picks the rows worth a picture: the plain demo row has none, the row
        // without an indoor unit has five, and the row between them, with two, is left out.
        if (edits.isEmpty())
            Screenshots::save(frame.window(), QStringLiteral("ModelSerialView"));
        if (edits.size() > 3)
            Screenshots::save(frame.window(), QStringLiteral("ModelSerialView_noIndoor"));
    }

    // The detail rows: a model row only for the first entry of the list, then serial and version
    // of each present entry; the wall control's version is its firmware from the fifth character.
    void modelSerialDetail_data()
    {
        QTest::addColumn<QStringList>("edits");
        // The object name of the button to click, which findChild() looks up on the equipment
        // screen.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("rows");
        const QString m = t("modelSerialDetailModelLabel"), s = t("modelSerialDetailSerialLabel"),
                      v = t("modelSerialDetailVersionLabel");
        // The four leading characters of the firmware are dropped: QTMX570391-01.21 gives
        // 570391-01.21.
        QTest::newRow("wall control") << QStringList{} << "wallControlButton"
                                      << QStringList{m + "=HVWC-8Z100", s + "=demo", v + "=570391-01.21"};
        // Board 2 has a model, yet no model row is expected: that row belongs to the first entry
        // of the list, even when that entry is absent. TRUE in capitals counts as present.
        QTest::newRow("board 2 alone")
            << QStringList{"profile/zoneboards/board[1]/present=false",
                           "profile/zoneboards/board[2]/present=TRUE",
                           "profile/zoneboards/board[2]/model=ZB-2", "profile/zoneboards/board[2]/serial=S2",
                           "profile/zoneboards/board[2]/version=2.0"}
            << "zoneBoardButton" << QStringList{s + "=S2", v + "=2.0"};
        // Three rows from board 1 and two from board 2, following each other without a heading in
        // between.
        QTest::newRow("both boards") << QStringList{"profile/zoneboards/board[1]/model=ZB-1",
                                                    "profile/zoneboards/board[1]/serial=S1",
                                                    "profile/zoneboards/board[1]/version=1.0",
                                                    "profile/zoneboards/board[2]/present=on",
                                                    "profile/zoneboards/board[2]/serial=S2",
                                                    "profile/zoneboards/board[2]/version=2.0"}
                                     << "zoneBoardButton"
                                     << QStringList{m + "=ZB-1", s + "=S1", v + "=1.0", s + "=S2",
                                                    v + "=2.0"};
        // Equipment that is present but has empty elements keeps its three rows with empty values;
        // rows are dropped for absent equipment, not for absent text.
        QTest::newRow("SAM with empty elements")
            << QStringList{"profile/sampresent=on",
                           "profile/sammodel=", "profile/samserial=", "profile/samversion="}
            << "samButton" << QStringList{m + "=", s + "=", v + "="};
    }
    void modelSerialDetail()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, button);
        QFETCH(QStringList, rows);
        for (const QString &edit : edits)
            DocumentEdit::setSystemText(edit.section(QLatin1Char('='), 0, 0),
                                        edit.section(QLatin1Char('='), 1));
        ScreenFrame frame;
        auto *view = open<ModelSerialView>(frame);
        ScreenFrame::click(view->findChild<EquipmentButton *>(button));
        auto *detail = frame.top<ModelSerialDetailView>();
        QVERIFY(detail);
        QCOMPARE(detail->helpID(), QStringLiteral("SERVICEINFO-SIS-14-0"));
        QCOMPARE(detail->titleLabel()->text(), t("modelSerialTitle"));
        // Joins each label and value in the form the data rows use, so a single comparison covers
        // the number of rows, their order and their content.
        QStringList shown;
        for (const auto &[label, value] : detail->shownRows())
            shown << label + QLatin1Char('=') + value;
        QCOMPARE(shown, rows);
        if (button == QLatin1String("wallControlButton"))
            Screenshots::save(frame.window(), QStringLiteral("ModelSerialDetailView"));
        // Only the row with both boards has five rows.
        if (rows.size() == 5)
            Screenshots::save(frame.window(), QStringLiteral("ModelSerialDetailView_zoneBoards"));
        ScreenFrame::click(detail->backButton());
        QVERIFY(frame.top<ModelSerialView>());
    }

    // ---- About ----

    void aboutLines_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QString>("text");
        // The version is the part of the firmware after the dash, as numbers: 01.21 becomes 1.21,
        // without the leading zero. The brand decides both product names, the logo and the size of
        // its box.
        QTest::newRow("first brand")
            << "halvern"
            << "QTMX570391-01.21"
            << "about_logo_halvern" << QSize(174, 70)
            << "MySolvane Touch Application v2.30.0\n\"System 1\" Solvane Touch Thermostat v1.21";
        // Only the first two parts of the version are shown: 10.22.5 gives 10.22.
        QTest::newRow("second brand, three parts")
            << "tolmek"
            << "QTMX570284-10.22.5"
            << "about_logo_tolmek" << QSize(132, 70)
            << "MyFenwray Vextor Application v2.30.0\n\"System 1\" Fenwray Vextor Thermostat v10.22";
        // An empty firmware gives 0.0 instead of an empty version.
        QTest::newRow("third brand, no firmware")
            << "urvo" << QString() << "about_logo_urvo" << QSize(100, 72)
            << "Urvo Comfort Application v2.30.0\n\"System 1\" Urvo Comfort Thermostat v0.0";
    }
    void aboutLines()
    {
        QFETCH(QString, brand);
        QFETCH(QString, firmware);
        QFETCH(QString, art);
        QFETCH(QSize, box);
        QFETCH(QString, text);
        // Brand and firmware are set before the screen is built, since it takes its logo and texts
        // from them.
        Seams::setBuildBrand(brand);
        DocumentEdit::setSystemText(QStringLiteral("profile/firmware"), firmware);
        ScreenFrame frame;
        openNamed(frame, MySolvaneScreens::ABOUT_VIEW);
        auto *about = frame.top<AboutView>();
        QVERIFY(about);
        // isHidden() tells whether the button itself was hidden; !isVisible() would also be true
        // if only a parent were not shown.
        QVERIFY(about->infoButton()->isHidden());
        QCOMPARE(about->getAnalyticsData().title(), QStringLiteral("About"));
        QCOMPARE(about->logo()->source(), art);
        QCOMPARE(about->logo()->size(), box);
        QCOMPARE(about->noticeLabel()->text(), t("about2"));
        QCOMPARE(about->versionLabel()->text(), text);
        Screenshots::save(frame.window(), QStringLiteral("AboutView_") + brand);
    }

    // A name with quotes and markup shows as it stands, between the quotes.
    void aboutShowsTheNameAsPlainText()
    {
        DocumentEdit::setSystemText(QStringLiteral("profile/name"), QStringLiteral("Tom's \"<i>Den</i>\""));
        ScreenFrame frame;
        auto *about = open<AboutView>(frame);
        QCOMPARE(about->versionLabel()->textFormat(), Qt::PlainText);
        // Quotes inside the name are not escaped, so its last quote meets the closing one and two
        // stand in a row. The version 1.21 comes from the demo document's own firmware.
        QVERIFY(about->versionLabel()->text().endsWith(
            QStringLiteral("\n\"Tom's \"<i>Den</i>\"\" Solvane Touch Thermostat v1.21")));
    }

    // ---- Installer menu and service addresses ----

    // The dealer information keeps its route by brand, though no row leads there.
    void installerRoutes()
    {
        for (const QString &brand : {Model::BRAND_HALVERN, Model::BRAND_TOLMEK, Model::BRAND_PEMRA}) {
            Seams::setBuildBrand(brand);
            ScreenFrame frame;
            frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
            // routeFor() yields a factory that the navigator can push. Index 0 leads to the form
            // for own contact data with one brand and to the dealer search with the other two.
            frame.navigator()->pushView(ServiceDealerView::routeFor(0));
            if (brand == Model::BRAND_PEMRA)
                QVERIFY(frame.top<ServiceDealerCustomView>());
            else
                QVERIFY(frame.top<ServiceDealerSearchView>());
            // There is no second route: the factory is empty and tests as false.
            QVERIFY(!ServiceDealerView::routeFor(1));
        }
    }

    // The address menu: the dealer locator only for the first two brands; each row its editor.
    void addressMenuRows_data()
    {
        QTest::addColumn<QString>("brand");
        // The object names of the editors in row order. The length of the list is also the number
        // of rows the menu must have.
        QTest::addColumn<QStringList>("screens");
        QTest::newRow("halvern") << "halvern"
                                 << QStringList{"WifiApiUrlView", "WifiConsumerUrlView",
                                                "WifiDealerLocatorUrlView"};
        QTest::newRow("tolmek") << "tolmek"
                                << QStringList{"WifiApiUrlView", "WifiConsumerUrlView",
                                               "WifiDealerLocatorUrlView"};
        QTest::newRow("urvo") << "urvo" << QStringList{"WifiApiUrlView", "WifiConsumerUrlView"};
    }
    void addressMenuRows()
    {
        QFETCH(QString, brand);
        QFETCH(QStringList, screens);
        Seams::setBuildBrand(brand);
        ScreenFrame frame;
        auto *wifi = open<WifiView>(frame);
        QVERIFY(wifi->infoButton()->isHidden());
        QCOMPARE(wifi->doneButton()->text(), t("wifi.done"));
        QCOMPARE(wifi->list()->count(), screens.size());
        if (brand == QLatin1String("halvern"))
            Screenshots::save(frame.window(), QStringLiteral("WifiView"));
        if (brand == QLatin1String("urvo"))
            Screenshots::save(frame.window(), QStringLiteral("WifiView_thirdBrand"));
        // The address menu is fetched again for each row because coming back from an editor
        // rebuilds it. The cast to the common base class reaches the back button whichever editor
        // is open.
        for (int row = 0; row < screens.size(); ++row) {
            ScreenFrame::click(frame.top<WifiView>()->list()->rendererAt(row));
            QCOMPARE(frame.top()->objectName(), screens.at(row));
            ScreenFrame::click(qobject_cast<MySolvaneView *>(frame.top())->backButton());
            QVERIFY(frame.top<WifiView>());
        }
    }

    // What Save stores, or refuses with the alert and the screen left open.
    void addressEntries_data()
    {
        // The address travels as an int and is cast back in the test, which also uses it as an
        // index into its list of editors.
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::addColumn<QString>("refusal");
        const int api = int(ServiceAddresses::Address::Api),
                  consumer = int(ServiceAddresses::Address::Consumer),
                  dealer = int(ServiceAddresses::Address::DealerLocator);
        const QString invalid = t("wifi.error.invalidUrl"), insecure = t("wifi.error.insecureApiUrl");
        // The spaces around the entry go, and so does everything from the slash after the
        // authority on: path, query and fragment. The port stays.
        QTest::newRow("api: reduced to scheme and authority") << api << " https://h:8443/p?q#f "
                                                              << "https://h:8443"
                                                              << "";
        QTest::newRow("api: colon without port kept") << api << "https://h:"
                                                      << "https://h:"
                                                      << "";
        // Without a slash after the host nothing is cut off, so the query is stored along with it.
        QTest::newRow("api: query after the host kept") << api << "https://h?q=1"
                                                        << "https://h?q=1"
                                                        << "";
        QTest::newRow("api: port with a letter") << api << "https://h:80x"
                                                 << "" << invalid;
        QTest::newRow("api: no //") << api << "https:h"
                                    << "" << invalid;
        QTest::newRow("api: empty") << api << ""
                                    << "" << invalid;
        // A well-formed address can still be refused: plain http has its own message for this
        // address, and the next row shows that a loopback host is let through.
        QTest::newRow("api: plain http elsewhere") << api << "http://example.com"
                                                   << "" << insecure;
        QTest::newRow("api: http to this machine") << api << "http://127.0.0.1:45123"
                                                   << "http://127.0.0.1:45123"
                                                   << "";
        // The consumer address is cut down in the same way as the API address, but plain http is
        // accepted for any host.
        QTest::newRow("consumer: plain http stored") << consumer << "http://example.com/x"
                                                     << "http://example.com"
                                                     << "";
        // The scheme may hold digits and an underscore, and neither scheme nor host is turned to
        // lower case.
        QTest::newRow("consumer: any scheme, capitals as typed") << consumer << "FTP_1://Host"
                                                                 << "FTP_1://Host"
                                                                 << "";
        // Only the outer spaces are removed here. Path and query are part of this address and have
        // to stay.
        QTest::newRow("dealer locator: whole entry") << dealer << " http://d.example:81/a/b.asmx/Get?x=1 "
                                                     << "http://d.example:81/a/b.asmx/Get?x=1"
                                                     << "";
        QTest::newRow("dealer locator: not an address") << dealer << "d.example/a"
                                                        << "" << invalid;
    }
    void addressEntries()
    {
        QFETCH(int, address);
        QFETCH(QString, entry);
        QFETCH(QString, stored);
        QFETCH(QString, refusal);
        const auto which = ServiceAddresses::Address(address);
        const QString key = ServiceAddresses::storageKey(which);
        // A known address is stored first. The editor must show it on entry, and after a refusal
        // it must still be there, which tells a refused entry from one that was stored.
        Model::saveLocalItem(key, QStringLiteral("https://before.example"));
        ScreenFrame frame;
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        // The address menu lies below the editor because a successful Save goes back to it.
        frame.navigator()->pushView(ViewNavigator::factory<WifiView>());
        // Indexed by the address number, so the order must be that of the enum: API, consumer,
        // dealer locator.
        const QList<ScreenFactory> editors = {ViewNavigator::factory<WifiApiUrlView>(),
                                              ViewNavigator::factory<WifiConsumerUrlView>(),
                                              ViewNavigator::factory<WifiDealerLocatorUrlView>()};
        frame.navigator()->pushView(editors.at(address));
        auto *editor = frame.top<WifiUrlView>();
        QVERIFY(editor);
        QCOMPARE(editor->urlInput()->text(), QStringLiteral("https://before.example"));
        type(editor->urlInput(), entry);
        ScreenFrame::click(editor->doneButton());
        if (stored.isEmpty()) {
            QVERIFY(alert());
            QCOMPARE(alert()->message(), refusal);
            // The same object, not just the same kind of screen: a refusal leaves the editor and
            // what was typed in it in place.
            QCOMPARE(frame.top(), editor);
            QCOMPARE(Model::getLocalItem(key), QStringLiteral("https://before.example"));
            if (address == 0 && entry == QLatin1String("https://h:80x"))
                Screenshots::save(frame.window(), QStringLiteral("WifiApiUrlView_refused"));
            MySolvanePopupManager::closePopup();
        } else {
            // An accepted entry shows no alert, closes the editor and is stored in its reduced
            // form, not as typed.
            QVERIFY(!alert());
            QVERIFY(frame.top<WifiView>());
            QCOMPARE(Model::getLocalItem(key), stored);
        }
    }

    // Shown on entry: the stored form, else the production preset; the presets fill the field and
    // store nothing; Cancel and the back key store nothing and leave the configuration alone.
    void addressEditorPresetsAndCancel()
    {
        const QString key = Model::LOCAL_STORAGE_DEALER_LOCATOR_URL;
        for (const bool backKey : {false, true}) {
            // A stored text that is no address makes the editor show the production preset. The
            // checks further down make sure that this fallback is not written to the store.
            Model::saveLocalItem(key, QStringLiteral("not an address"));
            // The value at the time the editor opens. It is changed to C while the editor is open,
            // so a Cancel that put the old state back would bring F again and fail the last check
            // of the loop.
            DocumentEdit::setSystemText(QStringLiteral("config/cfgem"), QStringLiteral("F"));
            ScreenFrame frame;
            auto *editor = open<WifiDealerLocatorUrlView>(frame);
            QVERIFY(editor->infoButton()->isHidden());
            QCOMPARE(editor->backButton()->text(), t("cancel"));
            QCOMPARE(editor->doneButton()->text(), t("save"));
            QCOMPARE(editor->urlInput()->text(), QString::fromUtf8(BuildSettings::defaultDealerLocatorUrl));
            ScreenFrame::click(editor->stagingButton());
            QCOMPARE(editor->urlInput()->text(), QString::fromUtf8(BuildSettings::stagingDealerLocatorUrl));
            if (!backKey)
                Screenshots::save(frame.window(), QStringLiteral("WifiDealerLocatorUrlView"));
            ScreenFrame::click(editor->prodButton());
            QCOMPARE(editor->urlInput()->text(), QString::fromUtf8(BuildSettings::defaultDealerLocatorUrl));
            type(editor->urlInput(), QStringLiteral("http://other.example/x"));
            QCOMPARE(Model::getLocalItem(key), QStringLiteral("not an address"));
            // An edit made elsewhere since the screen opened is no edit of this screen's to undo.
            DocumentEdit::setSystemText(QStringLiteral("config/cfgem"), QStringLiteral("C"));
            // Both ways out must have the same effect, so each pass takes one of them. The back
            // key's handler returns true when it has dealt with the key.
            if (backKey)
                QVERIFY(frame.navigator()->handleBackKey());
            else
                ScreenFrame::click(editor->backButton());
            QVERIFY(frame.top<standin::HomeView>());
            QCOMPARE(Model::getLocalItem(key), QStringLiteral("not an address"));
            QCOMPARE(Model::systemData()->cfgem(), QStringLiteral("C"));
        }
        ScreenFrame frame;
        auto *api = open<WifiApiUrlView>(frame);
        // init() has emptied this key, so the production preset shows here because nothing is
        // stored, not because the stored text is unusable as above.
        QCOMPARE(api->urlInput()->text(), QString::fromUtf8(BuildSettings::productionApiUrl));
        Screenshots::save(frame.window(), QStringLiteral("WifiApiUrlView"));
        ScreenFrame::click(api->stagingButton());
        QCOMPARE(api->urlInput()->text(), QString::fromUtf8(BuildSettings::stagingApiUrl));
        ScreenFrame::click(api->backButton());
        Model::saveLocalItem(Model::LOCAL_STORAGE_CONSUMER_URL, QStringLiteral(" https://c.example/path "));
        auto *consumer = open<WifiConsumerUrlView>(frame);
        QCOMPARE(consumer->urlInput()->text(), QStringLiteral("https://c.example"));
        Screenshots::save(frame.window(), QStringLiteral("WifiConsumerUrlView"));
    }

    // Apply in demo mode: no sign-out, and the sign-in screen alone on the stack, waiting.
    void applyInDemoModeReturnsToSignIn()
    {
        Model::saveLocalItem(Model::LOCAL_STORAGE_USERNAME, QStringLiteral("someone@example.com"));
        Model::saveLocalItem(Model::LOCAL_STORAGE_PASSWORD, QStringLiteral("secret"));
        Model::saveLocalItem(Model::LOCAL_STORAGE_REMEMBER, QStringLiteral("true"));
        // Apply sends a session check to the address in force: a closed loopback port, not the
        // built-in one (which would be looked up in the DNS).
        Seams::setLaunchParameters({{QStringLiteral("apiURL"), QStringLiteral("http://127.0.0.1:9")}});
        ScreenFrame frame;
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<ServiceDealerView>());
        frame.navigator()->pushView(ViewNavigator::factory<WifiView>());
        // On the address menu the Done button is Apply. It replaces the three screens of the stack
        // by the sign-in screen, so the length checked below is 1 and back has nowhere to go.
        ScreenFrame::click(frame.top<WifiView>()->doneButton());
        auto *login = frame.top<LoginViewScrolling>();
        QVERIFY(login);
        QCOMPARE(frame.navigator()->length(), 1);
        // The sign-in screen fills its fields from the store, which shows that Apply has left the
        // user's name and password there.
        QCOMPARE(login->usernameInput()->text(), QStringLiteral("someone@example.com"));
        QCOMPARE(login->passwordInput()->text(), QStringLiteral("secret"));
        // It waits for the user: no sign-in started.
        QCOMPARE(login->currentState(), LoginViewBase::STATE_DEFAULT);
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_USERNAME), QStringLiteral("someone@example.com"));
        QCOMPARE(Model::getLocalItem(Model::LOCAL_STORAGE_REMEMBER), QStringLiteral("true"));
    }

    // ---- Custom service information ----

    // The fields take their own characters only; back from the preview refills them as typed.
    void customContactFieldsAndPreview()
    {
        ScreenFrame frame;
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<ServiceDealerCustomView>());
        auto *input = frame.top<ServiceDealerCustomView>();
        QVERIFY(input->infoButton()->isHidden());
        QCOMPARE(input->getAnalyticsData().title(), QStringLiteral("Input Service Information"));
        QCOMPARE(input->doneButton()->text(), t("next"));
        QCOMPARE(input->titleLabel()->text(), t("dealerExport.custom.title"));
        using F = CustomServiceInformation::Field;
        // What is typed into each field and what must remain. Refused characters drop out one by
        // one and the rest closes up: without its ampersand the name keeps two spaces in a row,
        // and the phone number loses the plus and the brackets. A comma is kept in name and
        // address but not in email and website.
        const struct {
            F field;
            const char *typed;
            const char *kept;
        } typing[] = {
            {F::Name, "Smith, Jones & Co (\"HVAC\")", "Smith, Jones  Co (\"HVAC\")"},
            {F::Phone, "+1 (800) 555-0142 x7", "1 800 555-0142 x7"},
            {F::Address1, "12 Main St, #4", "12 Main St, #4"},
            {F::Email, "a,b@example.com", "ab@example.com"},
            {F::Website, "https://x.example/a,b", "https://x.example/ab"},
        };
        for (const auto &entry : typing) {
            QLineEdit *line = input->field(entry.field)->input();
            QTest::keyClicks(line, QString::fromUtf8(entry.typed));
            QCOMPARE(line->text(), QString::fromUtf8(entry.kept));
        }
        Screenshots::save(frame.window(), QStringLiteral("ServiceDealerCustomView"));

        ScreenFrame::click(input->doneButton());
        auto *preview = frame.top<ServiceDealerCustomPreviewView>();
        QVERIFY(preview);
        QVERIFY(preview->infoButton()->isHidden());
        QCOMPARE(preview->doneButton()->text(), t("dealerExport.preview.button"));
        // The preview lists name, phone and website below its heading. Address and email are not
        // shown there, though the form gets them back afterwards.
        QCOMPARE(
            listTexts(preview->list()),
            (QStringList{t("dealerExport.preview.contact"), QStringLiteral("Smith, Jones  Co (\"HVAC\")"),
                         QStringLiteral("1 800 555-0142 x7"), QStringLiteral("https://x.example/ab")}));
        Screenshots::save(frame.window(), QStringLiteral("ServiceDealerCustomPreviewView"));
        // Its button does nothing.
        ScreenFrame::click(preview->doneButton());
        QCOMPARE(frame.top(), preview);
        // Home, form and preview: the click has neither pushed nor removed a screen.
        QCOMPARE(frame.navigator()->length(), 3);

        ScreenFrame::click(preview->backButton());
        // The form is built anew on the way back, so what it holds now has been handed back to it.
        // This includes the fields the preview does not show; the second address line was not
        // typed and stays empty.
        input = frame.top<ServiceDealerCustomView>();
        QCOMPARE(input->contact().name, QStringLiteral("Smith, Jones  Co (\"HVAC\")"));
        QCOMPARE(input->contact().phone, QStringLiteral("1 800 555-0142 x7"));
        QCOMPARE(input->contact().address1, QStringLiteral("12 Main St, #4"));
        QCOMPARE(input->contact().address2, QString());
        QCOMPARE(input->contact().email, QStringLiteral("ab@example.com"));
        QCOMPARE(input->contact().website, QStringLiteral("https://x.example/ab"));
    }

    // Empty fields: the preview still lists a row for each.
    void customPreviewOfAnEmptyContact()
    {
        ScreenFrame frame;
        auto *input = open<ServiceDealerCustomView>(frame);
        // Next asks for no field to be filled in: an empty form still leads to the preview.
        ScreenFrame::click(input->doneButton());
        auto *preview = frame.top<ServiceDealerCustomPreviewView>();
        QCOMPARE(listTexts(preview->list()),
                 (QStringList{t("dealerExport.preview.contact"), QString(), QString(), QString()}));
    }
};

// Creates the QApplication that the widgets and qApp need and then runs the private slots. The
// class with Q_OBJECT stands in a .cpp file, so the moc output has to be included below it.
QTEST_MAIN(tst_ServiceViews)
#include "tst_ServiceViews.moc"
