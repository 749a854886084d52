/*
 * Runs the current and the older dehumidification view models against the demo configuration and
 * checks what they show and what they write. A typical test stores some texts in one humidity
 * profile, loads a view model, compares the shown state, plays a list of actions and compares the
 * profile's changes. Loading must leave the profile as it was, even when the stored code is not in
 * the list and another one is shown in its place. The two view models differ in their lists, in
 * hiding overcool, in the profile used for vacation and in the order of their writes.
 */
#include "TestSupport.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "viewModels/DehumidificationLegacyViewModel.h"
#include "viewModels/DehumidificationViewModel.h"

#include <QSignalSpy>
#include <QtTest>

// The dehumidification screens' rules over the demo configuration (home: 3, off; away: 13, off;
// vacation: 15, off).
namespace {

using SD = MySolvaneSystemData;

// Joins code and label, so that one string such as "3:50%" checks both.
QStringList labels(const HumidityCodeList::Items &items)
{
    QStringList out;
    for (const auto &item : items)
        out << QString::number(item.code) + QLatin1Char(':') + item.label;
    return out;
}

// Plays actions written as two words: "overcool on" calls chooseOvercool with "on", and "code 12"
// calls selectCode with 12. A first word other than "overcool" is taken as a code. As a template
// it serves both view models, which share these two method names.
template <typename Model> void act(Model &model, const QStringList &actions)
{
    for (const QString &action : actions) {
        const QStringList parts = action.split(QLatin1Char(' '));
        if (parts.first() == QLatin1String("overcool"))
            model.chooseOvercool(parts.at(1));
        else
            model.selectCode(parts.at(1).toInt());
    }
}

// The names of the record's bindable properties in the order they changed.
QStringList changes(const QSignalSpy &spy)
{
    QStringList out;
    for (const auto &args : spy)
        out << args.at(0).toString();
    return out;
}

} // namespace

