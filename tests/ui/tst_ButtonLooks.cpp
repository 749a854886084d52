/*
 * Puts each button look on a real button, drives it through its states, and checks the art and
 * label colour it shows. Fixture holds the window and button and sends the hover events, and
 * artByState() walks up, over, down and disabled while a caller's function reads what is shown.
 * The data methods hand over functions that make a skin, so a look is created only when its test
 * runs. Most expected art names are also looked up in ArtLibrary, so a name that the skin and the
 * table share must exist as a picture too.
 */
#include "TestSupport.h"
#include "components/SkinImage.h"
#include "components/SkinnableButton.h"
#include "components/SkinnableContainer.h"
#include "skins/ActivityButtonAwaySkin.h"
#include "skins/ActivityButtonHomeSkin.h"
#include "skins/ActivityButtonManualSkin.h"
#include "skins/ActivityButtonSkins.h"
#include "skins/ActivityButtonSleepSkin.h"
#include "skins/ActivityButtonVacationSkin.h"
#include "skins/ActivityButtonWakeSkin.h"
#include "skins/ArrowButtonSkin.h"
#include "skins/ArtLibrary.h"
#include "skins/BlueWhiteTextButtonSkin.h"
#include "skins/ButtonGreySkin.h"
#include "skins/ButtonImageSkin.h"
#include "skins/ButtonLightGreySkin.h"
#include "skins/FauxButtonGreyContainerSkin.h"
#include "skins/PillGreenSkin.h"
#include "skins/PillRedSkin.h"
#include "skins/RadioButtonBlueSkin.h"
#include "skins/RadioButtonGreenSkin.h"
#include "skins/RadioButtonGreySkin.h"
#include "skins/RadioButtonRedSkin.h"
#include "skins/ScrollerDownButtonSkin.h"
#include "skins/ScrollerLeftButtonSkin.h"
#include "skins/ScrollerRightButtonSkin.h"
#include "skins/ScrollerUpButtonSkin.h"
#include "skins/StepperDownButtonSkin.h"
#include "skins/StepperUpButtonSkin.h"
#include "skins/StyleSheet.h"
#include "skins/ToggleButtonGreyBlueSkin.h"
#include "skins/WhiteBlueTextButtonSkin.h"

#include <QLabel>
#include <QtTest>
#include <functional>

using MakeSkin = std::function<ButtonSkin *()>;
// Lets a std::function travel through QVariant, which the test data columns and QFETCH need. The
// macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(MakeSkin)

namespace {

// QColor built from a QRgb ignores the alpha byte and is opaque, so these six-digit values compare
// equal to solid label colours.
const QColor BLACK(QRgb(0x000000));
const QColor WHITE(QRgb(0xFFFFFF));
const QColor ACCENT(QRgb(0x00CCF8));

// A button on screen in a window, so real presses reach it.
struct Fixture {
    QWidget window;
    // A child of the window, which deletes it. The window is declared first because its address is
    // used here.
    SkinnableButton *button = new SkinnableButton(&window);
    // The text is set after the skin, so a label showing "Save" proves that the button passes
    // later changes on to its look. Checkable is set before the skin is put on.
    explicit Fixture(Skin *skin, bool checkable = false)
    {
        button->setCheckable(checkable);
        button->setSkin(skin);
        button->setText(QStringLiteral("Save"));
        button->setGeometry(10, 10, 120, 44);
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Looked up on each call, so it follows a skin replaced during a test. The cast gives nullptr
    // for a skin that is not a ButtonSkin, and art() relies on there being one.
    ButtonSkin *skin() const { return qobject_cast<ButtonSkin *>(button->skin()); }
    QString art() const { return skin()->background()->source(); }
    // Hover is sent as an event instead of moving the pointer, so the result does not depend on
    // where the desktop cursor happens to be.
    void enter()
    {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(button, &event);
    }
    void leave()
    {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(button, &event);
    }
};

// The look's art in the four button states, driven through the button.
QStringList artByState(Fixture &f, std::function<QString()> art)
{
    // The order matters: the press comes while hovering, and release and leave come before
    // disabling, so each reading is taken in one clear state. The button ends enabled and not
    // hovered, ready for further steps. On a checkable button the press and release would also
    // toggle it.
    QStringList seen;
    seen << art(); // up
    f.enter();
    seen << art(); // over
    QTest::mousePress(f.button, Qt::LeftButton);
    seen << art(); // down
    QTest::mouseRelease(f.button, Qt::LeftButton);
    f.leave();
    f.button->setEnabled(false);
    seen << art(); // disabled
    f.button->setEnabled(true);
    return seen;
}

} // namespace

class tst_ButtonLooks : public QObject {
    Q_OBJECT
private slots:
    // Installed once on the application, before a look is made, because the tests compare label
    // colours with the colour the style gives.
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }

