/*
 * Tests the list with its row renderers, skin and scroll bar by tapping rows in a shown window and
 * reading back the selection, the change signal and the look. The helpers at the top build row
 * items as maps, and a fixture holds the window, the list and a spy on its signal. One-label and
 * two-column rows treat an unavailable item differently, and both rules are covered. The last test
 * mixes wheel, scroller and mouse, and each of its steps builds on the scroll position left by the
 * one before.
 */
#include "TestSupport.h"
#include "components/AlwaysVisibleVScrollBar.h"
#include "components/MySolvaneList.h"
#include "components/MySolvaneListItemRenderer.h"
#include "components/TwoColumnListItemRenderer.h"
#include "skins/MySolvaneListSkin.h"
#include "skins/StyleSheet.h"

#include <QLabel>
#include <QScrollArea>
#include <QScroller>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Without the second argument the "enabled" key is left out altogether, which is a different case
// from false: a row that gets no such key keeps its earlier state.
QVariantMap entry(const QString &label, const QVariant &enabled = QVariant())
{
    QVariantMap map{{QStringLiteral("label"), label}, {QStringLiteral("value"), label.size()}};
    if (enabled.isValid())
        map.insert(QStringLiteral("enabled"), enabled);
    return map;
}

QVariantMap pair(const QString &left, const QString &right, const QVariant &enabled = QVariant())
{
    QVariantMap map{{QStringLiteral("leftLabel"), left}, {QStringLiteral("rightLabel"), right}};
    if (enabled.isValid())
        map.insert(QStringLiteral("enabled"), enabled);
    return map;
}

// The order of the members matters: the list needs the window as its parent, and the spy needs the
// list. On destruction the spy goes first, and the window then deletes the list as its child.
struct Fixture {
    QWidget window;
    MySolvaneList *list = new MySolvaneList(&window);
    QSignalSpy changes{list, &MySolvaneList::change};
    Fixture()
    {
        list->setGeometry(10, 10, 300, 200);
        window.resize(320, 220);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    void tap(int row)
    {
        // Clicks the middle of the row's own widget, so the row must exist and lie in view.
        QWidget *renderer = list->rendererAt(row);
        QTest::mouseClick(renderer, Qt::LeftButton, {}, renderer->rect().center());
    }
    QString labelOf(int row) const { return list->rendererAt(row)->labelDisplay()->text(); }
};

QColor textColor(QLabel *label)
{
    // Style sheet colours reach the palette only when a widget is polished, so this has to come
    // before the palette is read.
    label->ensurePolished();
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class tst_MySolvaneList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }

    void oneLabelRowsAndTheirEnabledRule()
    {
        Fixture f;
        // Four forms of item: a map without "enabled", one with false, one with the text "true",
        // and a bare string used as the label. Only the second row ends up disabled.
        f.list->setItems({entry(QStringLiteral("Display")), entry(QStringLiteral("Humidity"), false),
                          entry(QStringLiteral("Profiles"), QStringLiteral("true")),
                          QStringLiteral("Vacation")});
        QCOMPARE(f.list->count(), 4);
        QCOMPARE(f.labelOf(0), QStringLiteral("Display"));
        QCOMPARE(f.labelOf(3), QStringLiteral("Vacation"));
        QCOMPARE(f.list->rendererAt(0)->height(), 39);
        QVERIFY(f.list->rendererAt(0)->isEnabled());
        QVERIFY(!f.list->rendererAt(1)->isEnabled());
        QVERIFY(f.list->rendererAt(2)->isEnabled());

        f.tap(1); // unavailable: cannot be chosen
        QCOMPARE(f.changes.count(), 0);
        QCOMPARE(f.list->selectedIndex(), -1);
        f.tap(2);
        QCOMPARE(f.changes.count(), 1);
        // The signal carries the row index as its only checked argument.
        QCOMPARE(f.changes.at(0).at(0).toInt(), 2);
        QCOMPARE(f.list->selectedItem().toMap().value(QStringLiteral("label")),
                 QVariant(QStringLiteral("Profiles")));
        QCOMPARE(f.list->rendererAt(2)->currentState(), ItemRenderer::STATE_SELECTED);
        QVERIFY(f.list->rendererAt(2)->showsHighlight());
        QVERIFY(!f.list->rendererAt(0)->showsHighlight());
        // Choosing the same row again is a choice too (a menu entry that opens a pop-up).
        f.tap(2);
        QCOMPARE(f.changes.count(), 2);
        // Setting the selection or the items from code is silent.
        f.list->setSelectedIndex(0);
        f.list->setItems({QStringLiteral("A")});
        QCOMPARE(f.changes.count(), 2);
        // New items drop the selection, even though row 0 was selected just before and still
        // exists.
        QCOMPARE(f.list->selectedIndex(), -1);
    }

