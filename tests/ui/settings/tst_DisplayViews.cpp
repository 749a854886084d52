/*
 * Drives the display settings screens and the reminders screen by clicking their widgets in a
 * ScreenFrame, then checks the stored texts, the status cache and the screen left on top. The
 * Model is global state shared by the tests, so init() and cleanup() rebuild and clear it around
 * each run. A test first puts its starting values into the system document, then opens the screen,
 * taps or steps, and ends with Save or Cancel. Reading the document back through config(),
 * configText() or blightOf() shows what was really written, apart from what the screen displays.
 */
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "MySolvaneScreens.h"
#include "StatusCache.h"
#include "ViewNavigator.h"
#include "components/ArtButton.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/RadioButton.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/settings/BacklightIntensityView.h"
#include "views/settings/BacklightLegacyView.h"
#include "views/settings/BacklightView.h"
#include "views/settings/DisplayView.h"
#include "views/settings/RemindersView.h"
#include "views/settings/ScreenSaverView.h"
#include "views/settings/SettingsChoice.h"
#include "views/settings/SoundSettingsView.h"
#include "views/settings/TemperatureUnitsView.h"
#include "xml/XmlElementView.h"
#include "xml/XmlUtil.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The display menu and its screens, and the reminders, in demo mode: what they show, what each
// tap or step writes, and what Save and Cancel leave.
class tst_DisplayViews : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

    // The screen over a stand-in home screen.
    template <typename T> static T *open(ScreenFrame &frame, ViewData data = nullptr)
    {
        // The home screen must go in first: it is what remains when the pushed screen closes, and
        // tests recognise a closed screen by finding HomeView on top.
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(ViewNavigator::factory<T>(), data);
        return frame.top<T>();
    }
    static RadioButton *button(SettingsChoice *group, const QString &value)
    {
        // The button is found by object name, the group's own name plus "_" plus the value, so
        // value "C" in a group named "units" means "units_C". findChild() gives null when no child
        // has that name, so renaming the group's buttons breaks the taps made through here.
        return group->findChild<RadioButton *>(group->objectName() + QStringLiteral("_") + value);
    }
    static QString config(const QString &name)
    {
        // "(none)" stands for an absent text and differs from an empty one: a config text set to
        // "" reads back as "", while one set to a null QString reads back as "(none)".
        return DocumentEdit::systemText(QStringLiteral("config/") + name).value_or(QStringLiteral("(none)"));
    }
    // The whole config as one string, so that comparing before and after also catches a change in
    // an element the test doesn't name. It needs a system record, as systemData() is dereferenced.
    static QString configText() { return Model::systemData()->config().toString(); }
    // The main display screens' firmware: a newer wall control unless a test says otherwise.
    static void setFirmware(const QString &firmware)
    {
        // Call this before the screen is opened, so that the firmware is already in place when the
        // menu or screen chooses what to show.
        DocumentEdit::setSystemText(QStringLiteral("profile/firmware"), firmware);
    }
    // The level stored in the activity's own element; "(none)" when it has none.
    static QString blightOf(const QString &activity)
    {
        // The first activity with a matching id decides. An activity that is absent and one that
        // has no level both give "(none)", so a test that must tell them apart also looks at
        // activities().
        for (const XmlElementView &node : activities()) {
            if (node.attribute(QStringLiteral("id")) == activity)
                return node.child(QStringLiteral("blight")) ? node.childText(QStringLiteral("blight"))
                                                            : QStringLiteral("(none)");
        }
        return QStringLiteral("(none)");
    }
    static QList<XmlElementView> activities()
    {
        // Tests rely on this chain giving an empty list when a step of the path is absent, as with
        // an empty wholeHouse element, rather than failing halfway.
        return Model::systemData()
            ->config()
            .child(QStringLiteral("wholeHouse"))
            .child(QStringLiteral("activities"))
            .children(QStringLiteral("activity"));
    }