    void artAndLabelColourByState_data()
    {
        QTest::addColumn<MakeSkin>("make");
        QTest::addColumn<QStringList>("art"); // up, over, down, disabled
        QTest::addColumn<bool>("blackWhenDown");
        const QString pressed = QStringLiteral("button_background_pressed");
        // Activity looks differ only in their art name. For "home", up, over and disabled all
        // expect button_background_home, while down expects the shared pressed art. They have no
        // disabled art of their own.
        auto activity = [&](const char *name, MakeSkin make) {
            const QString art = QStringLiteral("button_background_") + QLatin1String(name);
            QTest::addRow("activity %s", name) << make << QStringList{art, art, pressed, art} << true;
        };
        activity("home", [] { return new ActivityButtonHomeSkin; });
        activity("away", [] { return new ActivityButtonAwaySkin; });
        activity("sleep", [] { return new ActivityButtonSleepSkin; });
        activity("wake", [] { return new ActivityButtonWakeSkin; });
        activity("manual", [] { return new ActivityButtonManualSkin; });
        activity("vacation", [] { return new ActivityButtonVacationSkin; });
        // The lambda is wrapped in MakeSkin because the stream operator takes the type it is
        // given, and a bare lambda would not match the column's type.
        QTest::newRow("grey") << MakeSkin([] { return new ButtonGreySkin; })
                              << QStringList{"button_background_grey", "button_background_grey", pressed,
                                             "button_background_grey_disabled"}
                              << true;
        QTest::newRow("light grey") << MakeSkin([] { return new ButtonLightGreySkin; })
                                    << QStringList{"button_background_lightGrey",
                                                   "button_background_lightGrey", pressed,
                                                   "button_background_lightGrey_disabled"}
                                    << true;
        // The pills have their own pressed art and keep their label colour while down, hence the
        // false here and in the next row.
        QTest::newRow("green pill") << MakeSkin([] { return new PillGreenSkin; })
                                    << QStringList{"pill_background_green", "pill_background_green",
                                                   "pill_background_pressed",
                                                   "pill_background_green_disabled"}
                                    << false;
        QTest::newRow("red pill") << MakeSkin([] { return new PillRedSkin; })
                                  << QStringList{"pill_background_red", "pill_background_red",
                                                 "pill_background_pressed", "pill_background_red_disabled"}
                                  << false;
    }
    void artAndLabelColourByState()
    {
        QFETCH(MakeSkin, make);
        QFETCH(QStringList, art);
        QFETCH(bool, blackWhenDown);
        Fixture f(make());
        const QColor styleColour = f.skin()->labelColor();
        // Guards the check further down: if the style's colour were black, turning black on a
        // press could not be told from no change.
        QVERIFY(styleColour != BLACK);
        // Four readings are compared as one list, so a failure points to the index of the wrong
        // state: 0 up, 1 over, 2 down, 3 disabled.
        QCOMPARE(artByState(f, [&] { return f.art(); }), art);
        for (const QString &name : art)
            QVERIFY2(ArtLibrary::contains(name), qPrintable(name));

        QTest::mousePress(f.button, Qt::LeftButton);
        QCOMPARE(f.skin()->labelColor(), blackWhenDown ? BLACK : styleColour);
        QTest::mouseRelease(f.button, Qt::LeftButton);
        // Release must bring the style's colour back, so the black of the pressed state is not
        // left behind.
        QCOMPARE(f.skin()->labelColor(), styleColour);
        QCOMPARE(f.skin()->labelDisplay()->text(), QStringLiteral("Save"));
    }

