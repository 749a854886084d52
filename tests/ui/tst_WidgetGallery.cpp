/*
 * Draws the button, editor, radio, grid and list widgets in their different states and saves one
 * picture for each group. A test creates a Sheet on the stack, adds rows of widgets to it and
 * hands it to shoot(), which shows the sheet, forces the wanted look on the buttons and takes the
 * picture. The only condition checked is that the window gets exposed, so a wrong look shows up in
 * the pictures and not as a failed test. A button's state travels from buttonIn() to shoot() in a
 * dynamic property, because it can be applied only once the window is on the screen.
 */
#include "TestSupport.h"
#include "components/MySolvaneList.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "components/SetPointEditor.h"
#include "components/SetPointGraphSegment.h"
#include "components/SkinnableButton.h"
#include "components/SkinnableContainer.h"
#include "components/ToggleButtonGrid.h"
#include "components/TwoColumnListItemRenderer.h"
#include "skins/ActivityButtonSkins.h"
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
#include "skins/ZoneToggleButtonSkin.h"

#include <QGridLayout>
#include <QLabel>
#include <QtTest>
#include <functional>

namespace {

// A dark page like the screens' background, with a title per row and a column per state.
class Sheet : public QWidget {
public:
    // Row 0 holds the column captions and column 0 the row titles, so the caption and the cells
    // with index c both go to grid column c + 1.
    explicit Sheet(const QStringList &columns)
    {
        // A subclass of QWidget does not paint a style sheet background by itself; this attribute
        // makes it do so.
        setAttribute(Qt::WA_StyledBackground);
        // The selector names the object, so the dark background stays on the sheet and does not
        // spread to the widgets placed on it. The name set below must match it.
        setStyleSheet(QStringLiteral("QWidget#sheet { background-color: #121A24; }"));
        setObjectName(QStringLiteral("sheet"));
        grid = new QGridLayout(this);
        grid->setContentsMargins(16, 16, 16, 16);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(12);
        for (int c = 0; c < columns.size(); ++c)
            grid->addWidget(caption(columns.at(c)), 0, c + 1, Qt::AlignCenter);
    }
    // Appends below the last used row: with only the captions there, rowCount() is 1 and the first
    // row goes to row 1. The layout makes the sheet the parent of every cell, so the caller gives
    // the widgets away and they are deleted with the sheet. Fewer cells than captions leave the
    // rest of the row empty.
    void addRow(const QString &title, const QList<QWidget *> &cells)
    {
        const int row = grid->rowCount();
        grid->addWidget(caption(title), row, 0, Qt::AlignRight | Qt::AlignVCenter);
        for (int c = 0; c < cells.size(); ++c)
            grid->addWidget(cells.at(c), row, c + 1);
    }
    // The label has no parent yet; it gets one when the caller adds it to the grid.
    static QLabel *caption(const QString &text)
    {
        auto *label = new QLabel(text);
        label->setStyleSheet(QStringLiteral("color: #8A98A8; font-size: 12px;"));
        return label;
    }
    // Belongs to the sheet, which was passed as its parent.
    QGridLayout *grid;
};

// Builds one cell of a look. The state name is used twice: here it sets the real enabled and
// checked flags, and shoot() later gives it to the skin. The button gets a skin object of its own,
// so callers create a new one for each call.
SkinnableButton *buttonIn(Skin *skin, const QString &text, const QString &state, bool checkable = false)
{
    auto *button = new SkinnableButton;
    // Comes before setChecked() below, because a Qt button that is not checkable ignores being
    // checked.
    button->setCheckable(checkable);
    button->setSkin(skin);
    button->setText(text);
    button->setFixedSize(120, 44);
    // The two tests are independent: "disabledAndSelected" passes both, "upAndSelected" only the
    // second, and "over" neither.
    if (state.startsWith(QLatin1String("disabled")))
        button->setEnabled(false);
    if (state.endsWith(QLatin1String("AndSelected")))
        button->setChecked(true);
    // Kept for shoot(), which looks for this property by the same name.
    button->setProperty("galleryState", state);
    return button;
}

// Shows the sheet, sets the looks and saves the picture. QVERIFY returns from this helper only and
// not from the test that called it, so the tests here make it their last call.
void shoot(QWidget &widget, const QString &name)
{
    // The size has to be taken after the last row was added, since the hint comes from the
    // layout's contents.
    widget.resize(widget.sizeHint());
    widget.show();
    // Until the window is exposed, show and pointer events can still be on their way and would
    // change the state of a button again.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The pointer of the offscreen screen hovers somewhere; show each look in its own state.
    for (auto *button : widget.findChildren<SkinnableButton *>()) {
        // A button without the property gives an empty string and keeps the state it has. The
        // search goes through all levels, so it also finds the buttons that sit inside another
        // widget, such as the bars of toggleLooks().
        const QString state = button->property("galleryState").toString();
        if (!state.isEmpty())
            button->skin()->setCurrentState(state);
    }
    Screenshots::save(&widget, name);
}

} // namespace

