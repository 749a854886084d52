/*
 * Checks the set point graph, a column of nine segments of which at most one is lit, and saves
 * pictures of it. Each test builds its own widgets, so the state shared between tests is the
 * model, reset before and after each one, and the fake clock. The tests set levels directly, click
 * through the window to see that the graph takes no taps, and pair the graph with a stepper. In
 * that pairing a tap changes the editor, its change signal writes the code to the view model, and
 * the graph then reads its level back from there.
 */
#include "TestSupport.h"
#include "components/SetPointEditor.h"
#include "components/SetPointGraph.h"
#include "components/SetPointGraphSegment.h"
#include "components/SkinnableButton.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/ArtLibrary.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/HumidificationViewModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QtTest>

namespace {

// Collects every lit level instead of stopping at the first, so two segments lit at once show up
// as a list of two and fail the comparison. An empty list means that no segment is selected.
QList<int> selectedLevels(const SetPointGraph &graph)
{
    QList<int> out;
    for (int level = 1; level <= SetPointGraph::SEGMENT_COUNT; ++level)
        if (graph.segment(level)->currentState() == SetPointGraphSegment::STATE_SELECTED)
            out << level;
    return out;
}

void tap(QWidget *widget)
{
    // The click is sent straight to the given widget, whatever lies above it. A test of what a
    // press at some position really hits has to go through the window, as tapsPassThrough does.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// A dark page like the screens' background.
class Page : public QWidget {
public:
    Page()
    {
        setObjectName(QStringLiteral("page"));
        // A plain QWidget subclass does not paint a style sheet background without this attribute.
        setAttribute(Qt::WA_StyledBackground);
        // The object name in the selector keeps the background on the page itself, so the graphs
        // and tiles inside do not pick it up.
        setStyleSheet(QStringLiteral("QWidget#page { background-color: #121A24; }"));
        row = new QHBoxLayout(this);
        row->setContentsMargins(24, 24, 24, 24);
        row->setSpacing(32);
    }
    QHBoxLayout *row;
};

} // namespace

class tst_SetPointGraph : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    // The sheet goes on the whole application once, before the first widget is made.
    void initTestCase() { StyleSheet::applyToApplication(); }
    void init()
    {
        // Reset here as well as in cleanup, so a test starts from the same model whatever ran
        // before it.
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
    }
    void cleanup()
    {
        TestSupport::resetModel();
        m_clock.reset();
    }

    // Each row gives the levels to set in turn, the levels lit afterwards and the value that
    // level() reports. A value outside 1 to 9 clears the selection and reads back as 0, not as the
    // number given: 6 and then 10 leaves nothing lit and level() at 0.
    void exactlyOneSegmentForALevel_data()
    {
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("level");
        QTest::newRow("a level") << QList<int>{4} << QList<int>{4} << 4;
        QTest::newRow("the lowest and the highest") << QList<int>{1, 9} << QList<int>{9} << 9;
        QTest::newRow("moving on deselects the last") << QList<int>{3, 7, 2} << QList<int>{2} << 2;
        QTest::newRow("the same level again") << QList<int>{5, 5} << QList<int>{5} << 5;
        QTest::newRow("0 selects none") << QList<int>{6, 0} << QList<int>{} << 0;
        QTest::newRow("above 9 selects none") << QList<int>{6, 10} << QList<int>{} << 0;
        QTest::newRow("below 0 selects none") << QList<int>{-1} << QList<int>{} << 0;
        QTest::newRow("back from none") << QList<int>{8, 12, 1} << QList<int>{1} << 1;
    }
    void exactlyOneSegmentForALevel()
    {
        QFETCH(QList<int>, levels);
        SetPointGraph graph;
        // A new graph has nothing lit before its first setLevel, so the row's result comes from
        // its own levels alone.
        QCOMPARE(selectedLevels(graph), QList<int>{});
        for (int level : levels)
            graph.setLevel(level);
        // QTEST compares with the named column of the current data row, so these two need no
        // QFETCH of their own.
        QTEST(selectedLevels(graph), "selected");
        QTEST(graph.level(), "level");
    }

