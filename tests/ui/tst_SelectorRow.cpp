/*
 * Drives a selector row on a shown page and checks the signals its taps send, how caption and
 * middle button follow their texts, and how the arrows look when pressed or disabled. The fixture
 * sets the page width, which decides how much of the caption fits, and counts the signals of the
 * three buttons separately. The style sheet is set once before the first test, while a fake clock
 * is made and dropped around each one. Some tests also save pictures of the page, which no check
 * here reads back.
 */
#include "TestSupport.h"
#include "components/ArtButton.h"
#include "components/SelectorRow.h"
#include "components/VectorImage.h"
#include "skins/ArtLibrary.h"
#include "skins/StyleSheet.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A row on a dark page like a screen's, wide as a phone's content column.
struct Fixture {
    QWidget page;
    // Created without a parent; the layout makes it a child of the page, which then deletes it.
    // The spies come after it because they need the row to exist.
    SelectorRow *row = new SelectorRow;
    QSignalSpy previous{row, &SelectorRow::previous};
    QSignalSpy next{row, &SelectorRow::next};
    QSignalSpy middle{row, &SelectorRow::middle};
    explicit Fixture(int width = 420)
    {
        page.setObjectName(QStringLiteral("page"));
        page.setAttribute(Qt::WA_StyledBackground);
        // The selector goes by object name, so the dark background does not spread to the row and
        // its widgets.
        page.setStyleSheet(QStringLiteral("QWidget#page { background-color: #121A24; }"));
        auto *layout = new QVBoxLayout(&page);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->addWidget(row);
        // The 32 covers the margins of 16 above and below, which leaves the row its full
        // ROW_HEIGHT. The side margins cost the same, so a page 420 wide gives the row 388.
        page.resize(width, SelectorRow::ROW_HEIGHT + 32);
        page.show();
        // qFatal ends the whole run, so no test goes on with a page that was not exposed.
        if (!QTest::qWaitForWindowExposed(&page))
            qFatal("window not exposed");
    }
    static void tap(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // The order is previous, middle, next, whatever the order of the taps. The casts matter where
    // count() returns a wider type, since braces refuse narrowing.
    QList<int> counts() const { return {int(previous.count()), int(middle.count()), int(next.count())}; }
};

} // namespace

