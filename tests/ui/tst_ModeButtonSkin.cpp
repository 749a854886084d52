/*
 * Checks the skin in two ways: by setting each state directly on it, and by pressing, toggling and
 * disabling a real button that drives it. In both, the button owns the flow and the skin is
 * fetched back from it to read the background and opacity. The last test only draws a column of
 * buttons for a screenshot and is skipped when screenshots are off.
 */
#include "TestSupport.h"
#include "components/SkinnableButton.h"
#include "skins/ModeButtonSkin.h"
#include "skins/StyleSheet.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QtTest>

// The mode buttons' look: by the toggle state, the pressed background and the half opacity of a
// mode the equipment does not allow.
class tst_ModeButtonSkin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }

    void statesTable_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("background");
        QTest::addColumn<double>("opacity");
        // Background and opacity vary independently. Only "up" and "disabled" use the up
        // background, and only the two disabled states are at half opacity, so
        // "disabledAndSelected" has the down background at 0.5.
        const QString up = ModeButtonSkin::UP_BACKGROUND;
        const QString down = ModeButtonSkin::DOWN_BACKGROUND;
        QTest::newRow("up") << "up" << up << 1.0;
        QTest::newRow("over") << "over" << down << 1.0;
        QTest::newRow("down") << "down" << down << 1.0;
        QTest::newRow("disabled") << "disabled" << up << 0.5;
        QTest::newRow("upAndSelected") << "upAndSelected" << down << 1.0;
        QTest::newRow("overAndSelected") << "overAndSelected" << down << 1.0;
        QTest::newRow("downAndSelected") << "downAndSelected" << down << 1.0;
        QTest::newRow("disabledAndSelected") << "disabledAndSelected" << down << 0.5;
    }
    void statesTable()
    {
        QFETCH(QString, state);
        QFETCH(QString, background);
        QFETCH(double, opacity);
        SkinnableButton button(new ModeButtonSkin);
        auto *skin = qobject_cast<ModeButtonSkin *>(button.skin());
        // Through another state first, so every row shows a change back as well.
        skin->setCurrentState(state == QStringLiteral("down") ? QStringLiteral("disabled")
                                                              : QStringLiteral("down"));
        skin->setCurrentState(state);
        QCOMPARE(skin->currentState(), state);
        QCOMPARE(skin->backgroundStyle(), background);
        QCOMPARE(skin->lookOpacity(), opacity);
    }

    // Driven by the button itself: a real press, a toggle, and disabling a selected button.
    void followsTheButton()
    {
        SkinnableButton button(new ModeButtonSkin);
        button.setCheckable(true);
        StyleSheet::setStyleName(&button, QStringLiteral("xLargeLabel"));
        button.setText(QStringLiteral("Heat"));
        button.resize(200, 56);
        button.show();
        // The window has to be on screen before mouse events are sent to it.
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        auto *skin = qobject_cast<ModeButtonSkin *>(button.skin());
        QCOMPARE(skin->minimumSizeHint(), QSize(21, 21));
        QCOMPARE(skin->labelDisplay()->text(), QStringLiteral("Heat"));
        QCOMPARE(StyleSheet::styleName(skin->labelDisplay()), QStringLiteral("xLargeLabel"));

        // Looks at the button while it is held down; it becomes checked only with the release that
        // follows.
        QTest::mousePress(&button, Qt::LeftButton);
        QCOMPARE(skin->backgroundStyle(), ModeButtonSkin::DOWN_BACKGROUND);
        QTest::mouseRelease(&button, Qt::LeftButton);
        QVERIFY(button.isChecked());
        // Only the ending is compared, because the first part may be "up" or "over" depending on
        // where the pointer is.
        QVERIFY(skin->currentState().endsWith(QStringLiteral("AndSelected")));

        button.setEnabled(false);
        QCOMPARE(skin->currentState(), QStringLiteral("disabledAndSelected"));
        QCOMPARE(skin->backgroundStyle(), ModeButtonSkin::DOWN_BACKGROUND);
        QCOMPARE(skin->lookOpacity(), 0.5);
        // A disabled button ignores the mouse but can still be changed from code, and the skin has
        // to follow that as well.
        button.setChecked(false);
        QCOMPARE(skin->currentState(), QStringLiteral("disabled"));
        QCOMPARE(skin->backgroundStyle(), ModeButtonSkin::UP_BACKGROUND);
    }

    void gallery()
    {
        if (!Screenshots::enabled())
            QSKIP("screenshots off");
        QWidget page;
        page.setAttribute(Qt::WA_StyledBackground);
        // The selector names the page by its object name, so the dark background does not spread
        // to the buttons inside it.
        page.setStyleSheet(QStringLiteral("QWidget#page { background-color: #121A24; }"));
        page.setObjectName(QStringLiteral("page"));
        auto *column = new QVBoxLayout(&page);
        const QStringList captions = {QStringLiteral("Off"), QStringLiteral("Auto"), QStringLiteral("Heat"),
                                      QStringLiteral("Cool"), QStringLiteral("Fan only")};
        for (int i = 0; i < captions.size(); ++i) {
            auto *button = new SkinnableButton(new ModeButtonSkin, &page);
            button->setCheckable(true);
            StyleSheet::setStyleName(button, QStringLiteral("xLargeLabel"));
            button->setText(captions.at(i));
            // Shows four looks at once: "Heat" is selected, "Auto" is disabled, "Fan only" is
            // both, and "Off" and "Cool" are plain.
            button->setChecked(i == 2 || i == 4);
            button->setEnabled(i != 1 && i != 4);
            column->addWidget(button);
        }
        page.resize(260, 330);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        Screenshots::save(&page, QStringLiteral("ModeButtonSkin"));
    }
};

// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(tst_ModeButtonSkin)
#include "tst_ModeButtonSkin.moc"
