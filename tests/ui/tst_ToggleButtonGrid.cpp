/*
 * Checks the grid of nine toggles, the flat skins its buttons wear and the segment that the set
 * point graph is built from. The grid tests share a fixture with three zones and the all-zones
 * switch, tap its buttons, and read back the checked states, the zone ids and the recorded change
 * signals. The skin tests put a button into a state and read the look its skin reports. The
 * segment tests force a paint before they read the inner fill, because they check what was last
 * drawn.
 */
#include "TestSupport.h"
#include "components/SetPointGraphSegment.h"
#include "components/SkinnableButton.h"
#include "components/ToggleButtonGrid.h"
#include "skins/StyleSheet.h"
#include "skins/ToggleButtonGridSkin.h"
#include "skins/ZoneToggleButtonSkin.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Button numbers start at 1 and list positions at 0, so entry n - 1 belongs to button n.
QList<bool> checks(const ToggleButtonGrid &grid)
{
    QList<bool> result;
    for (int n = 1; n <= 9; ++n)
        result.append(grid.button(n)->isChecked());
    return result;
}

QList<bool> enabled(const ToggleButtonGrid &grid)
{
    QList<bool> result;
    for (int n = 1; n <= 9; ++n)
        result.append(grid.button(n)->isEnabled());
    return result;
}

// A grid with three zones and the all-zones switch, as the zone selection screens set it up.
struct Fixture {
    // The grid must be declared before the spy, whose initialiser takes its address; members are
    // built in this order and destroyed in reverse.
    ToggleButtonGrid grid;
    // The spy listens before the zones are set, so a change signal sent during the set-up would be
    // counted too. The first tap giving a count of 1 shows that there is none.
    QSignalSpy changes{&grid, &ToggleButtonGrid::change};
    Fixture()
    {
        grid.setZones({{QStringLiteral("z1"), QStringLiteral("Living")},
                       {QStringLiteral("z2"), QStringLiteral("Kitchen")},
                       {QStringLiteral("z3"), QStringLiteral("Bedroom")}});
        grid.setAllZonesSwitch(true);
        // The grid is sized and shown before a test taps it, so the clicks meet visible buttons
        // with a laid-out place.
        grid.resize(420, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
    }
    void tap(int n) { QTest::mouseClick(grid.button(n), Qt::LeftButton); }
};

} // namespace

