/*
 * Checks that one declaration of menu rows behaves alike on a one-label list, a two-column list
 * and a set of tiles. RowsScreen declares its rows through MenuRows, covering plain, disabled,
 * hidden, acting and holdable ones, and the tests click its cells and look at which TargetScreen
 * ends up on top. The renderer is picked through a static member that has to be set before open(),
 * because the navigator builds the screen without arguments. open() puts a home screen beneath the
 * menu, so a screen opened from a row is the third on the stack.
 */
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "IViewData.h"
#include "MySolvaneScreens.h"
#include "Seams.h"
#include "ViewNavigator.h"
#include "components/ItemRenderer.h"
#include "components/MySolvaneList.h"
#include "components/TwoColumnListItemRenderer.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "views/MySolvaneView.h"
#include "views/menu/MenuItemList.h"
#include "views/menu/MenuItemRenderer.h"
#include "views/menu/MenuRows.h"

#include <QLabel>
#include <QtTest>

namespace {

// What a row pushes: a screen that says who it is and what it was given.
class TargetData final : public IViewData {
public:
    explicit TargetData(QString name) : name(std::move(name)) {}
    const QString name;
};
class TargetScreen : public MySolvaneView {
    Q_OBJECT
public:
    // The parameter hides the member of the same name and is empty once moved from, so the title
    // has to be read through this->name.
    explicit TargetScreen(QString name) : name(std::move(name)) { setTitle(this->name); }
    const QString name;
};

enum class Renderer { OneLabel, TwoColumn, Tiles };

// A menu screen declaring its rows through MenuRows, with a state of its own ("planned") that two
// rows follow, as the vacation menu's do.
class RowsScreen : public MySolvaneView {
    Q_OBJECT
public:
    // Static because ViewNavigator::factory<RowsScreen>() has no way to pass a choice to the
    // constructor. It keeps its value between tests, so each test sets it before calling open().
    inline static Renderer renderer = Renderer::OneLabel;
    // Decides between two rows: vacation shows while this is false, reminders while it is true. A
    // change shows up after rows->rebuild() and not by itself.
    bool planned = false;
    int cancels = 0;
    int displayTaps = 0;
    int displayHolds = 0;
    // Either list or tiles is set and the other stays null, depending on the renderer; the test's
    // helpers branch on tiles.
    MySolvaneList *list = nullptr;
    MenuItemList *tiles = nullptr;
    MenuRows *rows = nullptr;

    RowsScreen()
    {
        setTitle(QStringLiteral("Rows"));
        if (renderer == Renderer::Tiles) {
            tiles = new MenuItemList;
            rows = new MenuRows(this, tiles);
            setContent({tiles});
        } else {
            list = new MySolvaneList;
            // The list starts with its default renderer, which serves OneLabel; it is replaced
            // before MenuRows is attached to the list.
            if (renderer == Renderer::TwoColumn)
                list->setItemRenderer<TwoColumnListItemRenderer>();
            rows = new MenuRows(this, list);
            setContent({list});
        }
    }

protected:
    void init() override
    {
        MySolvaneView::init();
        // The first row has no value of its own and so gets its position, 0. The other values are
        // out of order on purpose, for example 7 in second place, so a mix-up of value and
        // position would be noticed. The conditions capture this and read the screen's state when
        // they are evaluated, not when they are declared.
        rows->setRows({
            MenuRow(QStringLiteral("menu.item.activities"))
                .art(QStringLiteral("menu_activities"), QStringLiteral("menu_activities_disabled"))
                .detail(QStringLiteral("4 zones"))
                .opens(QStringLiteral("test.named")),
            MenuRow(QStringLiteral("menu.item.schedules"))
                .art(QStringLiteral("menu_schedules"), QStringLiteral("menu_schedules_disabled"))
                .value(7)
                .enabledWhen([] { return false; })
                .opens([] { return new TargetScreen(QStringLiteral("never")); }),
            MenuRow(QStringLiteral("menu.item.vacation"))
                .art(QStringLiteral("menu_vacation"), QStringLiteral("menu_vacation_disabled"))
                .value(2)
                .shownWhen([this] { return !planned; })
                .opens([] { return new TargetScreen(QStringLiteral("plan")); },
                       std::make_shared<TargetData>(QStringLiteral("planData"))),
            MenuRow(QStringLiteral("menu.item.reminders"))
                .art(QStringLiteral("menu_reminders"), QStringLiteral("menu_reminders_disabled"))
                .value(3)
                .shownWhen([this] { return planned; })
                .does([this] {
                    // The flag has to be cleared before the rebuild, since the rebuild evaluates
                    // the shownWhen conditions. Afterwards vacation is back in the place of the
                    // very row that was tapped.
                    ++cancels;
                    planned = false;
                    rows->rebuild();
                }),
            MenuRow(QStringLiteral("menu.item.service"))
                .art(QStringLiteral("menu_service_halvern"))
                .value(8)
                .opens([] { return new TargetScreen(QStringLiteral("service")); })
                .holdOpens(QStringLiteral("test.hidden")),
            // A row that acts in place, on a tap and on a hold.
            MenuRow(QStringLiteral("menu.item.display"))
                .art(QStringLiteral("menu_display"), QStringLiteral("menu_display_disabled"))
                .value(5)
                .does([this] { ++displayTaps; })
                .holdDoes([this] { ++displayHolds; }),
            // A screen the table has no factory for (not built yet).
            MenuRow(QStringLiteral("menu.item.about"))
                .art(QStringLiteral("menu_about"))
                .value(17)
                .opens(QStringLiteral("test.notBuilt")),
        });
    }
};

} // namespace