    void segmentOneAtTheBottomBesideLess()
    {
        SetPointGraph graph;
        graph.setMoreText(QStringLiteral("More humid"));
        graph.setLessText(QStringLiteral("Drier"));
        graph.show();
        // The positions below are read after the window is exposed, when the layout has placed the
        // segments and labels.
        QVERIFY(QTest::qWaitForWindowExposed(&graph));
        QCOMPARE(graph.pips().size(), 9);
        for (int level = 1; level < 9; ++level) {
            // y grows downwards, so a larger y for the lower level puts segment 1 at the bottom.
            // The widths must rise strictly from 1 to 9 as well.
            QVERIFY(graph.segment(level)->y() > graph.segment(level + 1)->y());
            QVERIFY(graph.segment(level)->width() < graph.segment(level + 1)->width());
            QCOMPARE(graph.segment(level)->objectName(), QStringLiteral("pip%1").arg(level));
        }
        // The labels' edges are mapped into the graph's coordinates, which holds even if a label
        // sits in a nested container, where its own y() would count from that container.
        const int moreBottom =
            graph.setpointMoreLabel()->mapTo(&graph, QPoint(0, graph.setpointMoreLabel()->height())).y();
        const int lessTop = graph.setpointLessLabel()->mapTo(&graph, QPoint(0, 0)).y();
        QVERIFY(moreBottom <= graph.segment(9)->y());
        // QRect::bottom() is y + height - 1, the last pixel row inside the segment, so the label
        // may start on that row or below it.
        QVERIFY(lessTop >= graph.segment(1)->geometry().bottom());
        // The levels are 1-based, and one step outside either end gives a null pointer, so a
        // caller with an unchecked level must test the result.
        QCOMPARE(graph.segment(0), nullptr);
        QCOMPARE(graph.segment(10), nullptr);
        QVERIFY(ArtLibrary::contains(QStringLiteral("setPointGraph_more")));
        QVERIFY(ArtLibrary::contains(QStringLiteral("setPointGraph_less")));
    }