class tst_WidgetGallery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }

    void buttonLooks()
    {
        const QStringList states{QStringLiteral("up"), QStringLiteral("over"), QStringLiteral("down"),
                                 QStringLiteral("disabled")};
        Sheet sheet(states);
        // Functions and not finished skins, because every button needs its own: make() runs once
        // for each state, which gives 48 skins for the twelve looks and four states.
        const QList<std::pair<QString, std::function<Skin *()>>> looks{
            {QStringLiteral("ButtonGreySkin"), [] { return new ButtonGreySkin; }},
            {QStringLiteral("ButtonLightGreySkin"), [] { return new ButtonLightGreySkin; }},
            {QStringLiteral("PillGreenSkin"), [] { return new PillGreenSkin; }},
            {QStringLiteral("PillRedSkin"), [] { return new PillRedSkin; }},
            {QStringLiteral("WhiteBlueTextButtonSkin"), [] { return new WhiteBlueTextButtonSkin; }},
            {QStringLiteral("BlueWhiteTextButtonSkin"), [] { return new BlueWhiteTextButtonSkin; }},
            {QStringLiteral("StepperUpButtonSkin"), [] { return new StepperUpButtonSkin; }},
            {QStringLiteral("StepperDownButtonSkin"), [] { return new StepperDownButtonSkin; }},
            {QStringLiteral("ScrollerUpButtonSkin"), [] { return new ScrollerUpButtonSkin; }},
            {QStringLiteral("ScrollerDownButtonSkin"), [] { return new ScrollerDownButtonSkin; }},
            {QStringLiteral("ScrollerLeftButtonSkin"), [] { return new ScrollerLeftButtonSkin; }},
            {QStringLiteral("ScrollerRightButtonSkin"), [] { return new ScrollerRightButtonSkin; }},
        };
        for (const auto &[name, make] : looks) {
            QList<QWidget *> cells;
            for (const QString &state : states)
                cells.append(buttonIn(make(), QStringLiteral("Save"), state));
            sheet.addRow(name, cells);
        }
        // Skin and label are asked for with the same activity and place, so the text in a cell
        // belongs to the look it is drawn on.
        for (const QString activity : {"home", "away", "sleep", "wake", "manual", "vacation"}) {
            QList<QWidget *> cells;
            for (const QString &state : states) {
                Skin *skin =
                    ActivityButtonSkins::createSkin(activity, ActivityButtonSkins::Place::HomeScreen);
                cells.append(buttonIn(
                    skin, ActivityButtonSkins::label(activity, ActivityButtonSkins::Place::HomeScreen),
                    state));
            }
            sheet.addRow(QStringLiteral("activity ") + activity, cells);
        }
        QList<QWidget *> icons;
        // Built without buttonIn(), since these buttons need an icon and are taller, 56 instead of
        // 44. They carry the same property, so shoot() treats them like the others. They are never
        // really disabled: the "disabled" cell shows only the state of the skin.
        for (const QString &state : states) {
            auto *button = new SkinnableButton;
            button->setIconArt(QStringLiteral("info_icon"));
            button->setSkin(new ButtonImageSkin);
            button->setText(QStringLiteral("Info"));
            button->setFixedSize(120, 56);
            button->setProperty("galleryState", state);
            icons.append(button);
        }
        sheet.addRow(QStringLiteral("ButtonImageSkin"), icons);
        QList<QWidget *> containers;
        // A container has no pressed or hover state to force here, so it is shown twice, first
        // enabled and then disabled, through its real enabled flag.
        for (bool enabled : {true, false}) {
            auto *container = new SkinnableContainer(new FauxButtonGreyContainerSkin);
            auto *text = new QLabel(QStringLiteral("Container"));
            text->setAlignment(Qt::AlignCenter);
            container->addElement(text);
            container->setEnabled(enabled);
            container->setFixedSize(120, 44);
            containers.append(container);
        }
        sheet.addRow(QStringLiteral("FauxButtonGreyContainerSkin"), containers);
        shoot(sheet, QStringLiteral("ButtonLooks"));
    }

    void toggleLooks()
    {
        // The names ending in "AndSelected" also make buttonIn() check the button, which is why it
        // is asked for checkable ones here.
        const QStringList states{QStringLiteral("up"),
                                 QStringLiteral("down"),
                                 QStringLiteral("disabled"),
                                 QStringLiteral("upAndSelected"),
                                 QStringLiteral("downAndSelected"),
                                 QStringLiteral("disabledAndSelected")};
        Sheet sheet(states);
        const QList<std::pair<QString, std::function<Skin *()>>> looks{
            {QStringLiteral("ToggleButtonGreyBlueSkin"), [] { return new ToggleButtonGreyBlueSkin; }},
            {QStringLiteral("ZoneToggleButtonSkin"), [] { return new ZoneToggleButtonSkin; }},
            {QStringLiteral("RadioButtonGreySkin"), [] { return new RadioButtonGreySkin; }},
            {QStringLiteral("RadioButtonBlueSkin"), [] { return new RadioButtonBlueSkin; }},
            {QStringLiteral("RadioButtonGreenSkin"), [] { return new RadioButtonGreenSkin; }},
            {QStringLiteral("RadioButtonRedSkin"), [] { return new RadioButtonRedSkin; }},
        };
        for (const auto &[name, make] : looks) {
            QList<QWidget *> cells;
            for (const QString &state : states) {
                // Radio looks sit on the choice bar's art, as they do in a group.
                auto *bar = new QWidget;
                // Leaves an edge of 4 pixels around the button on every side: 4 + 120 + 4 is 128
                // and 4 + 44 + 4 is 52.
                bar->setFixedSize(128, 52);
                bar->setStyleSheet(QStringLiteral("background: #0E141B; border-radius: 10px;"));
                SkinnableButton *button = buttonIn(make(), QStringLiteral("Living"), state, true);
                // The bar has no layout, so the button is placed by hand. This has to happen
                // before the sheet is shown, because changing the parent hides a widget that is
                // already visible.
                button->setParent(bar);
                button->move(4, 4);
                cells.append(bar);
            }
            sheet.addRow(name, cells);
        }
        shoot(sheet, QStringLiteral("ToggleLooks"));
    }

    void setPointEditors()
    {
        Sheet sheet({QStringLiteral("default"), QStringLiteral("selected"), QStringLiteral("selected"),
                     QStringLiteral("plain")});
        // One list shared by several editors: 21 entries from 60 to 80, each with its number as
        // the value and the number with a degree sign as the label.
        auto temperatures = std::make_shared<SetPointItem::List>();
        for (int t = 60; t <= 80; ++t)
            temperatures->append(SetPointItem::make(QStringLiteral("%1°").arg(t), t));
        QList<QWidget *> editors;
        const QStringList styles{QStringLiteral("redWhiteButton"), QStringLiteral("blueWhiteButton"),
                                 QStringLiteral("greenButton"), QString()};
        // The four editors select 68, 72, 76 and 80, all of them in the list. The first is in the
        // default state and the other three are selected, each with its own button style.
        for (int i = 0; i < 4; ++i) {
            auto *editor = new SetPointEditor;
            editor->setDataProvider(temperatures);
            editor->setLabel(i == 1 ? QStringLiteral("Cool to") : QStringLiteral("Heat to"));
            editor->setSelectedValue(68 + 4 * i);
            StyleSheet::setStyleName(editor->setPointButton(), styles.at(i));
            editor->setCurrentState(i == 0 ? SetPointEditor::STATE_DEFAULT : SetPointEditor::STATE_SELECTED);
            if (i == 3) {
                // The fourth editor swaps the temperatures for two words whose values are strings,
                // and its middle button is disabled although the editor is selected.
                editor->setDataProvider(
                    SetPointItem::list({{QStringLiteral("Low"), QStringLiteral("low")},
                                        {QStringLiteral("High"), QStringLiteral("high")}}));
                editor->setLabel(QStringLiteral("Fan"));
                editor->setPointButton()->setEnabled(false);
            }
            editors.append(editor);
        }
        sheet.addRow(QStringLiteral("SetPointEditor"), editors);
        QList<QWidget *> suffixed;
        auto *percent = new SetPointEditor;
        percent->setDataProvider(
            SetPointItem::list({{QStringLiteral("45"), 45}, {QStringLiteral("50"), 50}}));
        // The labels in the list are bare numbers, so the percent sign in this cell can come only
        // from the suffix.
        percent->setValueSuffixLabel(QStringLiteral("%"));
        percent->setLabel(QStringLiteral("Humidity"));
        percent->setCurrentState(SetPointEditor::STATE_SELECTED);
        suffixed.append(percent);
        auto *unlisted = new SetPointEditor;
        // 72.5 lies between the entries 72 and 73. With this set the editor holds on to it, and
        // the function below makes its text, "72.5°", as there is no entry to take a label from.
        unlisted->setKeepsUnlistedValue(true);
        unlisted->setUnlistedLabelFunction(
            [](const QVariant &v) { return v.toString() + QStringLiteral("°"); });
        unlisted->setDataProvider(temperatures);
        unlisted->setSelectedValue(72.5);
        unlisted->setLabel(QStringLiteral("Heat to"));
        StyleSheet::setStyleName(unlisted->setPointButton(), QStringLiteral("redWhiteButton"));
        unlisted->setCurrentState(SetPointEditor::STATE_SELECTED);
        suffixed.append(unlisted);
        sheet.addRow(QStringLiteral("suffix / unlisted"), suffixed);
        shoot(sheet, QStringLiteral("SetPointEditor"));
    }

    void radioGroups()
    {
        Sheet sheet({QStringLiteral("group")});
        // Takes the buttons first and the value afterwards, so that "C" already has a button to
        // select.
        auto *units = new RadioButtonGroup;
        units->setLabel(QStringLiteral("Temperature units"));
        auto *f = new RadioButton(QStringLiteral("°F"), QStringLiteral("F"));
        auto *c = new RadioButton(QStringLiteral("°C"), QStringLiteral("C"));
        f->setSkin(new RadioButtonBlueSkin);
        c->setSkin(new RadioButtonBlueSkin);
        units->setContent({f, c});
        units->setSelectedValue(QStringLiteral("C"));
        units->setFixedWidth(320);
        sheet.addRow(QStringLiteral("blue"), {units});
        auto *mode = new RadioButtonGroup;
        mode->setLabel(QStringLiteral("Humidifier"));
        auto *off = new RadioButton(QStringLiteral("Off"), QStringLiteral("off"));
        auto *on = new RadioButton(QStringLiteral("On"), QStringLiteral("on"));
        auto *autoMode = new RadioButton(QStringLiteral("Auto"), QStringLiteral("auto"));
        // With "off" selected and "on" disabled, one group shows a selected, a disabled and a
        // plain button side by side. No skins are set here, so the buttons keep their default one.
        on->setEnabled(false);
        mode->setContent({off, on, autoMode});
        mode->setSelectedValue(QStringLiteral("off"));
        mode->setFixedWidth(320);
        sheet.addRow(QStringLiteral("grey"), {mode});
        auto *nocaption = new RadioButtonGroup;
        // The second argument is the value the button stands for and not whether it is checked.
        auto *yes = new RadioButton(QStringLiteral("Yes"), true);
        auto *no = new RadioButton(QStringLiteral("No"), false);
        yes->setSkin(new RadioButtonGreenSkin);
        no->setSkin(new RadioButtonRedSkin);
        nocaption->setContent({yes, no});
        // false is the value of the "No" button here, not the lack of a choice.
        nocaption->setSelectedValue(false);
        nocaption->setFixedWidth(320);
        sheet.addRow(QStringLiteral("no caption"), {nocaption});
        shoot(sheet, QStringLiteral("RadioButtonGroup"));
    }

    void zoneGrid()
    {
        Sheet sheet({QStringLiteral("grid"), QStringLiteral("segments")});
        auto *grid = new ToggleButtonGrid;
        // Each pair is the zone's id as text and the name to show; the names differ in length, so
        // the picture also shows how a long one fits.
        grid->setZones({{QStringLiteral("1"), QStringLiteral("Living Room")},
                        {QStringLiteral("2"), QStringLiteral("Kitchen")},
                        {QStringLiteral("3"), QStringLiteral("Master Bedroom")},
                        {QStringLiteral("4"), QStringLiteral("Office")}});
        grid->setAllZonesSwitch(true);
        grid->button(2)->setChecked(true);
        grid->button(4)->setChecked(true);
        grid->setFixedSize(420, 200);
        auto *graph = new QWidget;
        auto *column = new QVBoxLayout(graph);
        column->setSpacing(4);
        // The layout adds downwards, so counting from 9 to 1 puts the lowest level at the bottom.
        // Level 4, the selected one, is the sixth segment from the top.
        for (int level = 9; level >= 1; --level) {
            auto *segment = new SetPointGraphSegment;
            segment->setFixedSize(48, 12);
            if (level == 4)
                segment->setCurrentState(SetPointGraphSegment::STATE_SELECTED);
            column->addWidget(segment);
        }
        sheet.addRow(QStringLiteral("ToggleButtonGrid"), {grid, graph});
        shoot(sheet, QStringLiteral("ToggleButtonGrid"));
    }

    void lists()
    {
        Sheet sheet({QStringLiteral("menu"), QStringLiteral("two columns"), QStringLiteral("no border")});
        auto *menu = new MySolvaneList;
        QVariantList items;
        const QStringList names{"Display",  "Humidity", "Profiles", "Energy",  "Utility events",
                                "Schedule", "Service",  "Wi-Fi",    "Sensors", "About"};
        // The value is the position in the list, and only index 2, "Profiles", is disabled. The
        // list is fixed at 240 pixels, which would leave 24 for each of the ten entries.
        for (int i = 0; i < names.size(); ++i)
            items.append(QVariantMap{{"label", names.at(i)}, {"value", i}, {"enabled", i != 2}});
        menu->setItems(items);
        menu->setSelectedIndex(1);
        menu->setFixedSize(300, 240);
        auto *equipment = new MySolvaneList;
        // This renderer goes with items that have a leftLabel and a rightLabel, where the menu
        // above has a single label. Rows without an "enabled" key stand next to rows that set it
        // to false.
        equipment->setItemRenderer<TwoColumnListItemRenderer>();
        equipment->setShowHighlight(true);
        equipment->setItems(
            {QVariantMap{{"leftLabel", "Name"}, {"rightLabel", "Upstairs"}},
             QVariantMap{{"leftLabel", "Zone"}, {"rightLabel", "2"}},
             QVariantMap{{"leftLabel", "Serial number"}, {"rightLabel", "2213X40021"}, {"enabled", false}},
             QVariantMap{
                 {"leftLabel", "MAC address"}, {"rightLabel", "00:1A:2B:3C:4D:5E"}, {"enabled", false}}});
        equipment->setSelectedIndex(0);
        equipment->setFixedSize(300, 240);
        auto *plain = new MySolvaneList;
        plain->setBorderVisible(false);
        // The items may also be plain strings; a map is needed only to give an item more than its
        // text.
        plain->setItems({QStringLiteral("Start date"), QStringLiteral("End date")});
        plain->setFixedSize(300, 240);
        sheet.addRow(QStringLiteral("MySolvaneList"), {menu, equipment, plain});
        shoot(sheet, QStringLiteral("MySolvaneList"));
    }
};

QTEST_MAIN(tst_WidgetGallery)
#include "tst_WidgetGallery.moc"