class tst_DehumidificationViewModels : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void init()
    {
        // The order matters: the old model goes first, then the fake clock is put in place, and
        // only then is the demo data loaded under it. cleanup resets the model before it drops the
        // clock.
        TestSupport::resetModel();
        m_clock = std::make_unique<FakeClock>(FakeClock::statusMoment());
        Model::initDemoData();
    }
    void cleanup()
    {
        TestSupport::resetModel();
        m_clock.reset();
    }

    void lists()
    {
        const QStringList home{"1:46%", "2:48%", "3:50%", "4:52%", "5:54%", "6:56%", "7:58%"};
        QCOMPARE(labels(HumidityCodeList::dehumidifyHome()), home);
        QCOMPARE(labels(HumidityCodeList::dehumidifyLegacyHome()), home);
        // The away lists are where the generations differ: the older one lacks code 3 (50%) and
        // calls code 15 "NONE". Codes are identifiers and not percentages.
        QCOMPARE(labels(HumidityCodeList::dehumidifyAwayVacation()),
                 QStringList({"3:50%", "12:55%", "13:60%", "14:65%", "15:No target"}));
        QCOMPARE(labels(HumidityCodeList::dehumidifyLegacyAway()),
                 QStringList({"12:55%", "13:60%", "14:65%", "15:NONE"}));
    }

    void current_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("shown"); // code, overcool ("-" for none), "shown" or "hidden"
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("written");
        // With code 15 overcool is hidden but its stored "on" is kept, and it is written again
        // along with the new target.
        QTest::newRow("away none hides overcool; up to 50% shows it")
            << "away" << QStringList{"rclg=15", "rclgovercool=on"} << "15 on hidden" << QStringList{"code 3"}
            << "3 on shown" << QStringList{"rclgovercool=on", "rclg=3"};
        // Stepping from 15 to 3 and back ends on the stored target, and both elements still count
        // as written.
        QTest::newRow("and down again to none hides it")
            << "away" << QStringList{"rclg=15"} << "15 off hidden" << QStringList{"code 3", "code 15"}
            << "15 off hidden" << QStringList{"rclgovercool=off", "rclg=15"};
        // Code 1 belongs to the home list, so away shows 3 instead. Choosing overcool writes the
        // shown code too, which replaces the stored 1.
        QTest::newRow("away with a home code shows 50%; overcool writes 3")
            << "away" << QStringList{"rclg=1"} << "3 off shown" << QStringList{"overcool on"} << "3 on shown"
            << QStringList{"rclgovercool=on", "rclg=3"};
        QTest::newRow("away with a home code, one step up writes 12")
            << "away" << QStringList{"rclg=1"} << "3 off shown" << QStringList{"code 12"} << "12 off shown"
            << QStringList{"rclgovercool=off", "rclg=12"};
        // The stored 15 is not in the home list and shows as 1. Choosing "off" again, though it is
        // already off, still writes both values.
        QTest::newRow("home with 15 shows 46%, overcool shown; a change writes 1")
            << "home" << QStringList{"rclg=15"} << "1 off shown" << QStringList{"overcool off"}
            << "1 off shown" << QStringList{"rclgovercool=off", "rclg=1"};
        QTest::newRow("vacation writes its own profile")
            << "vacation" << QStringList{} << "15 off hidden" << QStringList{"code 14"} << "14 off shown"
            << QStringList{"rclgovercool=off", "rclg=14"};
        // A name without "=" stands for an element with no stored value. Overcool then shows as
        // "-", and a step does not add it.
        QTest::newRow("no overcool stored: a step writes the target alone")
            << "home" << QStringList{"rclgovercool"} << "3 - shown" << QStringList{"code 4"} << "4 - shown"
            << QStringList{"rclg=4"};
        // A value other than "on" or "off" is shown as if there were none, until a choice replaces
        // it.
        QTest::newRow("overcool neither on nor off, then chosen")
            << "away" << QStringList{"rclgovercool=yes"} << "13 - shown" << QStringList{"overcool on"}
            << "13 on shown" << QStringList{"rclgovercool=on", "rclg=13"};
        // Code 12 exists for away and vacation but not for home, so the selection changes nothing
        // and writes nothing.
        QTest::newRow("a code of another list is ignored")
            << "home" << QStringList{} << "3 off shown" << QStringList{"code 12"} << "3 off shown"
            << QStringList{};
    }
    void current()
    {
        QFETCH(QString, activity);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, written);
        const QString profile = HumidityWrites::profileOf(activity);
        // The stored texts go in before the HumidityWrites object and the view model are made, so
        // that only the view model's own writes count as differences.
        DocumentEdit::setSystemTexts(QStringLiteral("config/") + profile, stored);
        const HumidityWrites writes(profile);
        DehumidificationViewModel model(activity);
        auto shown = [&model] {
            return QString::number(model.code()) + QLatin1Char(' ') +
                   (model.overcool().isEmpty() ? QStringLiteral("-") : model.overcool()) +
                   (model.overcoolVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
        };
        model.load();
        QTEST(shown(), "shown");
        // Loading alone must write nothing, even in rows where the shown code differs from the
        // stored one.
        QCOMPARE(writes.differences(), QString());
        act(model, actions);
        QTEST(shown(), "after");
        QCOMPARE(writes.differences(written), QString());
    }

    void captions_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("overcool");
        QTest::addColumn<QString>("help");
        QTest::newRow("home F") << "home"
                                << "F"
                                << "Cool a few °F extra to remove humidity"
                                << "ACCESSSETUP-ASU-6-0";
        QTest::newRow("home C") << "home"
                                << "C"
                                << "Cool a few °C extra to remove humidity"
                                << "ACCESSSETUP-ASU-6-0";
        // Only a capital "F" selects Fahrenheit; a lower-case one gives the °C caption.
        QTest::newRow("home f is not Fahrenheit") << "home"
                                                  << "f"
                                                  << "Cool a few °C extra to remove humidity"
                                                  << "ACCESSSETUP-ASU-6-0";
        // Outside home the caption names no unit, so the stored units make no difference.
        QTest::newRow("away") << "away"
                              << "F"
                              << "Cool extra to remove humidity"
                              << "ACCESSSETUP-ASU-6-1";
        QTest::newRow("vacation") << "vacation"
                                  << "C"
                                  << "Cool extra to remove humidity"
                                  << "ACCESSSETUP-ASU-6-2";
    }
    void captions()
    {
        QFETCH(QString, activity);
        QFETCH(QString, units);
        DocumentEdit::setSystemText(QStringLiteral("config/cfgem"), units);
        // No load is needed here: the captions and the help page come from the activity and the
        // stored units.
        const DehumidificationViewModel model(activity);
        QTEST(model.overcoolCaption(), "overcool");
        QTEST(model.helpId(), "help");
        QVERIFY(!model.title().isEmpty());
        QVERIFY(!model.setPointCaption().isEmpty());
    }

    // The two generations write in opposite orders; listeners of the record see it.
    void writeOrder()
    {
        // Home shows the stored 15 as 1, so choosing overcool changes the target as well and both
        // properties report a change. The spy is made after this line, so the setup itself is not
        // recorded.
        DocumentEdit::setSystemText(QStringLiteral("config/humidityHome/rclg"), QStringLiteral("15"));
        QSignalSpy spy(Model::systemData().get(), &MySolvaneEventDispatcher::propertyChange);
        DehumidificationViewModel current(SD::ACTIVITY_HOME);
        current.load();
        current.chooseOvercool(SD::ON);
        // Overcool is written first and the target second; the older view model does it the other
        // way round.
        QCOMPARE(changes(spy), QStringList({"dehumidifyOvercoolHome", "dehumidifyHomeSetPoint"}));
    }

    void legacy_data()
    {
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("shown"); // code, overcool ("-" for none)
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("written");
        // The older away list starts at 55%, so a stored 3 shows as 12, and choosing overcool
        // writes that 12 back.
        QTest::newRow("away 3 shows 55%; overcool writes 12")
            << "away" << QStringList{"rclg=3"} << "12 off" << QStringList{"overcool on"}
            << QStringList{"rclg=12", "rclgovercool=on"};
        // Unlike the current view model, this one keeps overcool in use with code 15.
        QTest::newRow("away none keeps the overcool choice")
            << "away" << QStringList{"rclg=15", "rclgovercool=on"} << "15 on" << QStringList{"overcool off"}
            << QStringList{"rclg=15", "rclgovercool=off"};
        // Two steps are played, 14 to 15 and on to 12; the comparison sees only the final state.
        QTest::newRow("away steps wrap through none")
            << "away" << QStringList{"rclg=14"} << "14 off" << QStringList{"code 15", "code 12"}
            << QStringList{"rclg=12", "rclgovercool=off"};
        QTest::newRow("home code 15 shows 46%")
            << "home" << QStringList{"rclg=15"} << "1 off" << QStringList{"code 2"}
            << QStringList{"rclg=2", "rclgovercool=off"};
        QTest::newRow("home without overcool: a step writes the target alone")
            << "home" << QStringList{"rclgovercool"} << "3 -" << QStringList{"code 7"}
            << QStringList{"rclg=7"};
        // The demo's vacation code is 15, yet 13 is shown, because this view model reads and
        // writes the away profile.
        QTest::newRow("vacation is never the older screens' own: away is edited")
            << "vacation" << QStringList{} << "13 off" << QStringList{"code 14"}
            << QStringList{"rclg=14", "rclgovercool=off"};
    }
    void legacy()
    {
        QFETCH(QString, activity);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, written);
        // Each activity but home is compared against the away profile, which is how the vacation
        // row shows that away was edited.
        const QString profile =
            activity == SD::ACTIVITY_HOME ? QStringLiteral("humidityHome") : QStringLiteral("humidityAway");
        DocumentEdit::setSystemTexts(QStringLiteral("config/") + profile, stored);
        const HumidityWrites writes(profile);
        DehumidificationLegacyViewModel model(activity);
        auto shown = [&model] {
            return QString::number(model.code()) + QLatin1Char(' ') +
                   (model.overcool().isEmpty() ? QStringLiteral("-") : model.overcool());
        };
        model.load();
        QTEST(shown(), "shown");
        QCOMPARE(writes.differences(), QString());
        act(model, actions);
        QCOMPARE(writes.differences(written), QString());
    }

    void legacyWriteOrder()
    {
        // Code 3 is not in the older away list and shows as 12, so the target changes along with
        // overcool and two signals arrive, the target's first.
        DocumentEdit::setSystemText(QStringLiteral("config/humidityAway/rclg"), QStringLiteral("3"));
        QSignalSpy spy(Model::systemData().get(), &MySolvaneEventDispatcher::propertyChange);
        DehumidificationLegacyViewModel legacy(SD::ACTIVITY_AWAY);
        legacy.load();
        legacy.chooseOvercool(SD::ON);
        QCOMPARE(changes(spy), QStringList({"dehumidifyAwaySetPoint", "dehumidifyOvercoolAway"}));
        QCOMPARE(legacy.helpId(), QStringLiteral("ACCESSSETUP-ASU-6-1"));
        QCOMPARE(DehumidificationLegacyViewModel(SD::ACTIVITY_HOME).helpId(),
                 QStringLiteral("ACCESSSETUP-ASU-6-0"));
    }
};

QTEST_GUILESS_MAIN(tst_DehumidificationViewModels)
#include "tst_DehumidificationViewModels.moc"
