/*
 * Lays out the activities overview in a real window and checks what its rows show and how they
 * react to taps. Overview builds a page with a zone bar and one row per activity, and its fill()
 * carries captions, values and column flags from the ActivitiesOverview rules into the widgets.
 * The tests share the global Model, so a test puts its zone index and system data in place before
 * it builds the page, or calls fill() again afterwards. Around each test the model is reset and
 * the clock is faked.
 */
#include "TestSupport.h"
#include "components/ActivityRow.h"
#include "components/SelectorRow.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "skins/ArtLibrary.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "text/Texts.h"
#include "viewModels/ActivitiesOverview.h"

#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The overview's body as its screen will lay it out: the zone bar over one row per activity,
// filled from the rules for the selected zone.
struct Overview {
    // The page is held by value and owns the widgets: addWidget() on its layout makes the zone bar
    // and rows its children. The plain pointers here are therefore never deleted by hand and are
    // valid only as long as the page.
    QWidget page;
    SelectorRow *zoneBar = new SelectorRow;
    QList<ActivityRow *> rows;
    Overview()
    {
        page.setObjectName(QStringLiteral("page"));
        page.setAttribute(Qt::WA_StyledBackground);
        // The selector names the page itself, so the dark background does not cascade into the
        // rows and labels inside it.
        page.setStyleSheet(QStringLiteral("QWidget#page { background-color: #121A24; }"));
        auto *layout = new QVBoxLayout(&page);
        layout->setContentsMargins(24, 16, 24, 16);
        layout->setSpacing(10);
        layout->addWidget(zoneBar);
        zoneBar->setMiddleText(Texts::content(QStringLiteral("copy")));
        for (const QString &activity : ActivitiesOverview::ACTIVITIES) {
            rows.append(new ActivityRow(activity));
            layout->addWidget(rows.last());
        }
        layout->addStretch();
        page.resize(Model::MAX_CONTENT_WIDTH, 400);
        // Filled before show(), so the first exposed frame already has its values and column
        // visibility.
        fill();
        page.show();
        // The visibility checks and screenshots need a window that is really on screen. A
        // constructor cannot return a failure, so qFatal ends the run instead.
        if (!QTest::qWaitForWindowExposed(&page))
            qFatal("window not exposed");
    }
    // Reads the zone index and system data afresh on each call and overwrites the values of each
    // row. A test that changes the model after building the page must call it again to see the
    // change.
    void fill()
    {
        const int zone = Model::zoneIndex();
        const ActivitiesOverview::Columns columns = ActivitiesOverview::columns(Model::systemData().get());
        zoneBar->setVisible(columns.zoneBar);
        zoneBar->setCaption(ActivitiesOverview::zoneCaption(zone));
        for (ActivityRow *row : rows) {
            const ActivitiesOverview::Row values = ActivitiesOverview::row(zone, row->activity());
            row->setValues(values.heat, values.cool, values.fan);
            row->setColumns(columns.heat, columns.cool, columns.fan);
        }
    }
    // Gives nullptr for an activity without a row. The tests use the result unchecked, so the name
    // must be one of ActivitiesOverview::ACTIVITIES.
    ActivityRow *row(const QString &activity) const
    {
        for (ActivityRow *r : rows)
            if (r->activity() == activity)
                return r;
        return nullptr;
    }
};

} // namespace

