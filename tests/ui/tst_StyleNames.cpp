#include "skins/StyleSheet.h"

#include "TestSupport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QtTest>

// Named styles of the style sheet as a label wears them: every word of a style name brings its own
// rules, so colour and size words combine without a rule for the combination.
class tst_StyleNames : public QObject {
    Q_OBJECT

    static constexpr quint32 PLAIN = 0xEEF3F7;

    struct Look {
        quint32 color;
        int pixelSize;
        bool bold;
    };
    static Look lookOf(const QString &styleName)
    {
        QWidget window;
        auto *label = new QLabel(QStringLiteral("72°"), &window);
        (new QHBoxLayout(&window))->addWidget(label);
        StyleSheet::setStyleName(label, styleName);
        label->ensurePolished();
        return {label->palette().color(label->foregroundRole()).rgb() & 0xFFFFFF, label->font().pixelSize(),
                label->font().bold()};
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }

    void wordsCombine_data()
    {
        QTest::addColumn<QString>("styleName");
        QTest::addColumn<quint32>("color");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("plain") << "" << PLAIN << 14 << false;
        QTest::newRow("unknown word") << "noSuchLabel" << PLAIN << 14 << false;
        QTest::newRow("white") << "whiteLabel" << 0xFFFFFFu << 14 << false;
        QTest::newRow("large") << "largeLabel" << PLAIN << 24 << true;
        QTest::newRow("white large") << "whiteLabel largeLabel" << 0xFFFFFFu << 24 << true;
        QTest::newRow("either order") << "largeLabel whiteLabel" << 0xFFFFFFu << 24 << true;
        QTest::newRow("black large") << "blackLabel largeLabel" << 0x0E141Bu << 24 << true;
        QTest::newRow("black xx-large") << "blackLabel xxLargeLabel" << 0x0E141Bu << 40 << true;
        QTest::newRow("orange") << "orangeLabel" << 0xF5A03Au << 14 << false;
        QTest::newRow("blue") << "blueLabel" << 0x4FB6FFu << 14 << false;
        QTest::newRow("green medium") << "greenLabel mediumLabel" << 0x4CCB6Au << 16 << true;
        QTest::newRow("purple tiny") << "purpleLabel tinyLabel" << 0xA58CFFu << 12 << false;
        // A word is matched whole: a name that only contains a word's letters is another name.
        QTest::newRow("no partial word") << "whiteLabels" << PLAIN << 14 << false;
    }
    void wordsCombine()
    {
        QFETCH(QString, styleName);
        QFETCH(quint32, color);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        const Look look = lookOf(styleName);
        QCOMPARE(QString::number(look.color, 16), QString::number(color, 16));
        QCOMPARE(look.pixelSize, pixelSize);
        QCOMPARE(look.bold, bold);
    }
};

QTEST_MAIN(tst_StyleNames)
#include "tst_StyleNames.moc"