    // The graph only shows: a tap on it reaches what lies behind and changes nothing.
    void tapsPassThrough()
    {
        QWidget screen;
        screen.resize(200, 260);
        auto *graph = new SetPointGraph(&screen);
        graph->setGeometry(20, 10, 120, 240);
        graph->setLevel(3);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        struct Counter : QObject {
            int presses = 0;
            // Returning false lets the event go on as usual; the filter just counts the presses
            // that arrive at the screen widget.
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::MouseButtonPress)
                    ++presses;
                return false;
            }
        } counter;
        screen.installEventFilter(&counter);
        SetPointGraphSegment *pip = graph->segment(7);
        // Through the window, so the press goes to the widget under the pointer.
        QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {},
                          pip->mapTo(&screen, pip->rect().center()));
        QCOMPARE(counter.presses, 1);
        // The tap landed on segment 7, yet level 3 stays lit.
        QCOMPARE(selectedLevels(*graph), QList<int>{3});
    }

    // As the humidification screen pairs them: the wrapping stepper drives the graph.
    void graphFollowsAWrappingStepper()
    {
        Model::initDemoData(); // home: humidifier on, code 7
        HumidificationViewModel model(QStringLiteral("home"));
        model.load();
        QWidget screen;
        auto *row = new QHBoxLayout(&screen);
        auto *editor = new SetPointEditor;
        auto *graph = new SetPointGraph;
        row->addWidget(editor);
        row->addWidget(graph);
        // The editor gets its choices from the view model's own items, label and code alike, so
        // the selected value it hands back is a code that selectCode understands.
        auto items = std::make_shared<SetPointItem::List>();
        for (const auto &item : model.items())
            items->append(SetPointItem::make(item.label, item.code));
        editor->setDataProvider(items);
        editor->setCurrentState(SetPointEditor::STATE_SELECTED);
        editor->setPointButton()->setEnabled(false);
        // The editor and the graph both get their start value before the connection is made, so
        // the handler below serves later changes alone.
        editor->setSelectedValue(model.code());
        graph->setLevel(model.graphLevel());
        // The code has to reach the model first, because the graph's level is read back from the
        // model. The lambda holds the model by reference; the model is declared before the screen
        // and so outlives the widgets that can call it.
        connect(editor, &SetPointEditor::change, graph, [&] {
            model.selectCode(editor->selectedValue().toInt());
            graph->setLevel(model.graphLevel());
        });
        screen.resize(360, 320);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QCOMPARE(selectedLevels(*graph), QList<int>{7});
        // Two steps up from the start code 7 give 8 and then 9, the top level.
        tap(editor->setPointUpButton());
        tap(editor->setPointUpButton());
        QCOMPARE(selectedLevels(*graph), QList<int>{9});
        tap(editor->setPointUpButton()); // 45% wraps to 5%
        QCOMPARE(selectedLevels(*graph), QList<int>{1});
        // The handler's selectCode also reaches the system data, where the set point is kept as
        // text.
        QCOMPARE(Model::systemData()->humidifyHomeSetPoint(), QStringLiteral("1"));
        // Down from 1 wraps the other way, to 9.
        tap(editor->setPointDownButton());
        QCOMPARE(selectedLevels(*graph), QList<int>{9});
        QCOMPARE(Model::systemData()->humidifyHomeSetPoint(), QStringLiteral("9"));
    }

    // Lays three graphs and three art tiles side by side for the saved picture; the checks inside
    // it cover the presence and natural size of the art.
    void pictures()
    {
        Page page;
        auto addGraph = [&page](const QString &more, const QString &less, int level) {
            auto *graph = new SetPointGraph;
            graph->setMoreText(more);
            graph->setLessText(less);
            graph->setLevel(level);
            // The layout makes the page the graph's parent, which then deletes it. Top alignment
            // keeps the graph at its own height instead of stretching it to the row.
            page.row->addWidget(graph, 0, Qt::AlignTop);
        };
        addGraph(Texts::content(QStringLiteral("humidifySetpointGraphMore")),
                 Texts::content(QStringLiteral("humidifySetpointGraphLess")), 4);
        addGraph(Texts::content(QStringLiteral("windowProtect.insulationGraph.more")),
                 Texts::content(QStringLiteral("windowProtect.insulationGraph.less")), 9);
        // Level 0 shows the graph with no segment lit.
        addGraph(Texts::content(QStringLiteral("humidifySetpointGraphMore")),
                 Texts::content(QStringLiteral("humidifySetpointGraphLess")), 0);
        for (const QString art : {"humidity_home", "humidity_away", "humidity_vacation"}) {
            QVERIFY2(ArtLibrary::contains(art), qPrintable(art));
            auto *tile = new QWidget;
            tile->setObjectName(QStringLiteral("tile"));
            tile->setAttribute(Qt::WA_StyledBackground);
            tile->setStyleSheet(
                QStringLiteral("QWidget#tile { background: #222C37; border: 1px solid #2E3A47; "
                               "border-radius: 10px; }"));
            tile->setFixedSize(140, 150);
            auto *image = new VectorImage(art, tile);
            image->setGeometry(30, 20, 80, 80);
            QVERIFY(image->naturalSize().has_value());
            auto *caption = new QLabel(tile);
            StyleSheet::setStyleName(caption, QStringLiteral("tileLabel"));
            caption->setAlignment(Qt::AlignCenter);
            caption->setGeometry(0, 108, 140, 28);
            // The prefix "humidity_" is nine characters long, so index 9 is the first letter of
            // the caption: "humidity_home" gives "H" + "ome".
            caption->setText(art.mid(9, 1).toUpper() + art.mid(10));
            page.row->addWidget(tile, 0, Qt::AlignTop);
        }
        // The page takes the size its layout asks for once all tiles are in, so the picture holds
        // the whole row.
        page.resize(page.sizeHint());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        Screenshots::save(&page, QStringLiteral("SetPointGraph"));
    }
};

QTEST_MAIN(tst_SetPointGraph)
#include "tst_SetPointGraph.moc"
