#include "Fixtures.h"
#include "HomeDemoFixture.h"
#include "Screenshots.h"
#include "Seams.h"
#include "TestSupport.h"
#include "components/Alert.h"
#include "components/ArtButton.h"
#include "components/BusyIndicatorContainer.h"
#include "components/InfoContainer.h"
#include "components/SetPointEditor.h"
#include "components/SkinnableButton.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "data/MySolvaneSystemStatusData.h"
#include "data/MySolvaneUtilityEventsData.h"
#include "skins/SetPointButtonSkin.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "viewModels/DisplaySettings.h"
#include "views/home/HomeChooserPanel.h"
#include "views/home/HomeHoldsPanel.h"
#include "views/home/HomeSetPointsPanel.h"
#include "views/home/HomeStatusPanel.h"
#include "views/home/HomeUtilityEventAlert.h"
#include "views/home/HomeView.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QtTest>

// Where the home screen's parts sit across its states over the demo documents, at the content size
// of the window: what should stay put stays put, and what the user just changed stays in sight.
namespace {

using SD = MySolvaneSystemData;

QRect rectIn(const QWidget *widget, const QWidget *host)
{
    return QRect(widget->mapTo(host, QPoint(0, 0)), widget->size());
}

// The demo documents with one text replaced.
QString demoWith(const QString &name, const QList<QPair<QString, QString>> &edits)
{
    QString text = Fixtures::demo(name);
    for (const auto &[from, to] : edits) {
        if (!text.contains(from))
            qFatal("text not in the demo document");
        text.replace(from, to);
    }
    return text;
}

void loadStatusWith(const QList<QPair<QString, QString>> &edits)
{
    auto status = std::make_shared<MySolvaneSystemStatusData>(demoWith(QStringLiteral("status.xml"), edits));
    status->setTimestamp(Seams::now());
    Model::setSystemStatusData(status);
}

void goOffline()
{
    loadStatusWith({{QStringLiteral("<isDisconnected>false</isDisconnected>"),
                     QStringLiteral("<isDisconnected>true</isDisconnected>")}});
}

void startUtilityEvent()
{
    Model::setSystemUtilityEventsData(std::make_shared<MySolvaneUtilityEventsData>(demoWith(
        QStringLiteral("utility_events.xml"),
        {{QStringLiteral("<status>accepted</status>"), QStringLiteral("<status>started</status>")}})));
}

} // namespace