// The shared declaration of menu rows, on each of the three row renderers.
class tst_MenuRows : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFrame> m_frame;

    RowsScreen *open()
    {
        // The home screen gives the menu something to lie on, so the menu is at depth 2 and a
        // screen it opens at depth 3.
        m_frame->navigator()->setFirstView([] { return new TargetScreen(QStringLiteral("home")); });
        m_frame->navigator()->pushView(ViewNavigator::factory<RowsScreen>());
        return m_frame->top<RowsScreen>();
    }
    // The index counts the rows shown, so hidden rows shift the ones after them. Cells should be
    // fetched again after a rebuild, which may replace them.
    static QWidget *cell(RowsScreen *screen, int index)
    {
        if (screen->tiles)
            return screen->tiles->renderers().value(index);
        return screen->list->rendererAt(index);
    }
    // What each shown row says: its label, and whether it can be used.
    static QList<QPair<QString, bool>> shown(RowsScreen *screen)
    {
        // Tiles are asked directly through their widgets, while for a list the item data is read.
        // Both end in the same label and enabled pairs, so one expected list serves the three
        // renderers.
        QList<QPair<QString, bool>> result;
        if (screen->tiles) {
            for (MenuItemRenderer *tile : screen->tiles->renderers())
                result.append({tile->itemName()->text(), tile->isEnabled()});
            return result;
        }
        for (int i = 0; i < screen->list->count(); ++i) {
            const QVariantMap item = screen->list->items().at(i).toMap();
            result.append({item.value(QStringLiteral("label")).toString(),
                           item.value(QStringLiteral("enabled")).toBool()});
        }
        return result;
    }
    // Tests poll this until it is set after a tap or a hold. It is null while the menu itself is
    // on top.
    TargetScreen *target() const { return m_frame->top<TargetScreen>(); }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        TestSupport::resetModel();
        // The named screens carry their own name, so a test can tell which factory was used.
        // "test.notBuilt" gets none on purpose: its row has to appear disabled.
        MySolvaneScreens::setFactory(QStringLiteral("test.named"),
                                     [] { return new TargetScreen(QStringLiteral("named")); });
        MySolvaneScreens::setFactory(QStringLiteral("test.hidden"),
                                     [] { return new TargetScreen(QStringLiteral("hidden")); });
        m_frame = std::make_unique<ScreenFrame>();
    }
    void cleanup()
    {
        // The screens go first, so none is alive when the factories and the Model are reset.
        m_frame.reset();
        MySolvaneScreens::resetFactories();
        TestSupport::resetModel();
    }

    void rowsOnEachRenderer_data()
    {
        QTest::addColumn<int>("rendererIndex");
        // The enum travels as an int, a type QTest columns accept without registering a metatype,
        // and is converted back in the test.
        QTest::newRow("one label") << int(Renderer::OneLabel);
        QTest::newRow("two columns") << int(Renderer::TwoColumn);
        QTest::newRow("tiles") << int(Renderer::Tiles);
    }
    void rowsOnEachRenderer()
    {
        QFETCH(int, rendererIndex);
        const auto renderer = Renderer(rendererIndex);
        RowsScreen::renderer = renderer;
        RowsScreen *screen = open();
        QVERIFY(screen);
        const auto text = [](const char *key) { return Texts::content(QString::fromLatin1(key)); };
        // The hidden row is left out; the gated row and the row of an unbuilt screen are greyed.
        const QList<QPair<QString, bool>> expected = {
            {text("menu.item.activities"), true}, {text("menu.item.schedules"), false},
            {text("menu.item.vacation"), true},   {text("menu.item.service"), true},
            {text("menu.item.display"), true},    {text("menu.item.about"), false}};
        QCOMPARE(shown(screen), expected);
        // Values: a row's own, else its place among the rows declared.
        QCOMPARE(screen->rows->indexOf(0), 0);
        QCOMPARE(screen->rows->indexOf(7), 1);
        // The reminders row is declared but hidden at this point, and a hidden row has no index:
        // -1.
        QCOMPARE(screen->rows->indexOf(3), -1);
        if (renderer == Renderer::Tiles) {
            // The second art name given to art() is used while the row is disabled, the first one
            // otherwise.
            QCOMPARE(screen->tiles->rendererFor(7)->icon()->source(),
                     QStringLiteral("menu_schedules_disabled"));
            QCOMPARE(screen->tiles->rendererFor(2)->icon()->source(), QStringLiteral("menu_vacation"));
        }
        if (renderer == Renderer::TwoColumn) {
            auto *first = static_cast<TwoColumnListItemRenderer *>(screen->list->rendererAt(0));
            QCOMPARE(first->labelRight()->text(), QStringLiteral("4 zones"));
            QVERIFY(!static_cast<TwoColumnListItemRenderer *>(screen->list->rendererAt(1))->isAvailable());
        }
        Screenshots::save(m_frame->window(), QStringLiteral("MenuRows_%1")
                                                 .arg(QString::fromLatin1(QTest::currentDataTag()))
                                                 .replace(u' ', u'_'));

        // Greyed rows take no tap.
        ScreenFrame::click(cell(screen, 1));
        ScreenFrame::click(cell(screen, 5));
        // Rows 1 and 5 are the one whose condition is false and the one without a factory. The
        // menu still being on top shows that neither click opened a screen.
        QCOMPARE(m_frame->top(), screen);

        // A row opens the table's screen of its name.
        ScreenFrame::click(cell(screen, 0));
        QCOMPARE(target()->name, QStringLiteral("named"));
        // Opened by name, the screen gets no data; the vacation row further down passes its own.
        QVERIFY(!target()->data());
        // The menu is looked up again after the pop instead of trusting the old pointer, as the
        // navigator may have built a new one on return.
        m_frame->navigator()->popView();

        // A row opens its screen with its data.
        screen = m_frame->top<RowsScreen>();
        ScreenFrame::click(cell(screen, 2));
        QCOMPARE(target()->name, QStringLiteral("plan"));
        QCOMPARE(target()->dataAs<TargetData>()->name, QStringLiteral("planData"));
        m_frame->navigator()->popView();

        // A change of the screen's state rebuilds the rows; an action row acts in place.
        screen = m_frame->top<RowsScreen>();
        screen->planned = true;
        screen->rows->rebuild();
        // Value 2 has vanished and value 3 has taken its index, because the two rows are declared
        // side by side and one of them is always hidden.
        QCOMPARE(screen->rows->indexOf(2), -1);
        QCOMPARE(screen->rows->indexOf(3), 2);
        QCOMPARE(shown(screen).at(2).first, text("menu.item.reminders"));
        // Freshly built cells may share one geometry until the layout has run. Clicking before
        // they are apart could hit a different row.
        QTRY_VERIFY(cell(screen, 2)->isVisible() &&
                    cell(screen, 2)->geometry() != cell(screen, 1)->geometry());
        ScreenFrame::click(cell(screen, 2));
        QCOMPARE(screen->cancels, 1);
        QCOMPARE(m_frame->top(), screen);
        // The row's action cleared the flag and rebuilt the rows, so the values are back where
        // they started: 2 at index 2 and 3 hidden.
        QCOMPARE(screen->rows->indexOf(2), 2);
        QCOMPARE(screen->rows->indexOf(3), -1);
    }

    void aHoldOpensItsScreenAndItsReleaseNothingMore_data() { rowsOnEachRenderer_data(); }
    void aHoldOpensItsScreenAndItsReleaseNothingMore()
    {
        QFETCH(int, rendererIndex);
        const auto renderer = Renderer(rendererIndex);
        RowsScreen::renderer = renderer;
        // Shortens the hold to 50 ms so the test does not have to sit through the real time. Set
        // before the screen is built.
        Seams::setInterval(QStringLiteral("hiddenFeatureTime"), 50);
        RowsScreen *screen = open();
        // Value 8 is turned into a shown index first: with reminders hidden, service is fourth and
        // so at index 3.
        QWidget *service = cell(screen, screen->rows->indexOf(8));

        // Released before the time: a tap.
        ScreenFrame::press(service);
        // Press and release follow each other directly, well within the 50 ms, so this counts as a
        // tap and must open "service", not "hidden".
        ScreenFrame::release(service);
        QTRY_VERIFY(target());
        QCOMPARE(target()->name, QStringLiteral("service"));
        m_frame->navigator()->popView();

        // Held: the hidden screen opens when the time is up; the release opens nothing more.
        screen = m_frame->top<RowsScreen>();
        // The hidden screen opens while the cell is still pressed, and the menu with its cells may
        // be destroyed by that. The QPointer shows whether there is still a cell to release.
        QPointer<QWidget> held = cell(screen, screen->rows->indexOf(8));
        ScreenFrame::press(held);
        QTRY_VERIFY(target());
        QCOMPARE(target()->name, QStringLiteral("hidden"));
        if (held)
            ScreenFrame::release(held);
        QCoreApplication::processEvents();
        QCOMPARE(target()->name, QStringLiteral("hidden"));
        // Home, menu and hidden screen make 3. A release taken for a tap would have pushed
        // "service" as a fourth.
        QCOMPARE(m_frame->navigator()->length(), 3);

        // A hold that acts in place: its release is no tap; the next tap is one.
        m_frame->navigator()->popView();
        screen = m_frame->top<RowsScreen>();
        QWidget *display = cell(screen, screen->rows->indexOf(5));
        ScreenFrame::press(display);
        // Counted while the cell is still pressed: the hold acts when its time is up and does not
        // wait for the release.
        QTRY_COMPARE(screen->displayHolds, 1);
        ScreenFrame::release(display);
        QCoreApplication::processEvents();
        // The release must not count as a tap as well. The click after it does count, which shows
        // that the suppression ends with that one release.
        QCOMPARE(screen->displayTaps, 0);
        ScreenFrame::click(display);
        QCOMPARE(screen->displayTaps, 1);
        QCOMPARE(screen->displayHolds, 1);

        // A plain tap on the held row is a tap again.
        QVERIFY(screen->rows->tap(8));
        QCOMPARE(target()->name, QStringLiteral("service"));
    }

    void aScreenThatTheStackLeftTakesNoTap()
    {
        RowsScreen::renderer = Renderer::OneLabel;
        RowsScreen *screen = open();
        QVERIFY(screen->rows->tap(0));
        // The push is asked for, the menu is no longer active: a second tap opens nothing.
        QVERIFY(!screen->rows->tap(2));
        // A hold is refused just like a tap once the menu has asked for a push, even though row 8
        // has a hold action.
        QVERIFY(!screen->rows->hold(8));
        // Home, menu and the one screen from the first tap; a second push would have made it 4.
        QCOMPARE(m_frame->navigator()->length(), 3);
        QCOMPARE(target()->name, QStringLiteral("named"));
        QCOMPARE(RowsScreen::renderer, Renderer::OneLabel);
    }
};

QTEST_MAIN(tst_MenuRows)
#include "tst_MenuRows.moc"