    void newItemsFromTheTapHandler()
    {
        Fixture f;
        f.list->setItems({entry(QStringLiteral("Zone 1")), entry(QStringLiteral("Zone 2"))});
        // The handler replaces the rows while the tapped row is still handling its click, so that
        // row must not be deleted on the spot.
        connect(f.list, &MySolvaneList::change, f.list,
                [&](int index) { f.list->setItems({entry(QStringLiteral("Picked %1").arg(index))}); });
        f.tap(1);
        QCOMPARE(f.list->count(), 1);
        QCOMPARE(f.labelOf(0), QStringLiteral("Picked 1"));
        // Deferred deletions are sent by hand, so the old rows are really gone before the
        // renderers are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(f.list->findChildren<ItemRenderer *>().size(), 1);
    }

    void rowsKeepWhatANullItemOrAMissingKeyDoesNotSay()
    {
        MySolvaneListItemRenderer one;
        one.setData(entry(QStringLiteral("Energy"), false));
        // A null item changes neither the label nor the enabled state.
        one.setData(QVariant());
        QCOMPARE(one.labelDisplay()->text(), QStringLiteral("Energy"));
        QVERIFY(!one.isEnabled());
        one.setData(entry(QStringLiteral("Sensors"))); // no "enabled": stays as it was
        QVERIFY(!one.isEnabled());

        TwoColumnListItemRenderer two;
        two.setData(pair(QStringLiteral("Model"), QStringLiteral("TX-40"), false));
        two.setData(QVariant());
        QCOMPARE(two.labelRight()->text(), QStringLiteral("TX-40"));
        QVERIFY(!two.isAvailable());
        // Only the left label is given, so the right one keeps "TX-40" from before.
        two.setData(QVariantMap{{QStringLiteral("leftLabel"), QStringLiteral("Zone")}});
        QCOMPARE(two.labelDisplay()->text(), QStringLiteral("Zone"));
        QCOMPARE(two.labelRight()->text(), QStringLiteral("TX-40"));
        // A key that is present with a null value clears its label, while the missing left key
        // leaves "Zone" in place.
        two.setData(QVariantMap{{QStringLiteral("rightLabel"), QVariant()}});
        QCOMPARE(two.labelRight()->text(), QString());
        QCOMPARE(two.labelDisplay()->text(), QStringLiteral("Zone"));
    }

    void twoColumnRowsColourAndHighlightByAvailability_data()
    {
        QTest::addColumn<QVariant>("enabled");
        QTest::addColumn<bool>("showHighlight");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("highlight");
        // No "enabled" value at all counts as available.
        QTest::newRow("available, highlight on") << QVariant() << true << QColor(QRgb(0xFFFFFF)) << true;
        QTest::newRow("available, highlight off")
            << QVariant(true) << false << QColor(QRgb(0xFFFFFF)) << false;
        QTest::newRow("unavailable, highlight on")
            << QVariant(false) << true << QColor(QRgb(0x999999)) << false;
    }
    void twoColumnRowsColourAndHighlightByAvailability()
    {
        QFETCH(QVariant, enabled);
        QFETCH(bool, showHighlight);
        QFETCH(QColor, color);
        QFETCH(bool, highlight);
        Fixture f;
        // The renderer type is chosen before the items are set, so the row is built with it.
        f.list->setItemRenderer<TwoColumnListItemRenderer>();
        f.list->setShowHighlight(showHighlight);
        f.list->setItems({pair(QStringLiteral("Serial number"), QStringLiteral("2213X40021"), enabled)});
        auto *row = qobject_cast<TwoColumnListItemRenderer *>(f.list->rendererAt(0));
        QVERIFY(row);
        QCOMPARE(textColor(row->labelDisplay()), color);
        QCOMPARE(textColor(row->labelRight()), color);
        // Even an unavailable row can be chosen; the screen checks the item.
        f.tap(0);
        QCOMPARE(f.changes.count(), 1);
        // Unlike a one-label row, an unavailable two-column row stays an enabled widget and only
        // shows its state by the grey text and the missing highlight.
        QVERIFY(row->isEnabled());
        QCOMPARE(row->showsHighlight(), highlight);
        // Holds for all three data rows, so the choice shows through the highlight and never
        // through the selected state.
        QVERIFY(row->currentState() != ItemRenderer::STATE_SELECTED);
    }

    void refusingListIgnoresTaps()
    {
        Fixture f;
        f.list->setSelectable(false);
        f.list->setItems({entry(QStringLiteral("Furnace")), entry(QStringLiteral("Heat pump"))});
        f.tap(1);
        // Both items are available, so only the list's own setting can be what stops the tap.
        QCOMPARE(f.changes.count(), 0);
        QVERIFY(!f.list->rendererAt(1)->showsHighlight());
    }