class tst_HomeLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<HomeDemoFixture> m_demo;
    HomeView *home() const { return m_demo->home(); }

    void open()
    {
        QVERIFY(m_demo->open());
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        settle();
    }
    // Lets the layouts and the pop-ups' anchors follow the last change.
    void settle() const
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            if (home())
                home()->layout()->activate();
        }
    }
    void shot(const QString &name)
    {
        settle();
        Screenshots::save(m_demo->frame().window(), QStringLiteral("HomeLayout_") + name);
    }
    QRect rectOf(const QWidget *widget) const { return rectIn(widget, home()); }
    QList<SetPointEditor *> shownEditors() const
    {
        QList<SetPointEditor *> editors;
        for (SetPointEditor *editor : {home()->setPoints()->heatEditor(), home()->setPoints()->coolEditor()})
            if (editor->isVisible())
                editors << editor;
        return editors;
    }
    // The rectangles of the control layout that no state change may move (the reading's keeps its
    // place also while hidden).
    QList<QRect> controlRects() const
    {
        QList<QRect> rects;
        for (const QWidget *w : {static_cast<QWidget *>(home()->setPoints()->heatEditor()),
                                 static_cast<QWidget *>(home()->setPoints()->coolEditor()),
                                 static_cast<QWidget *>(home()->holds()->activityButton()),
                                 static_cast<QWidget *>(home()->setPoints()->modeButton()),
                                 home()->area(HomeView::Area::IndoorTemp)})
            rects << rectOf(w);
        return rects;
    }

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }
    void init() { m_demo = std::make_unique<HomeDemoFixture>(); }
    void cleanup() { m_demo.reset(); }

    // Loading hides the indoor temperature and the zone caption, but their space stays: the editors
    // do not slide over and back while the answers are awaited, and the busy box covers none of
    // them.
    void loadingMovesNothing_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("cool: one editor") << SD::MODE_COOL;
        QTest::newRow("auto: both editors") << SD::MODE_AUTO;
    }
    void loadingMovesNothing()
    {
        QFETCH(QString, mode);
        HomeDemo::sys()->setMode(mode);
        open();
        const QList<QRect> active = controlRects();
        QVERIFY(home()->setPoints()->coolEditor()->isVisible());

        home()->setCurrentState(HomeView::STATE_LOADING);
        settle();
        QVERIFY(!home()->area(HomeView::Area::IndoorTemp)->isVisible());
        QVERIFY(home()->zoneButton()->text().isEmpty());
        shot(QStringLiteral("loading_") + mode);
        QCOMPARE(controlRects(), active);
        // The busy box sits where the reading was, off the set points.
        QVERIFY(home()->busyIndicator()->isVisible());
        for (SetPointEditor *editor : shownEditors())
            QVERIFY(!rectOf(home()->busyIndicator()).intersects(rectOf(editor)));

        home()->setActiveState();
        settle();
        QCOMPARE(controlRects(), active);
    }

    // Celsius shows the indoor temperature with its fraction; the reading's column is wide enough
    // for both units, so a change of units moves none of the controls.
    void unitsMoveNothing()
    {
        HomeDemo::sys()->setMode(SD::MODE_AUTO);
        open();
        const QList<QRect> fahrenheit = controlRects();
        DisplaySettings::changeUnits(MySolvaneSystemData::UNITS_C);
        m_demo->refresh();
        settle();
        shot(QStringLiteral("celsius_auto"));
        QCOMPARE(home()->setPoints()->heatEditor()->setPointButtonSkin()->setPointLabel()->text(),
                 QStringLiteral("20.0\u00B0"));
        QCOMPARE(controlRects(), fahrenheit);
    }

    // The hold-until pop-up opens after a change of set point or activity; it leaves every editor and
    // the activity in sight, so the new value can be read before Done.
    void holdUntilLeavesTheEditorsInSight_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("change");
        QTest::newRow("cool, step up") << SD::MODE_COOL << "step";
        QTest::newRow("auto, step up") << SD::MODE_AUTO << "step";
        QTest::newRow("auto, away") << SD::MODE_AUTO << "away";
        QTest::newRow("cool, hold until") << SD::MODE_COOL << "holdUntil";
    }
    void holdUntilLeavesTheEditorsInSight()
    {
        QFETCH(QString, mode);
        QFETCH(QString, change);
        HomeDemo::sys()->setMode(mode);
        open();
        SetPointEditor *stepped = shownEditors().first();
        const QString before = stepped->setPointButtonSkin()->setPointLabel()->text();
        if (change == QLatin1String("step")) {
            ScreenFrame::click(stepped->setPointUpButton());
        } else if (change == QLatin1String("away")) {
            ScreenFrame::click(home()->holds()->activityButton());
            ScreenFrame::click(home()->holds()->changeActivityButton(SD::ACTIVITY_AWAY));
        } else {
            ScreenFrame::click(home()->holds()->holdButton());
            ScreenFrame::click(home()->holds()->holdUntilButton());
        }
        QCOMPARE(home()->currentState(), HomeView::STATE_HOLD_UNTIL);
        settle();
        shot(QStringLiteral("holdUntil_") + mode + QLatin1Char('_') + change);
        if (change != QLatin1String("holdUntil"))
            QVERIFY(stepped->setPointButtonSkin()->setPointLabel()->text() != before);
        const QRect popup = rectOf(home()->holds()->holdUntilPopup());
        QVERIFY(home()->holds()->holdUntilPopup()->isVisible());
        QVERIFY(home()->rect().contains(popup));
        for (SetPointEditor *editor : shownEditors())
            QVERIFY2(!popup.intersects(rectOf(editor)), qPrintable(editor->objectName()));
        QVERIFY(!popup.intersects(rectOf(home()->holds()->activityButton())));
    }

    // The activity pop-up lies over the set points: it covers each editor whole, with or without the
    // all-zones choices beside it, so no piece of an editor shows around or between them.
    void activityPopupCoversTheEditorsWhole_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("zoning");
        QTest::newRow("cool, all zones") << SD::MODE_COOL << true;
        QTest::newRow("auto, all zones") << SD::MODE_AUTO << true;
        QTest::newRow("cool, zoning off") << SD::MODE_COOL << false;
    }
    void activityPopupCoversTheEditorsWhole()
    {
        QFETCH(QString, mode);
        QFETCH(bool, zoning);
        if (!zoning)
            HomeDemo::loadSystemWith(QStringLiteral("<cfgzoning>on</cfgzoning>"),
                                     QStringLiteral("<cfgzoning>off</cfgzoning>"));
        HomeDemo::sys()->setMode(mode);
        open();
        ScreenFrame::click(home()->holds()->activityButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVITY);
        QCOMPARE(home()->holds()->allZonesActivityPopup()->isVisible(), zoning);
        settle();
        shot(QStringLiteral("activity_") + mode + (zoning ? QString() : QStringLiteral("_zoningOff")));
        const QRect popup = rectOf(home()->holds()->activityPopup()->parentWidget());
        for (SetPointEditor *editor : shownEditors())
            QVERIFY2(popup.contains(rectOf(editor)), qPrintable(editor->objectName()));
        QVERIFY(!popup.intersects(rectOf(home()->holds()->activityButton())));
    }

    // The offline banner takes a row of its own: the controls keep the size they have online, the
    // banner lies over none of them, and a pop-up over it covers it whole or leaves it alone. Offline
    // from the start, the banner shows in the idle summary first and then in the control screen.
    void offlineBannerSqueezesNothing_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("offlineFirst");
        QTest::newRow("cool, goes offline") << SD::MODE_COOL << false;
        QTest::newRow("auto, goes offline") << SD::MODE_AUTO << false;
        QTest::newRow("cool, offline from the start") << SD::MODE_COOL << true;
    }
    void offlineBannerSqueezesNothing()
    {
        QFETCH(QString, mode);
        QFETCH(bool, offlineFirst);
        HomeDemo::sys()->setMode(mode);
        startUtilityEvent();
        const auto sizes = [this] {
            QList<QSize> list{home()->area(HomeView::Area::IndoorTemp)->size()};
            for (SetPointEditor *editor : shownEditors())
                list << editor->size();
            return list;
        };
        if (offlineFirst)
            goOffline();
        open();
        const QList<QSize> before = sizes();
        if (offlineFirst)
            loadStatusWith({});
        else
            goOffline();
        m_demo->refresh();
        settle();
        QCOMPARE(sizes(), before);

        if (offlineFirst) {
            goOffline();
            m_demo->refresh();
            settle();
        }
        Alert *banner = home()->status()->disconnectedAlert();
        QVERIFY(banner->isVisible());
        shot(QStringLiteral("offline_") + mode + (offlineFirst ? QStringLiteral("_fromIdle") : QString()));
        const QRect bannerRect = rectOf(banner);
        QVERIFY(banner->height() <= banner->sizeHint().height());
        for (SetPointEditor *editor : shownEditors())
            QVERIFY2(!bannerRect.intersects(rectOf(editor)), qPrintable(editor->objectName()));
        QVERIFY(!bannerRect.intersects(rectOf(home()->area(HomeView::Area::IndoorTemp))));
        QVERIFY(!bannerRect.intersects(rectOf(home()->holds()->activityButton())));

        // The event's pop-up (a tap on the set points) and the help page.
        ScreenFrame::click(home()->setPoints()->coolEditor()->setPointButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_UTILITY_EVENT);
        settle();
        shot(QStringLiteral("offline_utilityEvent_") + mode);
        QRect popup = rectOf(home()->utilityEvent()->utilityEventPopup());
        QVERIFY(popup.contains(bannerRect) || !popup.intersects(bannerRect));
        ScreenFrame::click(home()->utilityEvent()->acceptButton());
        ScreenFrame::click(home()->infoButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_INFO);
        settle();
        popup = rectOf(home()->infoPopup());
        QVERIFY(popup.contains(bannerRect) || !popup.intersects(bannerRect));
    }

    // The chooser opened straight from the idle summary, without a wake first: every control it
    // shows carries its text, and the text fits.
    void chooserFromIdleShowsEveryCaption()
    {
        QVERIFY(m_demo->frame().openHome());
        QCOMPARE(home()->currentState(), HomeView::STATE_DEFAULT);
        ScreenFrame::click(home()->locationButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_LOCATION);
        settle();
        shot(QStringLiteral("chooser_fromIdle"));
        checkCaptions();
        if (QTest::currentTestFailed())
            return;
        ScreenFrame::click(home()->chooser()->currentZoneButton());
        QCOMPARE(home()->currentState(), HomeView::STATE_TARGET_SELECTION);
        settle();
        checkCaptions();
    }

    // Every state of the home screen in the looks that change it: each text shown fits its
    // rectangle, and the gallery gets a picture of each.
    void everyStateShowsItsTexts_data()
    {
        QTest::addColumn<QString>("look");
        for (const char *look : {"fahrenheit", "celsius", "offline", "utilityEvent", "zoningOff"})
            QTest::newRow(look) << QString::fromLatin1(look);
    }
    void everyStateShowsItsTexts()
    {
        QFETCH(QString, look);
        if (look == QLatin1String("celsius")) {
            // As the units screen changes them: the records and the status cache are converted.
            DisplaySettings::changeUnits(MySolvaneSystemData::UNITS_C);
        } else if (look == QLatin1String("offline")) {
            goOffline();
        } else if (look == QLatin1String("utilityEvent")) {
            startUtilityEvent();
        } else if (look == QLatin1String("zoningOff")) {
            HomeDemo::loadSystemWith(QStringLiteral("<cfgzoning>on</cfgzoning>"),
                                     QStringLiteral("<cfgzoning>off</cfgzoning>"));
        }
        QVERIFY(m_demo->frame().openHome());
        const auto state = [&](const QString &name) {
            settle();
            shot(look + QLatin1Char('_') + name);
            checkTextsFit(name);
        };
        state(QStringLiteral("idle"));
        m_demo->frame().tapBackground();
        state(QStringLiteral("active"));
        const std::pair<QAbstractButton *, const char *> overlays[] = {
            {home()->setPoints()->modeButton(), "modes"},
            {home()->status()->featuresButton(), "features"},
            {home()->holds()->activityButton(), "activity"},
            {home()->holds()->holdButton(), "hold"},
            {home()->infoButton(), "info"},
            {home()->locationButton(), "location"},
        };
        for (const auto &[opener, name] : overlays) {
            if (!opener->isVisible())
                continue;
            ScreenFrame::click(opener);
            state(QString::fromLatin1(name));
            m_demo->frame().tapBackground();
            QTRY_COMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
        }
        // With zoning the zone button opens the zone list.
        if (home()->zoneButton()->property("stopsTap").toBool()) {
            ScreenFrame::click(home()->zoneButton());
            state(QStringLiteral("zones"));
            m_demo->frame().tapBackground();
        }
    }