class tst_ActivityRow : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }
    void init()
    {
        TestSupport::resetModel();
        // The clock is faked before the demo data is loaded, and cleanup() undoes it before the
        // last model reset.
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
    }
    // Runs after a failed test too, so a changed zone index or a null record does not leak into
    // the next one.
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    void tapOnTheButtonOrTheRowOpensItsActivity()
    {
        Overview o;
        ActivityRow *sleep = o.row(QStringLiteral("sleep"));
        QSignalSpy activated(sleep, &ActivityRow::activate);
        QCOMPARE(sleep->activityButton()->objectName(), QStringLiteral("activitySleepButton"));
        QCOMPARE(sleep->activityButton()->text(), Texts::content(QStringLiteral("activities.sleep")));
        QTest::mouseClick(sleep->activityButton(), Qt::LeftButton);
        // Three ways in: the button, a label, and bare row space 8 pixels from the right edge. A
        // count of exactly 3 also shows that a click on a child is not reported a second time by
        // the row.
        QTest::mouseClick(sleep->fanLabel(), Qt::LeftButton);
        QTest::mouseClick(sleep, Qt::LeftButton, {}, QPoint(sleep->width() - 8, sleep->height() / 2));
        QCOMPARE(activated.count(), 3);
        QCOMPARE(activated.first().first().toString(), QStringLiteral("sleep"));
        // A press that leaves the row before its release is no tap.
        QTest::mousePress(sleep, Qt::LeftButton, {}, QPoint(sleep->width() - 8, 10));
        QTest::mouseRelease(sleep, Qt::LeftButton, {}, QPoint(sleep->width() + 40, 10));
        QCOMPARE(activated.count(), 3);
        // Disabling the row disables its child button as well, so neither click may add to the 3
        // signals. The stopsTap property must still be true in that state.
        sleep->setEnabled(false);
        QTest::mouseClick(sleep->activityButton(), Qt::LeftButton);
        QTest::mouseClick(sleep, Qt::LeftButton, {}, QPoint(sleep->width() - 8, sleep->height() / 2));
        QCOMPARE(activated.count(), 3);
        QVERIFY(sleep->property("stopsTap").toBool());
    }

    void demoZoneInFahrenheit()
    {
        // Must come before the page is built, because the constructor's fill() reads the zone
        // index.
        Model::setZoneIndex(1);
        Overview o;
        QCOMPARE(o.row(QStringLiteral("home"))->heatLabel()->text(), QStringLiteral("68°"));
        QCOMPARE(o.row(QStringLiteral("home"))->coolLabel()->text(), QStringLiteral("72°"));
        QCOMPARE(o.row(QStringLiteral("home"))->fanLabel()->text(),
                 Texts::content(QStringLiteral("auto")).toUpper());
        QCOMPARE(o.row(QStringLiteral("away"))->objectName(), QStringLiteral("awayRow"));
        QCOMPARE(o.row(QStringLiteral("away"))->heatLabel()->objectName(), QStringLiteral("awayHeatLabel"));
        QVERIFY(o.zoneBar->isVisible());
        QCOMPARE(o.zoneBar->caption(), QStringLiteral("Zone 1"));
        Screenshots::save(&o.page, QStringLiteral("ActivityRow_overviewF"));
    }

    void celsiusAndAZoneNameAsWritten()
    {
        auto doc = SystemDocument().config(QStringLiteral("cfgem"), QStringLiteral("C"));
        // The zone name holds an ampersand and tags, so any escaping or stripping on its way to
        // the caption label would change the compared text.
        doc.zone(
            {2,
             QStringLiteral("Den & <b>Study</b>"),
             true,
             {{QStringLiteral("home"), QStringLiteral("20"), QStringLiteral("23.5"), QStringLiteral("auto")},
              {QStringLiteral("away"), QStringLiteral("16"), QStringLiteral("28"), QStringLiteral("off")},
              {QStringLiteral("wake"), QStringLiteral("21.5"), QStringLiteral("24"), QStringLiteral("high")},
              {QStringLiteral("sleep"), QStringLiteral("18.5"), QStringLiteral("25"),
               QStringLiteral("turbo")}}});
        doc.standardZones({3});
        doc.install();
        Model::setZoneIndex(2);
        Overview o;
        // Whole Celsius values gain a decimal: "20" becomes "20.0°" and "24" becomes "24.0°".
        QCOMPARE(o.row(QStringLiteral("home"))->heatLabel()->text(), QStringLiteral("20.0°"));
        QCOMPARE(o.row(QStringLiteral("wake"))->coolLabel()->text(), QStringLiteral("24.0°"));
        // The fan value "turbo" gives an empty label, not the raw word.
        QCOMPARE(o.row(QStringLiteral("sleep"))->fanLabel()->text(), QString());
        QCOMPARE(o.zoneBar->captionLabel()->text(), QStringLiteral("Den & <b>Study</b>"));
        Screenshots::save(&o.page, QStringLiteral("ActivityRow_overviewC"));
    }

    void hiddenColumnsKeepTheirRoom()
    {
        SystemDocument()
            .config(QStringLiteral("cfgtype"), QStringLiteral("heat"))
            .config(QStringLiteral("cfgfan"), QStringLiteral("off"))
            .standardZones({1})
            .install();
        Model::setZoneIndex(1);
        Overview o;
        ActivityRow *home = o.row(QStringLiteral("home"));
        QVERIFY(home->showsHeat() && !home->showsCool() && !home->showsFan());
        QVERIFY(!home->coolLabel()->isVisible() && !home->fanLabel()->isVisible());
        // The label's left edge in row coordinates, taken while the cool and fan columns are
        // hidden. The same x after showing them proves that hidden columns still take up their
        // width.
        const int heatX = home->heatLabel()->mapTo(home, QPoint()).x();
        home->setColumns(true, true, true);
        // Lets a pending layout pass run first. Without it the label could still be at its old
        // place and the comparison would prove nothing.
        QApplication::processEvents();
        QCOMPARE(home->heatLabel()->mapTo(home, QPoint()).x(), heatX);
        // Zoning off with one zone: no zone bar.
        QVERIFY(!o.zoneBar->isVisible());
        home->setColumns(true, false, false);
        Screenshots::save(&o.page, QStringLiteral("ActivityRow_heatOnly"));
    }

    void rebuiltWithoutARecordShowsTheEmptyState()
    {
        Overview o;
        // The page was filled from demo data first, so the dashes must replace real values and not
        // merely be the look of a fresh row.
        Model::setSystemData(nullptr);
        o.fill();
        for (ActivityRow *row : o.rows) {
            QCOMPARE(row->heatLabel()->text(), QStringLiteral("--"));
            QCOMPARE(row->coolLabel()->text(), QStringLiteral("--"));
            QCOMPARE(row->fanLabel()->text(), QStringLiteral("--"));
        }
    }

    void rowArtExists()
    {
        // The art name doubles as the failure message, so a failed check tells which picture is
        // absent.
        for (const char *art :
             {"activityRow_heat", "activityRow_cool", "activityRow_fan", "activityRow_chevron"})
            QVERIFY2(ArtLibrary::contains(QString::fromLatin1(art)), art);
    }
};

QTEST_MAIN(tst_ActivityRow)
#include "tst_ActivityRow.moc"