    void firstFrameShowsTheStateTheLookIsCreatedIn()
    {
        Fixture f(new ButtonGreySkin);
        // Disabled before the skins are swapped, so no state change follows to correct a wrong
        // first picture. The away look has the same art when disabled, whereas the grey look must
        // start directly with its disabled art.
        f.button->setEnabled(false);
        f.button->setSkin(new ActivityButtonAwaySkin);
        QCOMPARE(f.art(), QStringLiteral("button_background_away"));
        f.button->setSkin(new ButtonGreySkin);
        QCOMPARE(f.art(), QStringLiteral("button_background_grey_disabled"));
        f.button->setEnabled(true);
        // Replaced while pressed, with the label set in the same step.
        QTest::mousePress(f.button, Qt::LeftButton);
        // The look put on in mid-press must start as pressed. The release then reaches the new
        // skin, which goes on to its own sleep art.
        ActivityButtonSkins::dress(f.button, QStringLiteral("sleep"), ActivityButtonSkins::Place::HomeScreen);
        QCOMPARE(f.art(), QStringLiteral("button_background_pressed"));
        QCOMPARE(f.skin()->labelDisplay()->text(), QStringLiteral("Sleep"));
        QTest::mouseRelease(f.button, Qt::LeftButton);
        QCOMPARE(f.art(), QStringLiteral("button_background_sleep"));
    }

