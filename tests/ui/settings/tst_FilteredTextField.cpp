/*
 * Sends key events and clipboard pastes into a filtered line edit and checks which characters
 * stay, where the cursor stands and what the edit signal carries. The local helper builds one
 * shown, focused field with the caption, pattern and length limit of a given service-information
 * kind, and the tests drive it through its inner input. The zone-name field is built by hand, as
 * its pattern and limit come from another class. Each data row makes its own field, so no text
 * carries over.
 */
#include "ModelReset.h"
#include "Screenshots.h"
#include "components/FilteredTextField.h"
#include "skins/StyleSheet.h"
#include "viewModels/CustomServiceInformation.h"
#include "viewModels/ZoneNames.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {
using F = CustomServiceInformation::Field;

// One field set up as the custom service-information screen sets up the given one.
struct Field {
    // Has to be declared before the field, whose initialiser takes its address as parent. The host
    // then owns the field and deletes it.
    QWidget host;
    FilteredTextField *field = new FilteredTextField(&host);
    explicit Field(F kind)
    {
        host.setObjectName(QStringLiteral("host"));
        host.setAutoFillBackground(true);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, QColor(0x1B, 0x23, 0x2D)); // the screens' background
        host.setPalette(palette);
        field->setCaption(CustomServiceInformation::fieldLabel(kind));
        field->setFilter(CustomServiceInformation::allowedPattern(kind),
                         CustomServiceInformation::maxLength(kind));
        auto *layout = new QVBoxLayout(&host);
        layout->addWidget(field);
        host.resize(360, 100);
        host.show();
        field->input()->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
    }
    void type(const QString &text) { QTest::keyClicks(field->input(), text); }
    void paste(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field->input(), Qt::Key_V, Qt::ControlModifier);
    }
};
} // namespace

// Lets the enum be a test data column, since addColumn() and QFETCH look its type up among the
// meta-types. The macro has to stand at global scope and ahead of that use.
Q_DECLARE_METATYPE(CustomServiceInformation::Field)

class tst_FilteredTextField : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init() { TestSupport::resetModel(); }

    void typing_data()
    {
        QTest::addColumn<CustomServiceInformation::Field>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("comma in the name") << F::Name << "Smith, Jones"
                                           << "Smith, Jones";
        QTest::newRow("comma in the e-mail") << F::Email << "a,b@example.com"
                                             << "ab@example.com";
        QTest::newRow("phone keeps letters, digits, spaces, hyphens") << F::Phone << "(800) 555-0142 x7"
                                                                      << "800 555-0142 x7";
        QTest::newRow("address with quotes and backslash") << F::Address1 << "12 \"Old\" Mill \\ Rd."
                                                           << "12 \"Old\" Mill \\ Rd.";
    }
    void typing()
    {
        QFETCH(CustomServiceInformation::Field, kind);
        QFETCH(QString, typed);
        Field f(kind);
        QSignalSpy edits(f.field, &FilteredTextField::textEdited);
        f.type(typed);
        QTEST(f.field->text(), "shown");
        // Guards the next line: last() needs a recorded signal.
        QVERIFY(!edits.isEmpty());
        QCOMPARE(edits.last().first().toString(), f.field->text());
        Screenshots::save(&f.host, QStringLiteral("FilteredTextField_") +
                                       QString::fromLatin1(QTest::currentDataTag()));
    }

    // A pasted text keeps what the field takes, up to its length, and the cursor stays after it.
    void pasting()
    {
        Field f(F::Phone);
        f.type(QStringLiteral("1-"));
        // The brackets and slashes drop out, and each " / " leaves two spaces. After "1-" there is
        // room for 18 more characters, so the text ends at "555-", 20 in all.
        f.paste(QStringLiteral("(800) 555-0142 / 555-0199 / 555-0100"));
        QCOMPARE(f.field->text(), QStringLiteral("1-800 555-0142  555-"));
        QCOMPARE(f.field->text().size(), CustomServiceInformation::maxLength(F::Phone));
        QCOMPARE(f.field->input()->cursorPosition(), f.field->text().size());
        // With the cursor at the start, a full field must refuse the key rather than push its last
        // character out.
        QTest::keyClick(f.field->input(), Qt::Key_Home);
        f.type(QStringLiteral("9")); // full: nothing more goes in
        QCOMPARE(f.field->text(), QStringLiteral("1-800 555-0142  555-"));
    }

    // The zone-name field: its characters and its 16.
    void zoneNameField()
    {
        QWidget host;
        auto *field = new FilteredTextField(&host);
        field->setFilter(ZoneNames::customNamePattern(), ZoneNames::MAX_LENGTH);
        // setText() does not filter: the "&" stays here, while the same character typed below is
        // dropped.
        field->setText(QStringLiteral("Den & Bar")); // a stored name is shown as it stands
        QCOMPARE(field->text(), QStringLiteral("Den & Bar"));
        host.show();
        field->input()->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Typing goes in filtered; the stored characters around it stay.
        field->input()->end(false);
        QTest::keyClicks(field->input(), QStringLiteral(" &2"));
        QCOMPARE(field->text(), QStringLiteral("Den & Bar 2"));
        // Behind "Den": the comma is dropped and the "!" goes in, so the cursor moves by one, from
        // 3 to 4.
        field->input()->setCursorPosition(3);
        QTest::keyClicks(field->input(), QStringLiteral(",!"));
        QCOMPARE(field->text(), QStringLiteral("Den! & Bar 2"));
        QCOMPARE(field->input()->cursorPosition(), 4);

        field->input()->clear();
        // Dropping the "&" leaves two spaces, and "Kid's Room  Den " is already 16 characters, so
        // the rest finds no room.
        QTest::keyClicks(field->input(), QStringLiteral("Kid's Room & Den #2, upstairs"));
        QCOMPARE(field->text(), QStringLiteral("Kid's Room  Den "));
        QVERIFY(!field->captionLabel()->isVisible()); // no caption given
    }
};

// The main() made here creates the application that initTestCase() reaches as qApp.
QTEST_MAIN(tst_FilteredTextField)
#include "tst_FilteredTextField.moc"