private slots:
    // QtTest runs this once before the first test. The style sheet belongs to the application, so
    // it covers the frames that the tests build later.
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    // QtTest calls this before each test function and again before each data row, so rows don't
    // see each other's writes. Passes of a loop inside one test do share the model.
    void init()
    {
        TestSupport::resetModel();
        // The fake clock is set before the demo data loads, so that any time read during loading
        // comes from the fixed moment and not from the real clock.
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
    }
    // QtTest runs this after a failed test too, so a test that returns early from a QCOMPARE
    // doesn't pass its state on to the next one.
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    // The menu from the table of screens: four rows, each opening its screen; the backlight row
    // by the wall control's firmware.
    void displayMenuOpensEachScreen_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("screen");
        // Plain string literals can fill the QString columns because QtTest converts them. The row
        // number is the zero-based position in the menu, so row 1 appears four times, once for
        // each firmware case.
        const QString varn = QStringLiteral("QTMX570391-01.21");
        QTest::newRow("units") << varn << 0 << "TemperatureUnitsView";
        QTest::newRow("sound") << varn << 2 << "SoundSettingsView";
        QTest::newRow("screen saver") << varn << 3 << "ScreenSaverView";
        QTest::newRow("backlight VARN") << varn << 1 << "BacklightView";
        // This row and the next fix the boundary between the two backlight screens: 10.21.9 still
        // opens the legacy one, 10.22.0 the newer one. An empty firmware text counts as newer.
        QTest::newRow("backlight ZEL 10.21.9") << "QTMX570284-10.21.9" << 1 << "BacklightLegacyView";
        QTest::newRow("backlight ZEL 10.22.0") << "QTMX570284-10.22.0" << 1 << "BacklightView";
        QTest::newRow("backlight unreadable firmware") << "" << 1 << "BacklightView";
    }
    void displayMenuOpensEachScreen()
    {
        QFETCH(QString, firmware);
        QFETCH(int, row);
        QFETCH(QString, screen);
        setFirmware(firmware);
        ScreenFrame frame;
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        // The menu is made through the table of screens and not with factory<DisplayView>(), so
        // the entry for DISPLAY_VIEW is tested as well.
        frame.navigator()->pushView(MySolvaneScreens::factory(MySolvaneScreens::DISPLAY_VIEW));
        auto *menu = frame.top<DisplayView>();
        QVERIFY(menu);
        QCOMPARE(menu->list()->count(), 4);
        // The text keys count from 1 and the renderers from 0, so renderer 0 must show
        // "displayItem1" and renderer 3 "displayItem4".
        for (int i = 0; i < 4; ++i)
            QCOMPARE(menu->list()->rendererAt(i)->labelDisplay()->text(),
                     Texts::content(QStringLiteral("displayItem%1").arg(i + 1)));
        QCOMPARE(menu->helpID(), QStringLiteral("MENU-MUS-25-0"));
        QCOMPARE(menu->getAnalyticsData().title(), QStringLiteral("Display"));
        if (row == 0)
            Screenshots::save(frame.window(), QStringLiteral("DisplayView"));

        ScreenFrame::click(menu->list()->rendererAt(row));
        // The screens are recognised by object name, so each one opened from this menu has to
        // carry its class name as its object name.
        QCOMPARE(frame.top()->objectName(), screen);
        // Home, menu and opened screen make three. A length of 2 would mean that the menu had been
        // replaced instead of covered.
        QCOMPARE(frame.navigator()->length(), 3);
        // Every screen of the menu goes back to it.
        ScreenFrame::click(qobject_cast<MySolvaneView *>(frame.top())->backButton());
        QVERIFY(frame.top<DisplayView>());
    }

    // Save with the units shown on entry, also after trying the others, or with no choice at all
    // (a stored text that is neither): nothing converted or marked, and the screen stays.
    void unitsSaveWithoutOtherUnitsDoesNothing_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("taps");
        QTest::newRow("untouched") << "F" << QStringList();
        QTest::newRow("C, then F again") << "F" << QStringList{"C", "F"};
        QTest::newRow("Celsius untouched") << "C" << QStringList();
        // Lower-case "f" differs from a valid value only in case, which shows that the stored text
        // is matched case-sensitively.
        QTest::newRow("neither") << "f" << QStringList();
    }
    void unitsSaveWithoutOtherUnitsDoesNothing()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, taps);
        DocumentEdit::setSystemText(QStringLiteral("config/cfgem"), stored);
        // Taken after the stored text is set, so the comparison at the end covers only what the
        // screen did. The zone status below is held by value for the same reason: a later
        // conversion can't alter the copy.
        const QString before = configText();
        const ZoneStatus zone1 = Model::statusCache().getStatus(1);
        ScreenFrame frame;
        auto *view = open<TemperatureUnitsView>(frame);
        // For "f" the two getters differ: no button is selected, yet initialUnits() still returns
        // the raw stored text.
        QCOMPARE(view->radioButtonGroup()->selectedText(), stored == QLatin1String("f") ? QString() : stored);
        QCOMPARE(view->initialUnits(), stored);
        if (stored == QLatin1String("f"))
            Screenshots::save(frame.window(), QStringLiteral("TemperatureUnitsView_noChoice"));
        for (const QString &units : taps)
            ScreenFrame::click(button(view->radioButtonGroup(), units));
        ScreenFrame::click(view->doneButton());
        // Comparing pointers proves that the same screen is still on top, not a new one of the
        // same type. The default state shows that it isn't left in some other state either.
        QCOMPARE(frame.top(), view);
        QCOMPARE(view->currentState(), MySolvaneView::STATE_DEFAULT);
        QCOMPARE(configText(), before);
        QCOMPARE(Model::statusCache().getStatus(1).htsp, zone1.htsp);
        QVERIFY(!Model::systemHasChanges);
    }

    // A choice alone writes nothing, so Cancel (or the device's back key) leaves all as it was.
    void unitsChoiceThenCancelChangesNothing()
    {
        const QString before = configText();
        // A completed units change writes to the status document as well as the config, so both
        // are captured here.
        const QString status = XmlUtil::toString(*Model::systemStatusData()->xml());
        const ZoneStatus zone1 = Model::statusCache().getStatus(1);
        // Both passes run on the same model, with no init() between them. The second can expect
        // "F" again only because the first left everything untouched.
        for (const bool backKey : {false, true}) {
            ScreenFrame frame;
            auto *view = open<TemperatureUnitsView>(frame);
            QCOMPARE(view->helpID(), QStringLiteral("THERMOSTATSETUP-THS-9-0"));
            QCOMPARE(view->backButton()->text(), Texts::content(QStringLiteral("cancel")));
            QCOMPARE(view->doneButton()->text(), Texts::content(QStringLiteral("save")));
            Screenshots::save(frame.window(), QStringLiteral("TemperatureUnitsView"));
            ScreenFrame::click(button(view->radioButtonGroup(), QStringLiteral("C")));
            QCOMPARE(view->radioButtonGroup()->selectedText(), QStringLiteral("C"));
            // Unlike the on/off screens, which write at each tap, this screen leaves the stored
            // units alone until Save.
            QCOMPARE(config(QStringLiteral("cfgem")), QStringLiteral("F"));
            if (backKey)
                QVERIFY(frame.navigator()->handleBackKey());
            else
                ScreenFrame::click(view->backButton());
            QVERIFY(frame.top<standin::HomeView>());
            QCOMPARE(configText(), before);
            QCOMPARE(XmlUtil::toString(*Model::systemStatusData()->xml()), status);
            QCOMPARE(Model::statusCache().getStatus(1).htsp, zone1.htsp);
            QVERIFY(!Model::systemHasChanges);
        }
    }

    // In demo mode the units change completes at once: everything shows in Celsius.
    void unitsChangeConvertsAndCloses()
    {
        // Read while the cache still holds Fahrenheit. After Save the same field must equal this
        // number converted, so reading it later would compare a Celsius value with its own
        // conversion.
        const double htsp = Model::statusCache().getStatus(1).htsp;
        ScreenFrame frame;
        auto *view = open<TemperatureUnitsView>(frame);
        ScreenFrame::click(button(view->radioButtonGroup(), QStringLiteral("C")));
        ScreenFrame::click(view->doneButton());
        QVERIFY(frame.top<standin::HomeView>());
        QCOMPARE(config(QStringLiteral("cfgem")), QStringLiteral("C"));
        // The units are stored in the config and in the status document, and the two must agree
        // after the change.
        QCOMPARE(XmlUtil::childText(Model::systemStatusData()->root(), QStringLiteral("cfgem")),
                 QStringLiteral("C"));
        QCOMPARE(Model::statusCache().getStatus(1).htsp, Model::convertFToC(htsp));
        QVERIFY(!Model::systemHasChanges);
    }

    // The sound screen's help page and caption follow the platform; the info button shows in both.
    void soundHelpAndCaptionByPlatform_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("caption");
        QTest::newRow("VARN") << "QTMX570391-01.21"
                              << "MENU-MUS-27-1" << QString();
        // QtTest runs a data function before init(), so this text is looked up without the demo
        // data and mustn't depend on it.
        QTest::newRow("ZEL") << "QTMX570284-11.40"
                             << "MENU-MUS-27-0" << Texts::content(QStringLiteral("sound.toggle.title"));
    }
    void soundHelpAndCaptionByPlatform()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, help);
        QFETCH(QString, caption);
        setFirmware(firmware);
        ScreenFrame frame;
        auto *view = open<SoundSettingsView>(frame);
        QCOMPARE(view->helpID(), help);
        QCOMPARE(view->radioButtonGroup()->label(), caption);
        QVERIFY(view->infoButton()->isVisible());
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Sound"));
        // The row's tag goes into the picture's name, so the two platforms don't overwrite each
        // other's screenshot.
        Screenshots::save(frame.window(), QStringLiteral("SoundSettingsView_") + QTest::currentDataTag());
        ScreenFrame::click(view->infoButton());
        // The info page is a state of the same view and not a pushed screen, so the pointer still
        // refers to what is shown.
        QCOMPARE(view->currentState(), MySolvaneView::STATE_INFO);
        Screenshots::save(frame.window(), QStringLiteral("SoundSettingsView_") + QTest::currentDataTag() +
                                              QStringLiteral("_info"));
    }

    // Sound and screen saver: each tap writes "on" or "off" at once; Cancel brings back what was
    // stored, also a text that is neither (which picks nothing on entry).
    void onOffTapsWriteAtOnceAndCancelRestores_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("stored");
        QTest::newRow("sound on") << "sound"
                                  << "on";
        QTest::newRow("sound odd") << "sound"
                                   << "maybe";
        QTest::newRow("screen saver off") << "screensaver"
                                          << "off";
        QTest::newRow("screen saver empty") << "screensaver"
                                            << "";
    }
    void onOffTapsWriteAtOnceAndCancelRestores()
    {
        QFETCH(QString, element);
        QFETCH(QString, stored);
        DocumentEdit::setSystemText(QStringLiteral("config/") + element, stored);
        ScreenFrame frame;
        // Both branches of the conditional need one common type. Casting the first to the base
        // class lets the second convert to it implicitly.
        OnOffSettingView *view = element == QLatin1String("sound")
                                     ? static_cast<OnOffSettingView *>(open<SoundSettingsView>(frame))
                                     : open<ScreenSaverView>(frame);
        QVERIFY(view);
        const bool known = stored == QLatin1String("on") || stored == QLatin1String("off");
        QCOMPARE(view->radioButtonGroup()->selectedText(), known ? stored : QString());
        if (element == QLatin1String("screensaver")) {
            QCOMPARE(view->helpID(), QStringLiteral("MENU-MUS-14-0"));
            QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Screen Saver"));
            Screenshots::save(frame.window(), QStringLiteral("ScreenSaverView_") + (known ? stored : "none"));
        }
        // The first tap is the opposite of what is stored, so it is a real change: stored "on"
        // gives off, on, off, while "maybe" or "" gives on, off, on. The last value then also
        // differs from the stored one, so the check after Cancel can pass only through a restore.
        const QString first = stored == QLatin1String("on") ? QStringLiteral("off") : QStringLiteral("on");
        const QString second = first == QLatin1String("on") ? QStringLiteral("off") : QStringLiteral("on");
        for (const QString &value : {first, second, first}) {
            ScreenFrame::click(button(view->radioButtonGroup(), value));
            QCOMPARE(config(element), value);
            // This holds after the second tap too. With "on" stored, that tap writes "on" again,
            // and the view still counts as changed.
            QVERIFY(view->viewHasChanges());
        }
        ScreenFrame::click(view->backButton());
        QVERIFY(frame.top<standin::HomeView>());
        QCOMPARE(config(element), stored);
        QVERIFY(!Model::systemHasChanges);
    }

    // Save after a tap marks the change and closes (demo mode completes at once); without a tap it
    // just closes.
    void onOffSaveClosesEitherWay()
    {
        // The order matters: both passes share one model, and the pass without a tap expects the
        // demo value "off". Run second, it would find the "on" that the other pass had saved.
        for (const bool tap : {false, true}) {
            ScreenFrame frame;
            auto *view = open<ScreenSaverView>(frame);
            if (tap)
                ScreenFrame::click(button(view->radioButtonGroup(), QStringLiteral("on")));
            ScreenFrame::click(view->doneButton());
            QVERIFY(frame.top<standin::HomeView>());
            QCOMPARE(config(QStringLiteral("screensaver")),
                     tap ? QStringLiteral("on") : QStringLiteral("off"));
        }
    }

    // The whole-house level of older wall controls: ten levels, no off, wrapping; a stored level
    // not on the list shows level 1 and stays until a step.
    void legacyBacklightSteps_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("written");
        // Level n is stored as ten times n, so Level 1 is "10" and Level 10 is "100".
        QTest::newRow("down from level 1 wraps") << "10"
                                                 << "Level 1" << false << "100";
        QTest::newRow("up from level 10 wraps") << "100"
                                                << "Level 10" << true << "10";
        // The step starts from the level shown and not from the stored number: 0 shows as Level 1,
        // so one step up gives Level 2, "20". In the same way 55 shows as Level 1, and one step
        // down wraps to "100".
        QTest::newRow("stored 0 shows level 1") << "0"
                                                << "Level 1" << true << "20";
        QTest::newRow("stored 55 shows level 1") << "55"
                                                 << "Level 1" << false << "100";
    }
    void legacyBacklightSteps()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, up);
        QFETCH(QString, written);
        DocumentEdit::setSystemText(QStringLiteral("config/blight"), stored);
        ScreenFrame frame;
        auto *view = open<BacklightLegacyView>(frame);
        SetPointEditor *editor = view->editor1();
        QCOMPARE(editor->dataProvider()->size(), 10);
        // The editor is already selected on entry, so the step buttons work without a tap on the
        // value first, and the value's own button is disabled.
        QCOMPARE(editor->currentState(), SetPointEditor::STATE_SELECTED);
        QVERIFY(!editor->setPointButton()->isEnabled());
        QVERIFY(editor->wrapValues());
        QCOMPARE(editor->label(), Texts::content(QStringLiteral("backlightIntensityStepperLabel")));
        QCOMPARE(editor->selectedItem()->label.toString(), shown);
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Legacy Backlight Intensity"));
        QCOMPARE(config(QStringLiteral("blight")), stored);
        if (stored == QLatin1String("10"))
            Screenshots::save(frame.window(), QStringLiteral("BacklightLegacyView"));
        ScreenFrame::click(up ? editor->setPointUpButton() : editor->setPointDownButton());
        QCOMPARE(config(QStringLiteral("blight")), written);
        QVERIFY(view->viewHasChanges());
        ScreenFrame::click(view->backButton());
        // Cancel brings back the stored text itself. For the last row that is "55", not the "10"
        // of the level that was shown in its place.
        QCOMPARE(config(QStringLiteral("blight")), stored);
    }

    // No per-activity levels yet, a whole-house level of 40: every activity shows 4; the first
    // step builds the five activities at 40 and then writes the step; Cancel takes them away.
    void firstActivityStepBuildsTheActivitiesAndCancelRemovesThem()
    {
        // Replaces the demo document with a small one whose wholeHouse is empty, so that no
        // activity element exists when the screen opens.
        SystemDocument()
            .profile(QStringLiteral("firmware"), QStringLiteral("QTMX570391-01.21"))
            .config(QStringLiteral("blight"), QStringLiteral("40"))
            .config(QStringLiteral("wholeHouse"), QString(""))
            .standardZones({1})
            .install();
        ScreenFrame frame;
        auto *levels = open<BacklightView>(frame);
        for (const QString &activity : QStringList{"home", "away", "wake", "sleep"})
            QCOMPARE(levels->activityLevelLabel(activity)->text(), QStringLiteral("4"));
        QCOMPARE(levels->selectLabel()->text(), Texts::content(QStringLiteral("backlightSelect")));
        QCOMPARE(levels->levelLabel()->text(), Texts::content(QStringLiteral("backlightLevel")));

        ScreenFrame::click(levels->activityButton(QStringLiteral("sleep")));
        auto *view = frame.top<BacklightIntensityView>();
        QVERIFY(view);
        // The same activity appears in three spellings: "sleep" as the id, "SLEEP" in the title
        // and "Sleep" in the analytics.
        QCOMPARE(view->activityId(), QStringLiteral("sleep"));
        QCOMPARE(view->titleLabel()->text(),
                 Texts::content(QStringLiteral("backlightIntensityTitleFormat"), {QStringLiteral("SLEEP")}));
        QCOMPARE(view->getAnalyticsData().parameters().value(QStringLiteral("activity")).toString(),
                 QStringLiteral("Sleep"));
        // Eleven entries: off, stored as 0, and the levels 10 to 100 in steps of ten. The legacy
        // screen has no off and so only ten.
        QCOMPARE(view->editor1()->dataProvider()->size(), 11);
        QCOMPARE(view->editor1()->selectedValue().toString(), QStringLiteral("40"));
        // The editor shows the 40 taken from the whole house, but opening it creates no element
        // for the activity.
        QCOMPARE(blightOf(QStringLiteral("sleep")), QStringLiteral("(none)"));

        ScreenFrame::click(view->editor1()->setPointUpButton());
        QCOMPARE(blightOf(QStringLiteral("sleep")), QStringLiteral("50"));
        // "manual" has to be built with the others although the button screen isn't checked for it
        // above. These four keep the old whole-house level, and only "sleep" gets the step from 40
        // to 50.
        for (const QString &activity : QStringList{"wake", "away", "home", "manual"})
            QCOMPARE(blightOf(activity), QStringLiteral("40"));
        QCOMPARE(activities().size(), 5);

        ScreenFrame::click(view->backButton());
        // The screen is fetched again instead of using the earlier pointer, so the checks apply to
        // whatever is on top after Cancel.
        levels = frame.top<BacklightView>();
        QVERIFY(levels);
        QVERIFY(activities().isEmpty());
        QCOMPARE(levels->activityLevelLabel(QStringLiteral("sleep"))->text(), QStringLiteral("4"));
    }

    // A step on "home" sets "manual" too; another activity only itself. Off wraps after level 10.
    void activityStepsWriteTheirActivity_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<bool>("writesManual");
        QTest::newRow("home") << "home" << true;
        QTest::newRow("away") << "away" << false;
        QTest::newRow("wake") << "wake" << false;
    }
    void activityStepsWriteTheirActivity()
    {
        QFETCH(QString, activity);
        QFETCH(bool, writesManual);
        Model::systemData()->setBacklight(activity, 100);
        // Read after setBacklight(), so whatever that call does to "manual" is already part of the
        // value compared later.
        const QString manual = blightOf(QStringLiteral("manual"));
        ScreenFrame frame;
        auto *levels = open<BacklightView>(frame);
        QCOMPARE(levels->activityLevelLabel(activity)->text(), QStringLiteral("10"));
        if (activity == QLatin1String("home"))
            Screenshots::save(frame.window(), QStringLiteral("BacklightView"));
        ScreenFrame::click(levels->activityButton(activity));
        auto *view = frame.top<BacklightIntensityView>();
        QCOMPARE(view->editor1()->selectedValue().toString(), QStringLiteral("100"));
        ScreenFrame::click(view->editor1()->setPointUpButton());
        QCOMPARE(view->editor1()->selectedItem()->label.toString(),
                 Texts::content(QStringLiteral("backlightIntensityOff")));
        // Off is stored as "0"; the element isn't removed. One step up from 100 passes the end of
        // the list and lands on it.
        QCOMPARE(blightOf(activity), QStringLiteral("0"));
        QCOMPARE(blightOf(QStringLiteral("manual")), writesManual ? QStringLiteral("0") : manual);
        if (activity == QLatin1String("home"))
            Screenshots::save(frame.window(), QStringLiteral("BacklightIntensityView_off"));
        // Saved (demo mode answers at once): the activity screen shows the new level.
        ScreenFrame::click(view->doneButton());
        levels = frame.top<BacklightView>();
        QVERIFY(levels);
        QCOMPARE(levels->activityLevelLabel(activity)->text(),
                 Texts::content(QStringLiteral("backlightIntensityOff")));
    }

    // A stored 55 is off the list: its button shows 5, its screen shows off, and it stays 55
    // until the user steps.
    void unlistedActivityLevelStaysUntilAStep()
    {
        Model::systemData()->setBacklight(QStringLiteral("away"), 55);
        ScreenFrame frame;
        auto *levels = open<BacklightView>(frame);
        // The label is the level divided by ten with the remainder dropped: 55 gives 5, where
        // rounding would give 6.
        QCOMPARE(levels->activityLevelLabel(QStringLiteral("away"))->text(), QStringLiteral("5"));
        ScreenFrame::click(levels->activityButton(QStringLiteral("away")));
        auto *view = frame.top<BacklightIntensityView>();
        QCOMPARE(view->editor1()->selectedValue().toString(), QStringLiteral("0"));
        QCOMPARE(blightOf(QStringLiteral("away")), QStringLiteral("55"));
        ScreenFrame::click(view->editor1()->setPointUpButton());
        // The editor can't select 55 and falls back to off, so the step goes from 0 to 10 and not
        // from 55 to 60.
        QCOMPARE(blightOf(QStringLiteral("away")), QStringLiteral("10"));
    }

    // No humidifier, yet its reminder stored on: shown off and greyed; Save without a tap leaves it
    // on; a tap on the filter writes all four, the humidifier's as off; Cancel restores all four.
    void remindersOfMissingAccessories()
    {
        // Both accessories are absent while their reminders are stored as "on", so the stored and
        // the shown values differ from the start. The filter's "on" comes from the demo data.
        DocumentEdit::setSystemText(QStringLiteral("config/cfghumid"), QStringLiteral("off"));
        DocumentEdit::setSystemText(QStringLiteral("config/humrmd"), QStringLiteral("on"));
        DocumentEdit::setSystemText(QStringLiteral("config/cfguv"), QStringLiteral("off"));
        DocumentEdit::setSystemText(QStringLiteral("config/uvrmd"), QStringLiteral("on"));
        DocumentEdit::setSystemText(QStringLiteral("config/ventrmd"), QStringLiteral("off"));
        ScreenFrame frame;
        frame.navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        frame.navigator()->pushView(MySolvaneScreens::factory(MySolvaneScreens::REMINDERS_VIEW));
        auto *view = frame.top<RemindersView>();
        QVERIFY(view);
        QCOMPARE(view->helpID(), QStringLiteral("MENU-MUS-12-0"));
        QCOMPARE(view->getAnalyticsData().title(), QStringLiteral("Set Reminder Pop-Up Messages"));
        // What is shown and whether it can be tapped are separate checks: the ventilator's
        // reminder is off but enabled, while the humidifier's and the UV lamp's are off because
        // they are disabled.
        const struct {
            SettingsChoice *group;
            QString shown;
            bool enabled;
        } groups[] = {{view->filterRadioButtonGroup(), "on", true},
                      {view->humidifierRadioButtonGroup(), "off", false},
                      {view->uvRadioButtonGroup(), "off", false},
                      {view->ventRadioButtonGroup(), "off", true}};
        for (const auto &g : groups) {
            QCOMPARE(g.group->selectedText(), g.shown);
            QCOMPARE(g.group->isEnabled(), g.enabled);
        }
        Screenshots::save(frame.window(), QStringLiteral("RemindersView_missingAccessories"));

        // If Save wrote the shown values even without a tap, both reminders would turn from "on"
        // to "off" here.
        ScreenFrame::click(view->doneButton());
        QVERIFY(frame.top<standin::HomeView>());
        QCOMPARE(config(QStringLiteral("humrmd")), QStringLiteral("on"));
        QCOMPARE(config(QStringLiteral("uvrmd")), QStringLiteral("on"));

        // Save closed the first screen, so a second one is opened on the same model and the
        // pointer moves to it. Its Cancel must return to the values stored at this point.
        frame.navigator()->pushView(MySolvaneScreens::factory(MySolvaneScreens::REMINDERS_VIEW));
        view = frame.top<RemindersView>();
        ScreenFrame::click(button(view->filterRadioButtonGroup(), QStringLiteral("off")));
        QCOMPARE(config(QStringLiteral("filtrrmd")), QStringLiteral("off"));
        // One tap on the filter writes the shown value of each group, so the stored "on" of the
        // two disabled ones becomes "off" although nobody touched them.
        QCOMPARE(config(QStringLiteral("humrmd")), QStringLiteral("off"));
        QCOMPARE(config(QStringLiteral("uvrmd")), QStringLiteral("off"));
        QCOMPARE(config(QStringLiteral("ventrmd")), QStringLiteral("off"));
        ScreenFrame::click(button(view->ventRadioButtonGroup(), QStringLiteral("on")));
        QCOMPARE(config(QStringLiteral("ventrmd")), QStringLiteral("on"));
        ScreenFrame::click(view->backButton());
        QCOMPARE(config(QStringLiteral("filtrrmd")), QStringLiteral("on"));
        // Cancel restores the stored "on" and not the "off" that this screen showed on entry. The
        // ventilator, tapped to "on" above, goes back to "off".
        QCOMPARE(config(QStringLiteral("humrmd")), QStringLiteral("on"));
        QCOMPARE(config(QStringLiteral("uvrmd")), QStringLiteral("on"));
        QCOMPARE(config(QStringLiteral("ventrmd")), QStringLiteral("off"));
    }

    // A reminder without a stored value picks nothing, and a tap elsewhere writes nothing for it.
    void reminderWithoutValueWritesNothing()
    {
        // A null QString leaves the reminder without a value, which config() later reports as
        // "(none)". An empty text would be a value of its own.
        DocumentEdit::setSystemText(QStringLiteral("config/ventrmd"), QString());
        ScreenFrame frame;
        auto *view = open<RemindersView>(frame);
        QCOMPARE(view->ventRadioButtonGroup()->selectedText(), QString());
        ScreenFrame::click(button(view->filterRadioButtonGroup(), QStringLiteral("off")));
        QCOMPARE(config(QStringLiteral("filtrrmd")), QStringLiteral("off"));
        QCOMPARE(config(QStringLiteral("ventrmd")), QStringLiteral("(none)"));
        Screenshots::save(frame.window(), QStringLiteral("RemindersView"));
    }

    // While the system reloads there is no record: the screens show empty and write nothing.
    void screensWithoutARecord()
    {
        // From here on configText() and blightOf() can't be used, since they dereference the
        // record that is now null.
        Model::setSystemData(nullptr);
        ScreenFrame frame;
        auto *levels = open<BacklightView>(frame);
        QCOMPARE(levels->activityLevelLabel(QStringLiteral("home"))->text(), QStringLiteral("--"));
        // The screens are stacked in one frame, each pushed over the last, so each has to open on
        // its own with no record behind it.
        frame.navigator()->pushView(ViewNavigator::factory<RemindersView>());
        auto *reminders = frame.top<RemindersView>();
        QVERIFY(reminders);
        QCOMPARE(reminders->filterRadioButtonGroup()->selectedText(), QString());
        frame.navigator()->pushView(ViewNavigator::factory<TemperatureUnitsView>());
        auto *units = frame.top<TemperatureUnitsView>();
        QVERIFY(units);
        QCOMPARE(units->radioButtonGroup()->selectedText(), QString());
        frame.navigator()->pushView(ViewNavigator::factory<SoundSettingsView>());
        auto *sound = frame.top<SoundSettingsView>();
        // The tap must get through without a record, and the check below shows that it didn't
        // create one.
        ScreenFrame::click(button(sound->radioButtonGroup(), QStringLiteral("off")));
        QVERIFY(!Model::systemData());
    }
};

QTEST_MAIN(tst_DisplayViews)
#include "tst_DisplayViews.moc"