private:
    // Single-line texts that do not fit their widget, named by the widget.
    void checkTextsFit(const QString &state) const
    {
        const auto labels = home()->findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            if (!label->isVisible() || label->wordWrap() || label->text().isEmpty())
                continue;
            const int width = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(width <= label->contentsRect().width(),
                     qPrintable(state + QLatin1Char(' ') + label->objectName() + QLatin1Char(' ') +
                                label->text()));
        }
        const auto buttons = home()->findChildren<QAbstractButton *>();
        for (const QAbstractButton *button : buttons) {
            if (!button->isVisible() || button->text().isEmpty() ||
                button->text().contains(QLatin1Char('\n')))
                continue;
            const int width = button->fontMetrics().horizontalAdvance(button->text());
            QVERIFY2(width <= button->width(), qPrintable(state + QLatin1Char(' ') + button->objectName() +
                                                          QLatin1Char(' ') + button->text()));
        }
    }

    void checkCaptions() const
    {
        QCOMPARE(home()->setPoints()->modeButton()->text(), Model::getModeLocalized(HomeDemo::sys()->mode()));
        for (const HomeView::Area area : {HomeView::Area::LocationBar, HomeView::Area::ZoneRow,
                                          HomeView::Area::FeaturesToggle, HomeView::Area::ModeToggle}) {
            const auto buttons = home()->area(area)->findChildren<QAbstractButton *>();
            for (const QAbstractButton *button : buttons) {
                if (!button->isVisible())
                    continue;
                QVERIFY2(!button->text().isEmpty(), qPrintable(button->objectName()));
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->width(),
                         qPrintable(button->objectName()));
            }
        }
    }
};

QTEST_MAIN(tst_HomeLayout)
#include "tst_HomeLayout.moc"
