#include "Fixtures.h"
#include "ModelReset.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "viewModels/ReminderSettings.h"

#include <QtTest>

namespace {
using R = ReminderSettings::Reminder;

// The demo system (every accessory and reminder "on") with the humidifier taken out, and the
// UV reminder missing.
void load()
{
    QString text = Fixtures::demo(QStringLiteral("system.xml"));
    text.replace(QStringLiteral("<cfghumid>on</cfghumid>"), QStringLiteral("<cfghumid>off</cfghumid>"));
    text.replace(QStringLiteral("<uvrmd>on</uvrmd>"), QString());
    Model::setSystemData(std::make_shared<MySolvaneSystemData>(text));
}

QString stored()
{
    const MySolvaneSystemData &s = *Model::systemData();
    return QStringList{s.filterReminder(), s.humidifierReminder(), s.uvReminder(), s.ventilatorReminder()}
        .join(QLatin1Char(' '));
}
} // namespace

class tst_ReminderSettings : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        TestSupport::resetModel();
        load();
    }
    void cleanup() { TestSupport::resetModel(); }

    void shownValues()
    {
        QCOMPARE(ReminderSettings::shownValue(R::Filter), QStringLiteral("on"));
        // No humidifier: shown off whatever is stored.
        QVERIFY(!ReminderSettings::isConfigured(R::Humidifier));
        QCOMPARE(ReminderSettings::shownValue(R::Humidifier), QStringLiteral("off"));
        QCOMPARE(Model::systemData()->humidifierReminder(), QStringLiteral("on"));
        // A missing element selects nothing.
        QCOMPARE(ReminderSettings::shownValue(R::Uv), QString());
        QCOMPARE(ReminderSettings::shownValue(R::Ventilator), QStringLiteral("on"));
    }

    // A tap on any group writes all of them as shown; a group without a selection writes nothing.
    void writeAll()
    {
        std::array<QString, 4> selections;
        for (size_t i = 0; i < ReminderSettings::ALL.size(); ++i)
            selections[i] = ReminderSettings::shownValue(ReminderSettings::ALL[i]);
        selections[0] = QStringLiteral("off"); // the filter tap
        ReminderSettings::write(selections);
        QCOMPARE(stored(), QStringLiteral("off off  on"));
        QVERIFY(!Model::systemData()->config().toString().contains(QLatin1String("uvrmd")));
    }

    void withoutConfiguration()
    {
        Model::setSystemData(nullptr);
        QVERIFY(ReminderSettings::shownValue(R::Filter).isNull());
        QVERIFY(!ReminderSettings::isConfigured(R::Filter));
        ReminderSettings::write(
            {QStringLiteral("on"), QStringLiteral("on"), QStringLiteral("on"), QStringLiteral("on")});
    }
};

QTEST_GUILESS_MAIN(tst_ReminderSettings)
#include "tst_ReminderSettings.moc"