class tst_SelectorRow : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    // Runs once before the tests. Set on the application, the sheet reaches the widgets of every
    // fixture.
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    // Each test gets a new clock set to the same starting call, and cleanup() drops it, so no
    // clock outlives its test.
    void init() { m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment()); }
    void cleanup() { m_clock.reset(); }

    void tapsReportTheirButtonAndLeaveTheCaptionToTheScreen()
    {
        Fixture f;
        f.row->setCaption(QStringLiteral("Zone 1"));
        f.row->setMiddleText(QStringLiteral("Copy"));
        QVERIFY(f.row->middleButton()->isVisible());
        Fixture::tap(f.row->nextButton());
        Fixture::tap(f.row->nextButton());
        Fixture::tap(f.row->previousButton());
        Fixture::tap(f.row->middleButton());
        QCOMPARE(f.counts(), QList<int>({1, 1, 2}));
        // The row steps nothing itself.
        QCOMPARE(f.row->captionLabel()->text(), QStringLiteral("Zone 1"));
        // A tap on the caption is no button's.
        Fixture::tap(f.row->captionLabel());
        QCOMPARE(f.counts(), QList<int>({1, 1, 2}));
        // The property is looked up by name at run time: an unknown name gives an invalid
        // QVariant, whose toBool() is false, and the check fails.
        QVERIFY(f.row->property("stopsTap").toBool());
    }

    void middleButtonShowsOnlyWithAText()
    {
        Fixture f;
        // The fixture has already shown the page, so a false here comes from the button itself
        // being hidden.
        QVERIFY(!f.row->middleButton()->isVisible());
        f.row->setMiddleText(QStringLiteral("Copy"));
        QVERIFY(f.row->middleButton()->isVisible());
        QCOMPARE(f.row->middleButton()->text(), QStringLiteral("Copy"));
        f.row->setMiddleText(QString());
        QVERIFY(!f.row->middleButton()->isVisible());
    }

    // The texts hold characters that Qt can treat specially, such as a lone &, tags and an entity,
    // and the last one is empty.
    void captionShowsAsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("ampersand") << "Den & Study";
        QTest::newRow("markup") << "<b>Loft</b> <i>up</i>";
        QTest::newRow("entity") << "Attic &amp; roof";
        QTest::newRow("empty") << "";
    }
    void captionShowsAsWritten()
    {
        QFETCH(QString, name);
        Fixture f;
        f.row->setCaption(name);
        QLabel *label = f.row->captionLabel();
        // text() returns the string as set in either format, so the format is checked as well:
        // with Qt's default AutoText the tags of "<b>Loft</b>" would be taken as markup and vanish
        // from view.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), name);
        QCOMPARE(f.row->caption(), name);
        // The data tag is part of the name, so each data row saves under a name of its own.
        Screenshots::save(&f.page, QStringLiteral("SelectorRow_caption_") +
                                       QString::fromLatin1(QTest::currentDataTag()));
    }

    void longCaptionIsCutShortAndTheButtonsStayOnTheRow()
    {
        // After the margins the row has 288, too little for this name beside three buttons.
        Fixture f(320);
        const QString name = QStringLiteral("The big family room over the garage, east side");
        f.row->setCaption(name);
        f.row->setMiddleText(QStringLiteral("Copy"));
        // Layouts are updated through posted events, so sizes and the shortened text are read only
        // after these have run.
        QApplication::processEvents();
        // caption() keeps the full name; only the label's text is shortened.
        QCOMPARE(f.row->caption(), name);
        const QString shown = f.row->captionLabel()->text();
        // 0x2026 is the ellipsis character. The shown text is printed if the check fails.
        QVERIFY2(shown.endsWith(QChar(0x2026)) && shown.size() < name.size(), qPrintable(shown));
        QCOMPARE(f.row->captionLabel()->toolTip(), name);
        Screenshots::save(&f.page, QStringLiteral("SelectorRow_longCaption"));
        for (QWidget *button :
             {static_cast<QWidget *>(f.row->previousButton()), static_cast<QWidget *>(f.row->middleButton()),
              static_cast<QWidget *>(f.row->nextButton())})
            QVERIFY(f.row->rect().contains(button->geometry()));
        QVERIFY(f.row->middleButton()->geometry().right() < f.row->nextButton()->geometry().left());
        // Room again: the whole name comes back.
        f.page.resize(900, f.page.height());
        QApplication::processEvents();
        QCOMPARE(f.row->captionLabel()->text(), name);
        // The tooltip belongs to the cut text, so it must go once the whole name is shown.
        QVERIFY(f.row->captionLabel()->toolTip().isEmpty());
    }

    void disabledRowIgnoresTapsAndLooksDisabled()
    {
        Fixture f;
        f.row->setCaption(QStringLiteral("Zone 2"));
        f.row->setMiddleText(QStringLiteral("Copy"));
        Screenshots::save(&f.page, QStringLiteral("SelectorRow_enabled"));
        // Qt passes the disabled state on to child widgets, so the buttons stop taking clicks
        // without being disabled one by one.
        f.row->setEnabled(false);
        Fixture::tap(f.row->previousButton());
        Fixture::tap(f.row->middleButton());
        Fixture::tap(f.row->nextButton());
        QCOMPARE(f.counts(), QList<int>({0, 0, 0}));
        QCOMPARE(f.row->previousButton()->currentState(), QStringLiteral("disabled"));
        QCOMPARE(f.row->nextButton()->image()->source(), QStringLiteral("selector_next_disabled"));
        Screenshots::save(&f.page, QStringLiteral("SelectorRow_disabled"));
        f.row->setEnabled(true);
        Fixture::tap(f.row->nextButton());
        // Only the new tap counts: those made while the row was disabled were dropped, not saved
        // up.
        QCOMPARE(f.counts(), QList<int>({0, 0, 1}));
        QCOMPARE(f.row->nextButton()->image()->source(), QStringLiteral("selector_next"));
    }

    void pressedArrowShowsItsDownArtAndEveryArtExists()
    {
        Fixture f;
        // Press and release are sent separately so that the art can be checked while the button is
        // down.
        QTest::mousePress(f.row->previousButton(), Qt::LeftButton);
        QCOMPARE(f.row->previousButton()->image()->source(), QStringLiteral("selector_previous_down"));
        QTest::mouseRelease(f.row->previousButton(), Qt::LeftButton);
        QCOMPARE(f.previous.count(), 1);
        // Covers three states for each arrow; the name of a missing one is printed on failure.
        for (const char *art : {"selector_previous", "selector_previous_down", "selector_previous_disabled",
                                "selector_next", "selector_next_down", "selector_next_disabled"})
            QVERIFY2(ArtLibrary::contains(QString::fromLatin1(art)), art);
    }

    void controlsAreFingerSized()
    {
        Fixture f(300);
        f.row->setMiddleText(QStringLiteral("Copy"));
        QApplication::processEvents();
        QVERIFY(f.row->height() >= SelectorRow::ROW_HEIGHT);
        for (QWidget *button :
             {static_cast<QWidget *>(f.row->previousButton()), static_cast<QWidget *>(f.row->nextButton())})
            QCOMPARE(button->size(), QSize(SelectorRow::BUTTON_SIZE, SelectorRow::BUTTON_SIZE));
        // The middle button has only lower limits, while the arrows must match BUTTON_SIZE
        // exactly.
        QVERIFY(f.row->middleButton()->height() >= 39);
        QVERIFY(f.row->middleButton()->width() >= SelectorRow::BUTTON_SIZE);
    }
};

QTEST_MAIN(tst_SelectorRow)
#include "tst_SelectorRow.moc"