class tst_ToggleButtonGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }

    void zonesTakeTheFirstTogglesAndTheRestAreDisabled()
    {
        Fixture f;
        QCOMPARE(f.grid.button(1)->objectName(), QStringLiteral("button1"));
        // The object name and the accessor must lead to the same button.
        QCOMPARE(f.grid.findChild<SkinnableButton *>(QStringLiteral("button9")), f.grid.button9());
        // Numbers outside 1 to 9 give a null pointer.
        QVERIFY(!f.grid.button(0) && !f.grid.button(10));
        QCOMPARE(f.grid.button(2)->text(), QStringLiteral("Kitchen"));
        QCOMPARE(f.grid.zoneIdAt(3), QStringLiteral("z3"));
        // Three zones take buttons 1 to 3, buttons 4 to 8 are left over and disabled, and button 9
        // stays enabled as the switch.
        QCOMPARE(enabled(f.grid), QList<bool>({true, true, true, false, false, false, false, false, true}));
        QCOMPARE(f.grid.button9()->text(), QStringLiteral("All zones"));
        QCOMPARE(StyleSheet::styleName(&f.grid), QStringLiteral("dialogBackground"));
    }

    void allZonesSwitchTurnsItselfOffAndEveryZoneOn()
    {
        Fixture f;
        f.tap(2);
        QCOMPARE(f.changes.count(), 1);
        // The signal's first argument is the number of the tapped button.
        QCOMPARE(f.changes.at(0).at(0).toInt(), 2);
        f.tap(9);
        // Zone 2 was already on and stays on, zones 1 and 3 join it, and the switch does not stay
        // checked. The whole step adds a single change, not one per zone.
        QCOMPARE(checks(f.grid), QList<bool>({true, true, true, false, false, false, false, false, false}));
        QCOMPARE(f.grid.selectedZoneIds(), QStringList({"z1", "z2", "z3"}));
        QCOMPARE(f.changes.count(), 2);
        // Toggling a zone off again, and the taps on disabled toggles that do nothing.
        f.tap(1);
        f.tap(5);
        QCOMPARE(f.grid.selectedZoneIds(), QStringList({"z2", "z3"}));
        QCOMPARE(f.changes.count(), 3);
        // A screen setting toggles from its data gets no change.
        f.grid.button(1)->setChecked(true);
        QCOMPARE(f.changes.count(), 3);
    }

    void zoneTogglesReportPlainTaps()
    {
        Fixture f;
        QSignalSpy clicks(f.grid.button(3), &QAbstractButton::clicked);
        f.tap(3);
        QCOMPARE(clicks.count(), 1);
    }

    // Each of the two looks gets four rows, one for every mix of enabled and checked. Being
    // checked decides the accent fill, and being disabled halves the opacity, so the two effects
    // add up in the "disabled on" row.
    void flatToggleLooksByState_data()
    {
        QTest::addColumn<bool>("zoneLook");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("accentFill");
        QTest::addColumn<qreal>("opacity");
        for (bool zone : {false, true}) {
            const char *look = zone ? "zone" : "grid";
            QTest::addRow("%s up", look) << zone << true << false << "up" << false << 1.0;
            QTest::addRow("%s on", look) << zone << true << true << "upAndSelected" << true << 1.0;
            QTest::addRow("%s disabled", look) << zone << false << false << "disabled" << false << 0.5;
            QTest::addRow("%s disabled on", look)
                << zone << false << true << "disabledAndSelected" << true << 0.5;
        }
    }
    void flatToggleLooksByState()
    {
        QFETCH(bool, zoneLook);
        QFETCH(bool, enabled);
        QFETCH(bool, checked);
        QFETCH(QString, state);
        QFETCH(bool, accentFill);
        QFETCH(qreal, opacity);
        SkinnableButton button;
        button.setCheckable(true);
        // Both arms are cast to the shared base class because a conditional expression needs one
        // common type.
        FlatToggleSkin *skin = zoneLook ? static_cast<FlatToggleSkin *>(new ZoneToggleButtonSkin)
                                        : static_cast<FlatToggleSkin *>(new ToggleButtonGridSkin);
        button.setSkin(skin);
        // The states are set after the skin is in place, so the skin has to follow the button's
        // changes and not just read it once.
        button.setChecked(checked);
        button.setEnabled(enabled);
        QCOMPARE(skin->currentState(), state);
        // The fill counts as accent only with the right colour at full opacity; the same colour
        // drawn translucently counts as no accent.
        const bool accent =
            skin->fillColor() == QColor(QRgb(0x00CCF8)) && qFuzzyCompare(skin->fillOpacity(), 1.0);
        QCOMPARE(accent, accentFill);
        QCOMPARE(skin->lookOpacity(), opacity);
        // The stroke is checked for the zone look alone.
        if (zoneLook && checked)
            QCOMPARE(skin->strokeColor(), QColor(QRgb(0x00CCF8)));
        QCOMPARE(skin->minimumSizeHint(), QSize(21, 21));
    }

    void pressShowsTheAccentFill()
    {
        Fixture f;
        auto *skin = qobject_cast<ToggleButtonGridSkin *>(f.grid.button(1)->skin());
        QVERIFY(skin);
        // Press and release are sent apart so that the look can be read while the button is held
        // down.
        QTest::mousePress(f.grid.button(1), Qt::LeftButton);
        QCOMPARE(skin->currentState(), QStringLiteral("down"));
        QCOMPARE(skin->fillColor(), QColor(QRgb(0x00CCF8)));
        QTest::mouseRelease(f.grid.button(1), Qt::LeftButton);
        // The release completes the click and checks the button. Only the ending is compared,
        // which leaves the first part of the state name open.
        QVERIFY(skin->currentState().endsWith(QLatin1String("AndSelected")));
    }

    void segmentInnerFillFollowsPaddingAndRadius()
    {
        SetPointGraphSegment segment;
        QCOMPARE(segment.size(), QSize(48, 12));
        segment.show();
        QVERIFY(QTest::qWaitForWindowExposed(&segment));
        QCOMPARE(segment.currentState(), SetPointGraphSegment::STATE_DEFAULT);
        segment.ensurePolished(); // the sheet's values first, then the test's own
        segment.setPadding(2);
        segment.setCornerRadius(6);
        // repaint() paints at once, without the event loop, so the values read next belong to this
        // drawing.
        segment.repaint();
        // A padding of 2 on each side leaves 48 - 4 = 44 by 12 - 4 = 8, and the inner radius is
        // the corner radius less the padding, 6 - 2 = 4.
        QCOMPARE(segment.innerFillRect(), QRectF(2, 2, 44, 8));
        QCOMPARE(segment.innerFillRadius(), 4.0);

        // Two colours before one display update: one redraw, with the second.
        const int redraws = segment.innerFillRedraws();
        segment.setFillColor(Qt::red);
        segment.setFillColor(Qt::green);
        segment.repaint();
        QCOMPARE(segment.innerFillRedraws(), redraws + 1);
        QCOMPARE(segment.innerFillColor(), QColor(Qt::green));
        // Painting again with nothing changed must not redraw the inner fill, so the count stays
        // where it was.
        segment.repaint();
        QCOMPARE(segment.innerFillRedraws(), redraws + 1);

        // A new size has to refresh the fill as well: 60 - 4 = 56 wide, at the same height.
        segment.resize(60, 12);
        segment.repaint();
        QCOMPARE(segment.innerFillRect(), QRectF(2, 2, 56, 8));
    }

    void segmentStateTakesTheSheetsFill()
    {
        // One of nine at a time is selected; the sheet gives the selected one the accent.
        QList<SetPointGraphSegment *> graph;
        // The holder is the parent of the segments and deletes them; the list just keeps pointers
        // to them.
        QWidget holder;
        for (int i = 0; i < 9; ++i)
            graph.append(new SetPointGraphSegment(&holder));
        // The sheet's values must be in place before a state is chosen and drawn.
        holder.ensurePolished();
        for (auto *segment : graph)
            segment->ensurePolished();
        graph.at(3)->setCurrentState(SetPointGraphSegment::STATE_SELECTED);
        // grab() renders a widget that was never shown, which brings innerFillColor up to date for
        // the new state.
        graph.at(3)->grab();
        graph.at(4)->grab();
        QCOMPARE(graph.at(3)->innerFillColor(), QColor(QRgb(0x00CCF8)));
        QVERIFY(graph.at(4)->innerFillColor() != QColor(QRgb(0x00CCF8)));
        graph.at(3)->setCurrentState(SetPointGraphSegment::STATE_DEFAULT);
        graph.at(3)->grab();
        // Back in the default state the segment is compared with its neighbour, not with a fixed
        // colour, so the sheet is free to change the default fill.
        QCOMPARE(graph.at(3)->innerFillColor(), graph.at(4)->innerFillColor());
    }
};

QTEST_MAIN(tst_ToggleButtonGrid)
#include "tst_ToggleButtonGrid.moc"
