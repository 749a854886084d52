/*
 * Checks the static functions behind the heat-source choice: caption and help for an indoor unit's
 * source, the three choices in order, the value selected for a stored text, and the write itself.
 * Apart from the write, which goes to the system record installed in the model, the functions are
 * tested on plain arguments, so no demo configuration is loaded. The tests keep null and empty
 * strings apart, since null is the answer for "nothing known" or "nothing selected".
 */
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "text/Texts.h"
#include "viewModels/HeatSourceChoice.h"

#include <QtTest>

using Choice = HeatSourceChoice::Choice;

// The heat-source choice: captions and help by the indoor unit's source, and the value selected.
class tst_HeatSourceChoice : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void init()
    {
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
    }
    void cleanup()
    {
        m_clock.reset();
        TestSupport::resetModel();
    }

    // A null caption key marks a source without its own caption. It must be QString() and not "",
    // because the test branches on isNull().
    void indoorCaptionAndHelpBySource_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("captionKey");
        QTest::addColumn<QString>("help");
        QTest::newRow("gas") << "gas"
                             << "heatSource.idu.gas"
                             << "ACCESSSETUP-ASU-8-0";
        QTest::newRow("electric") << "electric"
                                  << "heatSource.idu.electric"
                                  << "ACCESSSETUP-ASU-9-0";
        QTest::newRow("hydronic") << "hydronic"
                                  << "heatSource.idu.hydronic"
                                  << "ACCESSSETUP-ASU-10-0";
        // Compared exactly: another case is another source.
        QTest::newRow("Gas") << "Gas" << QString() << QString();
        QTest::newRow("none") << "none" << QString() << QString();
        QTest::newRow("empty") << "" << QString() << QString();
    }
    // The caption is checked twice, directly and as the label of the second choice, because the
    // choice list replaces a null caption with the general indoor text.
    void indoorCaptionAndHelpBySource()
    {
        QFETCH(QString, source);
        QFETCH(QString, captionKey);
        QFETCH(QString, help);
        QCOMPARE(HeatSourceChoice::helpId(source), help);
        const QString caption = HeatSourceChoice::indoorCaption(source);
        if (captionKey.isNull()) {
            QVERIFY(caption.isNull());
            QCOMPARE(HeatSourceChoice::choices(source).at(1).label,
                     Texts::content(QStringLiteral("heatSource.idu")));
        } else {
            QCOMPARE(caption, Texts::content(captionKey));
            // Without this check and the next, a text missing on both sides could compare equal
            // and pass.
            QVERIFY(!caption.isEmpty());
            QVERIFY(!Texts::help(help).isEmpty());
            QCOMPARE(HeatSourceChoice::choices(source).at(1).label, caption);
        }
    }

    // Order matters beyond display: the caption test reads the indoor entry at index 1.
    void choicesInOrder()
    {
        const QList<Choice> choices = HeatSourceChoice::choices(QStringLiteral("gas"));
        QCOMPARE(choices.size(), 3);
        QCOMPARE(choices.at(0).value, QStringLiteral("system"));
        QCOMPARE(choices.at(1).value, QStringLiteral("idu only"));
        QCOMPARE(choices.at(2).value, QStringLiteral("odu only"));
        for (const Choice &c : choices)
            QVERIFY(!c.label.isEmpty());
        QVERIFY(!HeatSourceChoice::title().isEmpty());
        QVERIFY(!HeatSourceChoice::prompt().isEmpty());
    }

    // A null stored text stands for a missing child and "" for an empty one. Both lead to
    // "system", whereas a text outside the three values selects nothing.
    void selectedValue_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("selected");
        QTest::newRow("missing selects the whole system") << QString() << "system";
        QTest::newRow("empty reads as the whole system") << ""
                                                         << "system";
        QTest::newRow("system") << "system"
                                << "system";
        QTest::newRow("indoor") << "idu only"
                                << "idu only";
        QTest::newRow("outdoor") << "odu only"
                                 << "odu only";
        QTest::newRow("unknown selects nothing") << "both" << QString();
        QTest::newRow("other case selects nothing") << "System" << QString();
    }
    // The record is handed over directly and need not be installed in the model. A null record
    // yields null, not "system": the default applies to a record without the setting, not to the
    // absence of a record.
    void selectedValue()
    {
        QFETCH(QString, stored);
        QFETCH(QString, selected);
        const auto system = SystemDocument().config(QStringLiteral("heatsource"), stored).record();
        QCOMPARE(HeatSourceChoice::selectedValue(system.get()), selected);
        QVERIFY(HeatSourceChoice::selectedValue(nullptr).isNull());
    }

    // The choice is read back through the accessor and also looked up in the serialised
    // configuration, so changing only one of them would fail.
    void choiceIsWrittenAtOnce()
    {
        SystemDocument().install();
        QVERIFY(HeatSourceChoice::choose(QStringLiteral("odu only")));
        QCOMPARE(Model::systemData()->heatSource(), QStringLiteral("odu only"));
        QVERIFY(Model::systemData()->config().toString().contains(
            QLatin1String("<heatsource>odu only</heatsource>")));
        // With no system record there is nothing to write to, and choose() reports that by
        // returning false.
        Model::setSystemData(nullptr);
        QVERIFY(!HeatSourceChoice::choose(QStringLiteral("system")));
    }
};

QTEST_GUILESS_MAIN(tst_HeatSourceChoice)
#include "tst_HeatSourceChoice.moc"
