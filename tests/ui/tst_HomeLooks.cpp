/*
 * Checks how the home screen's components look in their states: style names, icons, art grids,
 * label parts and tile lines. The components are built on their own, without a view or navigation,
 * and are either set to a state directly or brought into it with simulated mouse events. Comparing
 * names and numbers instead of pixels keeps the results independent of the drawing. The
 * application's style sheet is applied once before the first case, and the last case saves a
 * picture of the components side by side for the eye.
 */
#include "components/Alert.h"
#include "components/FeaturesButton.h"
#include "components/FloatingPointLabel.h"
#include "components/PopoverTileItemRenderer.h"
#include "components/SkinnableButton.h"
#include "components/VectorImage.h"
#include "skins/AlertSkin.h"
#include "skins/FeaturesButtonSkin.h"
#include "skins/FeaturesToggleButtonSkin.h"
#include "skins/PopoverTileSkin.h"
#include "skins/StyleSheet.h"
#include "skins/SyncButtonSkin.h"
#include "text/Texts.h"

#include "TestSupport.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The two background style names the tile, the toggle and the sync button switch between; the
// cases compare them with what StyleSheet::styleName() reports for a widget.
const QString UP = FeaturesButtonSkin::UP_BACKGROUND;
const QString DOWN = FeaturesButtonSkin::DOWN_BACKGROUND;
} // namespace