    void borderRuleAndDisabledLook()
    {
        Fixture f;
        MySolvaneListSkin *skin = f.list->skin();
        QVERIFY(skin->borderShown());
        QCOMPARE(skin->viewportInset(), 1);
        // The border takes one pixel on each side: in a skin of 300 by 200 the background and the
        // scroller get 298 by 198, starting at 1,1.
        QCOMPARE(skin->backgroundRect(), QRectF(skin->rect()).adjusted(1, 1, -1, -1));
        QCOMPARE(f.list->scroller()->geometry(), skin->rect().adjusted(1, 1, -1, -1));
        f.list->setBorderColor(QColor(Qt::red));
        f.list->setBorderAlpha(0.5);
        QCOMPARE(skin->borderStrokeColor().red(), 255);
        // Half of 255 is 127.5, which is rounded up to 128.
        QCOMPARE(skin->borderStrokeColor().alpha(), 128);

        f.list->setBorderVisible(false);
        QVERIFY(!skin->borderShown());
        // Without a border the inset goes to 0, and background and scroller fill the whole skin.
        QCOMPARE(skin->viewportInset(), 0);
        QCOMPARE(skin->backgroundRect(), QRectF(skin->rect()));
        QCOMPARE(f.list->scroller()->geometry(), skin->rect());

        f.list->setEnabled(false);
        QCOMPARE(skin->currentState(), QStringLiteral("disabled"));
        QCOMPARE(skin->lookOpacity(), 0.5);
        f.list->setEnabled(true);
        // Enabling the list again must bring back full opacity, not just change the state.
        QCOMPARE(skin->lookOpacity(), 1.0);
    }

    void scrollBarAlwaysShows()
    {
        Fixture f;
        f.list->setItems({entry(QStringLiteral("Only row"))});
        auto *bar = qobject_cast<AlwaysVisibleVScrollBar *>(f.list->scroller()->verticalScrollBar());
        QVERIFY(bar);
        QCoreApplication::processEvents();
        QVERIFY(bar->isVisible());
        // One row fits into the view, so there is nothing to scroll and the bar shows all the
        // same.
        QCOMPARE(bar->maximum(), 0);
        // Both ways of hiding the bar have to be without effect.
        bar->hide();
        bar->setVisible(false);
        QVERIFY(bar->isVisible());
        QVERIFY(bar->width() > 0);
        QVERIFY(!bar->graphicsEffect());
    }

    void scrolledRowsAreTappedWhereTheyShow()
    {
        Fixture f;
        QVariantList items;
        // At the row height of 39 checked above, 30 rows need 1170 pixels, far more than the 200
        // of the list.
        for (int i = 0; i < 30; ++i)
            items.append(entry(QStringLiteral("Row %1").arg(i)));
        f.list->setItems(items);
        QScrollBar *bar = f.list->scroller()->verticalScrollBar();
        // The range is known only after the layout has run, hence the wait.
        QTRY_VERIFY(bar->maximum() > 0);
        QVERIFY(QScroller::hasScroller(f.list->scroller()->viewport()));
        // The wheel scrolls, and a tap then lands on the row that shows at that place.
        QWidget *viewport = f.list->scroller()->viewport();
        // One wheel notch is 120 units, so this turns three notches; the minus sign scrolls
        // towards the end of the list.
        QWheelEvent wheel(QPointF(50, 50), viewport->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, -120 * 3), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        QVERIFY(bar->value() > 0);
        // The widget found here may be the row itself or the label inside it, so the next step
        // also tries the parent.
        QWidget *under = viewport->childAt(QPoint(50, 5));
        auto *row = qobject_cast<ItemRenderer *>(under) ? qobject_cast<ItemRenderer *>(under)
                                                        : qobject_cast<ItemRenderer *>(under->parentWidget());
        QVERIFY(row);
        // After the scroll the row near the top edge can no longer be row 0.
        QVERIFY(row->itemIndex() > 0);
        QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
        QCOMPARE(f.list->selectedIndex(), row->itemIndex());

        // The shared scroller moves this list's rows.
        f.changes.clear();
        const int before = bar->value();
        // Moves on by exactly three rows in zero time. The bar still follows through the event
        // loop, so the next check waits for it.
        QScroller::scroller(viewport)->scrollTo(QPointF(0, before + 3 * ItemRenderer::ROW_HEIGHT), 0);
        QTRY_COMPARE(bar->value(), before + 3 * ItemRenderer::ROW_HEIGHT);
        // When a drag turns into a scroll the row gets its release far outside: no tap.
        ItemRenderer *dragged = f.list->rendererAt(row->itemIndex() + 4);
        QTest::mousePress(dragged, Qt::LeftButton, {}, dragged->rect().center());
        QVERIFY(dragged->showsHighlight());
        // This sends such a release by hand. The row must let go of its press, and the spy,
        // emptied above, must stay empty.
        QTest::mouseRelease(dragged, Qt::LeftButton, {}, QPoint(-QWIDGETSIZE_MAX / 2, -QWIDGETSIZE_MAX / 2));
        QVERIFY(!dragged->isPressed());
        QCOMPARE(f.changes.count(), 0);
    }
};

QTEST_MAIN(tst_MySolvaneList)
#include "tst_MySolvaneList.moc"