    void activityLookByPlace_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("homeArt");
        QTest::addColumn<QString>("homeLabel");
        QTest::addColumn<QString>("editorArt");
        QTest::addColumn<QString>("editorLabel");
        QTest::newRow("away") << "away"
                              << "button_background_away"
                              << "Away"
                              << "button_background_away"
                              << "Away";
        // The capital S is deliberate input: the activity is matched whatever its case, since the
        // other rows are written in lower case.
        QTest::newRow("sleep") << "Sleep"
                               << "button_background_sleep"
                               << "Sleep"
                               << "button_background_sleep"
                               << "Sleep";
        QTest::newRow("wake") << "wake"
                              << "button_background_wake"
                              << "Wake"
                              << "button_background_wake"
                              << "Wake";
        // Manual and vacation have their own look on the home screen, but in the period editor
        // both fall back to the home art and label.
        QTest::newRow("manual") << "manual"
                                << "button_background_manual"
                                << "Manual"
                                << "button_background_home"
                                << "Home";
        QTest::newRow("vacation") << "vacation"
                                  << "button_background_vacation"
                                  << "Vacation"
                                  << "button_background_home"
                                  << "Home";
        QTest::newRow("home") << "home"
                              << "button_background_home"
                              << "Home"
                              << "button_background_home"
                              << "Home";
        // An empty or unknown activity gets the home look in both places, so dress() leaves no
        // button without an activity look.
        QTest::newRow("empty") << ""
                               << "button_background_home"
                               << "Home"
                               << "button_background_home"
                               << "Home";
        QTest::newRow("other") << "party"
                               << "button_background_home"
                               << "Home"
                               << "button_background_home"
                               << "Home";
    }
    void activityLookByPlace()
    {
        QFETCH(QString, activity);
        QFETCH(QString, homeArt);
        QFETCH(QString, homeLabel);
        QFETCH(QString, editorArt);
        QFETCH(QString, editorLabel);
        // Starts from the grey look, so the first art and label compared can only come from
        // dress(). The second dress() then replaces the first look on the same button, as for
        // manual, which goes from its own art to the home art.
        Fixture f(new ButtonGreySkin);
        ActivityButtonSkins::dress(f.button, activity, ActivityButtonSkins::Place::HomeScreen);
        QCOMPARE(f.art(), homeArt);
        QCOMPARE(f.skin()->labelDisplay()->text(), homeLabel);
        ActivityButtonSkins::dress(f.button, activity, ActivityButtonSkins::Place::PeriodEditor);
        QCOMPARE(f.art(), editorArt);
        QCOMPARE(f.skin()->labelDisplay()->text(), editorLabel);
    }

    void arrowLooks_data()
    {
        QTest::addColumn<MakeSkin>("make");
        QTest::addColumn<QStringList>("background");
        QTest::addColumn<QStringList>("arrow");
        // One arrow picture serves several directions by being turned clockwise in degrees: 0 is
        // up, 90 right, 180 down and 270 left.
        QTest::addColumn<int>("turn");
        const QStringList stepperBackground{"button_background_grey", "button_background_grey",
                                            "button_background_pressed", "button_background_grey_disabled"};
        const QStringList stepperArrow{"button_splitChevron", "button_splitChevron",
                                       "button_splitChevron_pressed", "button_splitChevron_disabled"};
        const QStringList scrollerBackground{"button_background_black", "button_background_black",
                                             "button_background_pressed", "button_background_black_disabled"};
        // A pressed scroller shows the disabled chevron, unlike the stepper above, which has a
        // pressed arrow of its own.
        const QStringList scrollerArrow{"button_chevron", "button_chevron", "button_chevron_disabled",
                                        "button_chevron_disabled"};
        QTest::newRow("stepper up") << MakeSkin([] { return new StepperUpButtonSkin; }) << stepperBackground
                                    << stepperArrow << 0;
        QTest::newRow("stepper down")
            << MakeSkin([] { return new StepperDownButtonSkin; }) << stepperBackground << stepperArrow << 180;
        QTest::newRow("scroller up") << MakeSkin([] { return new ScrollerUpButtonSkin; })
                                     << scrollerBackground << scrollerArrow << 0;
        QTest::newRow("scroller down") << MakeSkin([] { return new ScrollerDownButtonSkin; })
                                       << scrollerBackground << scrollerArrow << 180;
        QTest::newRow("scroller left") << MakeSkin([] { return new ScrollerLeftButtonSkin; })
                                       << scrollerBackground << scrollerArrow << 270;
        QTest::newRow("scroller right") << MakeSkin([] { return new ScrollerRightButtonSkin; })
                                        << scrollerBackground << scrollerArrow << 90;
    }
    void arrowLooks()
    {
        QFETCH(MakeSkin, make);
        QFETCH(QStringList, background);
        QFETCH(QStringList, arrow);
        QFETCH(int, turn);
        Fixture f(make());
        // The arrow belongs to ArrowButtonSkin, so the cast must succeed before the lambda below
        // uses it.
        auto *skin = qobject_cast<ArrowButtonSkin *>(f.skin());
        QVERIFY(skin);
        QStringList backgrounds;
        // The reader runs once per state, so noting the background as a side effect collects both
        // lists in a single pass. Their indexes match: entry 2 is the pressed background in one
        // and the pressed arrow in the other.
        QStringList arrows = artByState(f, [&] {
            backgrounds << skin->background()->source();
            return skin->arrow()->source();
        });
        QCOMPARE(backgrounds, background);
        QCOMPARE(arrows, arrow);
        QCOMPARE(skin->arrow()->turn(), turn);
        for (const QString &name : background + arrow)
            QVERIFY2(ArtLibrary::contains(name), qPrintable(name));
    }

    void toggleLooksByEightStates_data()
    {
        QTest::addColumn<MakeSkin>("make");
        QTest::addColumn<QString>("onArt");
        QTest::addColumn<QString>("offArt");
        QTest::addColumn<QString>("disabledOnArt");
        QTest::addColumn<QString>("disabledOffArt");
        QTest::addColumn<QString>("pressedArt");
        // The radio looks use this art whenever they are not picked, enabled or disabled, and so
        // differ from each other only in their picked art.
        const QString invisible = QStringLiteral("toggle_buttonBackground_invisible");
        const QString pressed = QStringLiteral("toggle_buttonBackground_pressed");
        const QString disabled = QStringLiteral("toggle_buttonBackground_disabled");
        QTest::newRow("radio grey") << MakeSkin([] { return new RadioButtonGreySkin; })
                                    << "toggle_buttonBackground_grey" << invisible << disabled << invisible
                                    << pressed;
        QTest::newRow("radio blue") << MakeSkin([] { return new RadioButtonBlueSkin; })
                                    << "toggle_buttonBackground_blue" << invisible << disabled << invisible
                                    << pressed;
        QTest::newRow("radio green") << MakeSkin([] { return new RadioButtonGreenSkin; })
                                     << "toggle_buttonBackground_green" << invisible << disabled << invisible
                                     << pressed;
        QTest::newRow("radio red") << MakeSkin([] { return new RadioButtonRedSkin; })
                                   << "toggle_buttonBackground_red" << invisible << disabled << invisible
                                   << pressed;
        // Unlike the radios, this look shows a visible grey when off and the same disabled art
        // whether on or off.
        QTest::newRow("grey blue toggle")
            << MakeSkin([] { return new ToggleButtonGreyBlueSkin; }) << "button_background_blue"
            << "button_background_grey"
            << "button_background_grey_disabled"
            << "button_background_grey_disabled"
            << "button_background_pressed";
    }
    void toggleLooksByEightStates()
    {
        QFETCH(MakeSkin, make);
        QFETCH(QString, onArt);
        QFETCH(QString, offArt);
        QFETCH(QString, disabledOnArt);
        QFETCH(QString, disabledOffArt);
        QFETCH(QString, pressedArt);
        // Made checkable, so that each full press and release flips the selection and the
        // AndSelected states can be reached.
        Fixture f(make(), true);
        QCOMPARE(f.skin()->currentState(), QStringLiteral("up"));
        QCOMPARE(f.art(), offArt);
        // A press shows the pressed art, picked or not.
        QTest::mousePress(f.button, Qt::LeftButton);
        // The selection changes on release, not on press. The first press is therefore plain
        // "down", and only its release gives "upAndSelected".
        QCOMPARE(f.skin()->currentState(), QStringLiteral("down"));
        QCOMPARE(f.art(), pressedArt);
        QTest::mouseRelease(f.button, Qt::LeftButton);
        QCOMPARE(f.skin()->currentState(), QStringLiteral("upAndSelected"));
        QCOMPARE(f.art(), onArt);
        f.enter();
        QCOMPARE(f.skin()->currentState(), QStringLiteral("overAndSelected"));
        QCOMPARE(f.art(), onArt);
        f.leave();
        QTest::mousePress(f.button, Qt::LeftButton);
        // The second press starts from a picked button, so the state keeps its AndSelected ending
        // until the release unpicks it. The art is the same as for the first press.
        QCOMPARE(f.skin()->currentState(), QStringLiteral("downAndSelected"));
        QCOMPARE(f.art(), pressedArt);
        QTest::mouseRelease(f.button, Qt::LeftButton);
        QCOMPARE(f.art(), offArt);
        f.button->setEnabled(false);
        QCOMPARE(f.art(), disabledOffArt);
        // Disabling blocks the mouse but not a change from code, so the look must follow
        // setChecked() while disabled and swap to its disabled picked art.
        f.button->setChecked(true);
        QCOMPARE(f.skin()->currentState(), QStringLiteral("disabledAndSelected"));
        QCOMPARE(f.art(), disabledOnArt);
        // The disabled unpicked art needs no lookup of its own: in the radio rows it equals
        // offArt, and in the toggle row it equals disabledOnArt.
        for (const QString &name : {onArt, offArt, disabledOnArt, pressedArt})
            QVERIFY2(ArtLibrary::contains(name), qPrintable(name));
    }

    void radioLabelColours()
    {
        Fixture grey(new RadioButtonGreySkin, true);
        QCOMPARE(grey.skin()->labelColor(), WHITE); // up
        // Picked from code, without a press, so the change of label colour comes from the
        // selection alone.
        grey.button->setChecked(true);
        QVERIFY(grey.skin()->labelColor() != WHITE); // picked: the style's colour
        Fixture blue(new RadioButtonBlueSkin, true);
        QTest::mousePress(blue.button, Qt::LeftButton);
        QCOMPARE(blue.skin()->labelColor(), BLACK);
        // The button is checkable, so this release leaves it picked, and the black of the press
        // must be gone in that state.
        QTest::mouseRelease(blue.button, Qt::LeftButton);
        QVERIFY(blue.skin()->labelColor() != BLACK);
    }

    void textLooksChangeOnlyTheirLabel()
    {
        // The two looks mirror each other: one goes from white to the accent colour when pressed,
        // the other from accent to white.
        Fixture whiteBlue(new WhiteBlueTextButtonSkin);
        Fixture blueWhite(new BlueWhiteTextButtonSkin);
        QCOMPARE(whiteBlue.skin()->labelColor(), WHITE);
        QCOMPARE(blueWhite.skin()->labelColor(), ACCENT);
        QTest::mousePress(whiteBlue.button, Qt::LeftButton);
        // Test presses go straight to the given widget, so both buttons can be held down at the
        // same time.
        QTest::mousePress(blueWhite.button, Qt::LeftButton);
        QCOMPARE(whiteBlue.skin()->labelColor(), ACCENT);
        QCOMPARE(blueWhite.skin()->labelColor(), WHITE);
        QTest::mouseRelease(whiteBlue.button, Qt::LeftButton);
        // This button is still held, so hovering over it must not move it from "down" to the over
        // state.
        blueWhite.enter();
        QCOMPARE(whiteBlue.skin()->labelColor(), WHITE);
        QCOMPARE(blueWhite.skin()->currentState(), QStringLiteral("down"));
        QVERIFY(whiteBlue.skin()->background()->isHidden());
    }

    void iconLookTakesItsIconOnceAndNoRoomWithoutOne()
    {
        Fixture plain(new ButtonGreySkin);
        plain.button->setSkin(new ButtonImageSkin);
        auto *skin = qobject_cast<ButtonImageSkin *>(plain.button->skin());
        QVERIFY(skin->background()->isHidden());
        // Without an icon the label fills the whole skin, so no gap is kept where a picture would
        // be.
        QCOMPARE(skin->labelDisplay()->geometry(), skin->rect());

        Fixture icon(new ButtonGreySkin);
        // The icon has to be set before the skin is put on, because the look takes it over at that
        // moment.
        icon.button->setIconArt(QStringLiteral("info_icon"));
        icon.button->setSkin(new ButtonImageSkin);
        auto *iconSkin = qobject_cast<ButtonImageSkin *>(icon.button->skin());
        QVERIFY(!iconSkin->background()->isHidden());
        QCOMPARE(iconSkin->background()->source(), QStringLiteral("info_icon"));
        icon.button->setIconArt(QStringLiteral("info_next"));
        // The press forces a state change after the icon was changed to info_next. The look must
        // still show info_icon, so later changes on the button are not picked up even when it
        // updates itself.
        QTest::mousePress(icon.button, Qt::LeftButton);
        QCOMPARE(iconSkin->background()->source(), QStringLiteral("info_icon"));
        QCOMPARE(iconSkin->labelColor(), ACCENT);
        QTest::mouseRelease(icon.button, Qt::LeftButton);
        QVERIFY(iconSkin->labelColor() != ACCENT);
    }

    void containerDressedAsAGreyButton()
    {
        SkinnableContainer container(new FauxButtonGreyContainerSkin);
        auto *skin = qobject_cast<FauxButtonGreyContainerSkin *>(container.skin());
        // Created without a parent. addElement() must place it inside the skin's content group,
        // which then owns and deletes it as its parent.
        auto *inside = new QLabel(QStringLiteral("Dealer"));
        container.addElement(inside);
        QCOMPARE(inside->parentWidget(), skin->contentGroup());
        QCOMPARE(skin->currentState(), QStringLiteral("normal"));
        QCOMPARE(skin->background()->source(), QStringLiteral("button_background_grey"));
        // The container is never shown, so the disabled art has to come from the change of enabled
        // state itself and not from a repaint.
        container.setEnabled(false);
        QCOMPARE(skin->background()->source(), QStringLiteral("button_background_grey_disabled"));
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests. The moc include
// after it is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(tst_ButtonLooks)
#include "tst_ButtonLooks.moc"