class tst_HomeLooks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::resetModel();
        StyleSheet::applyToApplication();
    }

    void featuresTileTable_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("caption"); // "" keeps the caption's own style
        // Only the plain "up" state leaves the caption in its own style. The background is the
        // pressed one for over, down and selected states, but being disabled outweighs being
        // selected, so both disabled rows keep the normal one.
        QTest::newRow("up") << "up" << UP << "";
        QTest::newRow("over") << "over" << DOWN << "whiteLabel";
        QTest::newRow("down") << "down" << DOWN << "whiteLabel";
        QTest::newRow("disabled") << "disabled" << UP << "whiteLabel";
        QTest::newRow("upAndSelected") << "upAndSelected" << DOWN << "whiteLabel";
        QTest::newRow("overAndSelected") << "overAndSelected" << DOWN << "whiteLabel";
        QTest::newRow("downAndSelected") << "downAndSelected" << DOWN << "whiteLabel";
        QTest::newRow("disabledAndSelected") << "disabledAndSelected" << UP << "whiteLabel";
    }
    void featuresTileTable()
    {
        QFETCH(QString, state);
        QFETCH(QString, background);
        QFETCH(QString, caption);
        // The skin works without a button here, so each state can be set by name, including those
        // that are hard to reach with a mouse.
        FeaturesButtonSkin skin;
        skin.setCurrentState(state);
        QCOMPARE(skin.currentState(), state);
        QCOMPARE(StyleSheet::styleName(skin.background()), background);
        QCOMPARE(StyleSheet::styleName(skin.labelDisplay()),
                 caption.isEmpty() ? skin.captionStyle() : caption);
        // Full opacity is expected in each state, the disabled ones too: disabling changes styles
        // and does not fade the tile.
        QCOMPARE(skin.lookOpacity(), 1.0);
    }

    void disabledFanTileIsNotFaded()
    {
        FeaturesButton tile;
        tile.setTitle(Texts::content("continuous"));
        tile.setSubtitle(Texts::content("fan"));
        tile.setText("AUTO");
        // The tile is not shown in this case, so the skin has to follow the change at once and not
        // wait for a paint or show event.
        tile.setEnabled(false);
        FeaturesButtonSkin *skin = tile.featuresSkin();
        QCOMPARE(skin->currentState(), QString("disabled"));
        QCOMPARE(StyleSheet::styleName(skin->background()), UP);
        QCOMPARE(StyleSheet::styleName(skin->labelDisplay()), QString("whiteLabel"));
        QCOMPARE(skin->lookOpacity(), 1.0);
        QCOMPARE(skin->titleLabel()->text(), Texts::content("continuous"));
        QCOMPARE(skin->subtitleLabel()->text(), Texts::content("fan"));
        QCOMPARE(skin->labelDisplay()->text(), QString("AUTO"));
        // The tile keeps its taps from the screen (it acts on its own).
        QVERIFY(tile.property("stopsTap").toBool());
    }

    void featuresToggle()
    {
        SkinnableButton toggle(new FeaturesToggleButtonSkin);
        toggle.setCheckable(true);
        toggle.resize(90, 44);
        toggle.show();
        auto *skin = qobject_cast<FeaturesToggleButtonSkin *>(toggle.skin());
        // Looks the style up again on each call, so one expression serves after each change of
        // state.
        auto background = [&] { return StyleSheet::styleName(skin->container()); };
        QCOMPARE(background(), UP);
        QTest::mouseClick(&toggle, Qt::LeftButton);
        QVERIFY(toggle.isChecked());
        // Selected with the finger off it: still pressed.
        QCOMPARE(background(), DOWN);
        // Still checked at this point: the disabled look has to win over the selected one.
        // Unchecking it afterwards changes nothing in the background.
        toggle.setEnabled(false);
        QCOMPARE(skin->currentState(), QString("disabledAndSelected"));
        QCOMPARE(background(), UP);
        toggle.setChecked(false);
        QCOMPARE(background(), UP);
        QCOMPARE(skin->lookOpacity(), 1.0);
        // Together the two loops cover all eight states through the static function, without
        // needing a button in that state.
        for (const QString state : {"over", "down", "overAndSelected", "downAndSelected", "upAndSelected"})
            QCOMPARE(FeaturesToggleButtonSkin::backgroundStyleFor(state), DOWN);
        for (const QString state : {"up", "disabled", "disabledAndSelected"})
            QCOMPARE(FeaturesToggleButtonSkin::backgroundStyleFor(state), UP);
    }

    void syncButton()
    {
        // Looked at before a button takes it: there is no state yet, and the normal icon must
        // already be there.
        auto *skin = new SyncButtonSkin;
        QCOMPARE(skin->currentState(), QString());
        QCOMPARE(skin->icon()->source(), QString("icon_sync"));
        SkinnableButton button(skin);
        button.setText("Mar 25, 1:41p EDT");
        button.resize(220, 56);
        button.show();
        QCOMPARE(skin->titleDisplay()->text(), Texts::content("home.statusTimestampLabel"));
        QVERIFY(!skin->titleDisplay()->text().isEmpty());
        QCOMPARE(skin->labelDisplay()->text(), QString("Mar 25, 1:41p EDT"));
        // Press and release are sent separately, so that the pressed look can be examined in
        // between.
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(skin->icon()->source(), QString("icon_sync_over"));
        QCOMPARE(StyleSheet::styleName(skin->background()), DOWN);
        QTest::mouseRelease(&button, Qt::LeftButton);
        // Whether the pointer counts as being over the button after the release can vary, so the
        // expected icon follows the state the skin reports.
        QCOMPARE(skin->icon()->source(),
                 skin->currentState() == "over" ? QString("icon_sync_over") : "icon_sync");
        button.setEnabled(false);
        QCOMPARE(skin->icon()->source(), QString("icon_sync"));
        QCOMPARE(StyleSheet::styleName(skin->background()), UP);
    }

    void floatingPointLabel()
    {
        FloatingPointLabel label;
        // The text is split at the decimal point, and the point goes with the fraction.
        label.setText("21.5");
        QCOMPARE(label.label1()->text(), QString("21"));
        QCOMPARE(label.label2()->text(), QString(".5"));
        QVERIFY(!label.label2()->isHidden());
        label.setText("72");
        QCOMPARE(label.label1()->text(), QString("72"));
        // Without a fraction the second label is hidden and not merely emptied, so it takes no
        // room.
        QVERIFY(label.label2()->isHidden());
        const int alone = label.sizeHint().width();
        label.setText("--");
        QCOMPARE(label.label1()->text(), QString("--"));
        // The fraction tucks in by the gap.
        label.setText("20.0");
        label.resize(300, 80);
        label.setGap(-20);
        // QRect::right() is the last pixel inside the rectangle, hence the extra 1. A first label
        // 50 wide at 0 has its right edge at 49; with the second at 30 that gives 30 - 49 - 1 =
        // -20.
        QCOMPARE(label.label2()->x() - label.label1()->geometry().right() - 1, -20);
        QVERIFY(alone > 0);
    }

    void alertBackground()
    {
        Alert alert;
        QCOMPARE(alert.background(), QString());
        QCOMPARE(alert.backgroundSlices(), QRect(0, 0, 0, 0));
        // Art with its own grid element.
        alert.setBackgroundImage("alert_background");
        QCOMPARE(alert.background(), QString("alert_background"));
        QCOMPARE(alert.backgroundBounds(), QRect(0, 0, 100, 100));
        QCOMPARE(alert.backgroundSlices(), QRect(14, 40, 72, 46));
        // The skin gets edges, not sizes: left 14 plus width 72 gives 86 on the right, and top 40
        // plus height 46 gives 86 at the bottom.
        QCOMPARE(alert.skin()->sliceTop(), 40);
        QCOMPARE(alert.skin()->sliceRight(), 86);
        QCOMPARE(alert.skin()->sliceBottom(), 86);
        QCOMPARE(alert.skin()->sliceLeft(), 14);
        // Art without a grid: the whole drawing is the grid.
        alert.setBackgroundImage("icon_sync");
        QCOMPARE(alert.backgroundSlices(), QRect(0, 0, 32, 32));
        QCOMPARE(alert.backgroundBounds(), QRect(0, 0, 32, 32));
        QCOMPARE(alert.skin()->boundsWidth(), 32);
        // A name that is no art of ours keeps the grid.
        alert.setBackgroundImage("no_such_art");
        // The name is taken over all the same; only the grid and bounds remain those of the art
        // before it. An empty name, in contrast, clears them.
        QCOMPARE(alert.background(), QString("no_such_art"));
        QCOMPARE(alert.backgroundSlices(), QRect(0, 0, 32, 32));
        alert.setBackgroundImage("");
        QCOMPARE(alert.backgroundBounds(), QRect(0, 0, 0, 0));

        // Header and content given before the look exists reach it.
        Alert late;
        // Takes the look away, so that header and content have to be kept by the alert until a new
        // skin arrives.
        late.setSkin(nullptr);
        late.setHeader("Offline <b>now</b>");
        auto *body = new QLabel("Body");
        late.setContent({body});
        late.setSkin(new AlertSkin);
        QCOMPARE(late.skin()->headerDisplay()->text(), QString("Offline <b>now</b>"));
        // Plain text format makes the bold markup in the header show as typed instead of being
        // applied.
        QCOMPARE(late.skin()->headerDisplay()->textFormat(), Qt::PlainText);
        QVERIFY(late.skin()->contentGroup()->isAncestorOf(body));
    }

    void tileLines()
    {
        // 4 zones in a 3 x 2 grid: 6 tiles, the last 2 empty; only the first row has bottom lines;
        // the third column has no right line.
        QList<TargetItem> zones;
        for (int i = 1; i <= 4; ++i)
            zones.append(TargetItem{"Zone " + QString::number(i), i, true, std::nullopt});
        PopoverTileSkin list;
        list.setGrid(3, 2);
        list.setItems(zones);
        const QList<PopoverTileItemRenderer *> tiles = list.tiles();
        QCOMPARE(tiles.size(), 6);
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(tiles[i]->isEnabled(), i < 4);
            QCOMPARE(tiles[i]->bottomLineVisible(), i < 3);
            // Positions 2 and 5 are the third column, where i % 3 is 2.
            QCOMPARE(tiles[i]->rightLineVisible(), i % 3 != 2);
        }
        // Outer columns leave a gap at the grid's edge, the middle one spans the tile.
        QCOMPARE(tiles[0]->bottomLinePercent(), 92.5);
        // The first column's line is held to the right, which leaves its 7.5 percent gap on the
        // left; the last column does the opposite.
        QVERIFY(tiles[0]->bottomLineAnchoredRight());
        QCOMPARE(tiles[2]->bottomLinePercent(), 92.5);
        QVERIFY(!tiles[2]->bottomLineAnchoredRight());
        QCOMPARE(tiles[1]->bottomLinePercent(), 100.0);
        // Without metrics no lines.
        PopoverTileItemRenderer bare;
        bare.setItem(TargetItem{"x", 1, true, std::nullopt});
        QVERIFY(!bare.rightLineVisible() && !bare.bottomLineVisible());

        // A tap on a zone announces it; a filler tile announces nothing.
        QSignalSpy chosen(&list, &PopoverTileSkin::itemClicked);
        // The tiles need a size and a visible parent before simulated clicks can land on them.
        list.resize(600, 200);
        list.show();
        QTest::mouseClick(tiles[1], Qt::LeftButton);
        QTest::mouseClick(tiles[5], Qt::LeftButton);
        // Tile 5 is one of the two disabled fillers, so of the two clicks only the one on tile 1
        // counts; that tile holds the zone with index 2.
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).value<TargetItem>().index, 2);
    }

    void gallery()
    {
        QWidget panel;
        panel.setObjectName("panel");
        // The selector names the panel, so the dark background does not spread to the components
        // inside it.
        panel.setStyleSheet("QWidget#panel { background: #0E141B; }");
        auto *row = new QHBoxLayout(&panel);
        row->setContentsMargins(16, 16, 16, 16);
        row->setSpacing(12);
        auto *fan = new FeaturesButton;
        fan->setTitle(Texts::content("continuous"));
        fan->setSubtitle(Texts::content("fan"));
        fan->setText("AUTO");
        auto *offFan = new FeaturesButton;
        offFan->setTitle(Texts::content("continuous"));
        offFan->setSubtitle(Texts::content("fan"));
        offFan->setText("HIGH");
        offFan->setEnabled(false);
        auto *toggle = new SkinnableButton(new FeaturesToggleButtonSkin);
        toggle->setCheckable(true);
        toggle->setChecked(true);
        toggle->setText("Features");
        auto *sync = new SkinnableButton(new SyncButtonSkin);
        sync->setText("Mar 25, 1:41p EDT");
        for (QWidget *w : {static_cast<QWidget *>(fan), static_cast<QWidget *>(offFan)})
            w->setFixedSize(150, 110);
        row->addWidget(fan);
        row->addWidget(offFan);
        row->addWidget(toggle);
        row->addWidget(sync);
        // The height is the tiles' 110 plus the margins of 16 above and below.
        panel.resize(720, 142);
        panel.show();
        // The picture is taken only once the window is really on the screen, so that it does not
        // catch an unfinished layout.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        Screenshots::save(&panel, "FeaturesLooks");
    }
};

QTEST_MAIN(tst_HomeLooks)
#include "tst_HomeLooks.moc"
