#include "skins/StyleSheet.h"

#include <QtTest>

// Qt drops the rest of a style sheet silently at the first rule that does not close, so a lost
// brace (a merge of two appended blocks, say) greys out every look below it without an error.
class tst_StyleSheet : public QObject {
    Q_OBJECT
private slots:
    void everyRuleCloses()
    {
        const QString sheet = StyleSheet::text(0x336699);
        QVERIFY(!sheet.isEmpty());
        int depth = 0;
        int line = 1;
        bool comment = false;
        for (qsizetype i = 0; i < sheet.size(); ++i) {
            const QChar c = sheet.at(i);
            if (c == QLatin1Char('\n'))
                ++line;
            if (comment) {
                if (c == QLatin1Char('*') && sheet.mid(i, 2) == QLatin1String("*/"))
                    comment = false;
                continue;
            }
            if (sheet.mid(i, 2) == QLatin1String("/*")) {
                comment = true;
                continue;
            }
            if (c == QLatin1Char('{'))
                ++depth;
            else if (c == QLatin1Char('}'))
                --depth;
            QVERIFY2(depth == 0 || depth == 1, qPrintable(QStringLiteral("line %1").arg(line)));
        }
        QVERIFY(!comment);
        QCOMPARE(depth, 0);
        QVERIFY(!sheet.contains(QLatin1String("<<<<<<<")) && !sheet.contains(QLatin1String(">>>>>>>")));
    }
};

QTEST_MAIN(tst_StyleSheet)
#include "tst_StyleSheet.moc"
