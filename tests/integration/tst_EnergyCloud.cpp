/*
 * Opens the fuel, gas unit, price and usage screens over a home view, clicks through them and
 * compares the configuration XML that reaches the fake cloud with the expected units and prices. A
 * test first calls load(), which shapes the fake's system document, loads it into the model and
 * builds the window; only then can push() show a screen. saveAndWait() presses Done and hands back
 * the posted XML for elementText() to pick apart. Visits that end with the back button must post
 * nothing, and after a failed save the status decides whether the edit stays pending.
 */
#include "FakeCloud.h"
#include "FakeCloudScenario.h"
#include "ScreenFrame.h"
#include "TestSupport.h"

#include "Seams.h"
#include "ViewNavigator.h"
#include "components/AlertPopupContainer.h"
#include "components/ArtButton.h"
#include "components/CurrencyStepperEditor.h"
#include "components/RadioButton.h"
#include "components/RadioButtonGroup.h"
#include "data/Model.h"
#include "data/MySolvaneSystemData.h"
#include "managers/MySolvanePopupManager.h"
#include "skins/Skin.h"
#include "skins/StyleSheet.h"
#include "standin/HomeView.h"
#include "text/Texts.h"
#include "views/energy/EnergyChoice.h"
#include "views/energy/EnergyFuelTypeView.h"
#include "views/energy/EnergyGasUnitTypeView.h"
#include "views/energy/EnergyPriceView.h"
#include "views/energy/EnergyUsageTable.h"
#include "views/energy/EnergyView.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

namespace {
const QString POST = QStringLiteral("POST");
const QString SYSTEM = QStringLiteral("1001");
const QString ZEL_10_21 = QStringLiteral("QTMX570284-10.21.0");

QString systemPath()
{
    return FakeCloudScenario::systemPath(SYSTEM);
}

QString configPath()
{
    return FakeCloudScenario::configPath(SYSTEM);
}

// The text of a configuration element in a document; ABSENT when it is not there.
QString elementText(const QString &xml, const QString &name)
{
    // Matches an element with plain text or a self-closing one. For <grate/> the first alternative
    // takes no part, so captured(1) is an empty string; an element that is there but empty thus
    // differs from one that is ABSENT.
    const QRegularExpression element(QStringLiteral("<%1>([^<]*)</%1>|<%1/>").arg(name));
    const QRegularExpressionMatch match = element.match(xml);
    return match.hasMatch() ? match.captured(1) : Fixtures::ABSENT;
}

// Finds the button by its object name; an unknown name gives null.
RadioButton *button(EnergyChoice *choice, const QString &name)
{
    return choice->radioButtonGroup()->findChild<RadioButton *>(name);
}
} // namespace

// The energy screens against the fake cloud: what their Save posts, what Cancel leaves unsent,
// a failed save, and the table over the loaded energy document.
class tst_EnergyCloud : public QObject {
    Q_OBJECT
    std::unique_ptr<SignedInCloud> m_signedIn;
    // Points into m_signedIn, so it must not be used once that is reset.
    FakeCloud *m_cloud = nullptr;
    std::unique_ptr<ScreenFrame> m_frame;

    // The fake's system document with some configuration or profile elements given new texts (an
    // ABSENT text takes the element out), then signed in and loaded.
    void load(const QMap<QString, QString> &elements = {})
    {
        QString xml = m_cloud->document(systemPath());
        for (auto it = elements.cbegin(); it != elements.cend(); ++it) {
            const QRegularExpression element(QStringLiteral("<%1>[^<]*</%1>").arg(it.key()));
            // The element must occur exactly once with opening and closing tags. With no match the
            // replacement would quietly change nothing, and with several it would change them all.
            QCOMPARE(xml.count(element), 1);
            // The pair gasunit and "therm" writes <gasunit>therm</gasunit>; an ABSENT value
            // replaces the whole element, tags included, with nothing.
            xml.replace(element, it.value() == Fixtures::ABSENT
                                     ? QString()
                                     : QStringLiteral("<%1>%2</%1>").arg(it.key(), it.value()));
        }
        // The document changes but keeps its etag. It has to be in place before initData() below,
        // which fetches it.
        m_cloud->setDocument(systemPath(), xml, m_cloud->etag(systemPath()));
        QCOMPARE(ModelEvents::waitFor(Model::initData()).type, MySolvaneEvent::COMPLETE);
        m_frame = std::make_unique<ScreenFrame>();
        m_frame->navigator()->setFirstView(ViewNavigator::factory<standin::HomeView>());
        // Clearing after the load keeps its requests out of the counts that the tests check.
        m_cloud->clearRequests();
    }

    template <typename T> T *push()
    {
        m_frame->navigator()->pushView(ViewNavigator::factory<T>());
        return m_frame->top<T>();
    }

    // Saves and waits until the screen has closed; the posted configuration, or "" when none.
    QString saveAndWait(MySolvaneView *view)
    {
        // The home view coming to the top is the sign that the screen has closed. After a timeout
        // the returned text holds no XML, so elementText() gives ABSENT and the caller's
        // comparison fails.
        ScreenFrame::click(view->doneButton());
        if (!QTest::qWaitFor([this] { return m_frame->top<standin::HomeView>() != nullptr; }, 5000))
            return QStringLiteral("(still open)");
        // A screen may close without posting; asking first keeps that case apart from a posted
        // configuration.
        if (m_cloud->requestCount(POST, configPath()) == 0)
            return QString();
        return m_cloud->lastRequest(POST, configPath()).formValue(QStringLiteral("data"));
    }

    // One tap is one step, and the step differs by price: in the rows below electricity goes from
    // 0.05 to 0.06, gas from 1.05 to 1.15.
    static void tapStepper(CurrencyStepperEditor *editor, bool up)
    {
        ScreenFrame::click(up ? editor->setPointUpButton() : editor->setPointDownButton());
    }

private slots:
    void initTestCase() { qApp->setStyleSheet(StyleSheet::text(0x1B499B)); }
    void init()
    {
        m_signedIn = std::make_unique<SignedInCloud>();
        QVERIFY(m_signedIn->isStarted());
        m_cloud = &m_signedIn->cloud();
        // The usage table prints a weekday, which must not depend on the time zone of the machine
        // that runs the test.
        Seams::setDeviceTimeZone([] { return QTimeZone::utc(); });
    }
    void cleanup()
    {
        MySolvanePopupManager::closePopup();
        // The screens go while the cloud and its session still exist, as they may use both until
        // they are destroyed.
        m_frame.reset();
        m_signedIn.reset();
        m_cloud = nullptr;
    }

    void fuelSwitchToPropanePostsItsUnitAndPrice()
    {
        // Starting from gas in therms means that the propane pick has to change the unit and the
        // price as well as the fuel.
        load({{QStringLiteral("fueltype"), QStringLiteral("gas")},
              {QStringLiteral("gasunit"), QStringLiteral("therm")}});
        auto *view = push<EnergyFuelTypeView>();
        ScreenFrame::click(button(view->choice(), QStringLiteral("propaneButton")));
        const QString posted = saveAndWait(view);
        QCOMPARE(elementText(posted, QStringLiteral("fueltype")), QStringLiteral("propane"));
        QCOMPARE(elementText(posted, QStringLiteral("gasunit")), QStringLiteral("gallon"));
        QCOMPARE(elementText(posted, QStringLiteral("grate")), QStringLiteral("2.5"));
        // Fuel, unit and price travel together in one post, not one post for each element.
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 1);
        QVERIFY(!Model::systemHasChanges());
    }

    void untouchedFuelSaveGivesTheUnitItsDefaults()
    {
        // With the unit missing, a save without any pick still fills it in. The price goes with
        // it: the loaded 1.05 is replaced by 1.1, the default for therms.
        load({{QStringLiteral("gasunit"), Fixtures::ABSENT}});
        auto *view = push<EnergyFuelTypeView>();
        QCOMPARE(view->choice()->selectedValue(), QStringLiteral("gas"));
        const QString posted = saveAndWait(view);
        QCOMPARE(elementText(posted, QStringLiteral("fueltype")), QStringLiteral("gas"));
        QCOMPARE(elementText(posted, QStringLiteral("gasunit")), QStringLiteral("therm"));
        QCOMPARE(elementText(posted, QStringLiteral("grate")), QStringLiteral("1.1"));
    }

    void unitPickPostsTheDefaultPriceOnlyWhereUnitsHavePrices_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("postedPrice");
        // The firmware decides whether a unit brings its own price. Here gigajoules post 10.4; in
        // the next row the loaded 1.05 stays, although the unit changes just the same.
        QTest::newRow("VARN") << "QTMX570391-11.02"
                              << "10.4";
        QTest::newRow("ZEL 10.21.0") << ZEL_10_21 << "1.05";
    }
    void unitPickPostsTheDefaultPriceOnlyWhereUnitsHavePrices()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, postedPrice);
        load({{QStringLiteral("firmware"), firmware}});
        auto *view = push<EnergyGasUnitTypeView>();
        ScreenFrame::click(button(view->choice(), QStringLiteral("gigajoulesButton")));
        const QString posted = saveAndWait(view);
        QCOMPARE(elementText(posted, QStringLiteral("gasunit")), QStringLiteral("gjoule"));
        QCOMPARE(elementText(posted, QStringLiteral("grate")), postedPrice);
    }

    void cancelSendsNothingAndPutsUnitAndPriceBack()
    {
        load();
        auto *view = push<EnergyGasUnitTypeView>();
        // Two picks in a row show that the back button returns to the unit from before the first
        // pick, therm, and not merely to the previous one, gjoule.
        ScreenFrame::click(button(view->choice(), QStringLiteral("gigajoulesButton")));
        ScreenFrame::click(button(view->choice(), QStringLiteral("cubicMetersButton")));
        // A pick reaches the model at once, before any save, so leaving the screen has to undo it
        // actively.
        QCOMPARE(Model::systemData()->gasunit(), QStringLiteral("cubicmeter"));
        ScreenFrame::click(view->backButton());
        QVERIFY(m_frame->top<standin::HomeView>());
        QCOMPARE(Model::systemData()->gasunit(), QStringLiteral("therm"));
        QCOMPARE(DocumentEdit::systemText(QStringLiteral("config/grate")).value_or(QString()),
                 QStringLiteral("1.05"));
        // Runs the event loop for a moment so that a post sent by mistake would reach the fake; an
        // immediate count could be zero merely because nothing had been delivered yet.
        QTest::qWait(100);
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 0);
    }

    // A stepped price goes out as the amount shown; a price nobody stepped goes out as it was read.
    void pricesPostAsShownAndUntouchedOnesAsRead_data()
    {
        QTest::addColumn<QString>("erate");
        QTest::addColumn<bool>("stepGas");
        QTest::addColumn<QString>("postedErate");
        QTest::addColumn<QString>("postedGrate");
        QTest::newRow("0.05 up is 0.06") << "0.05" << false << "0.06"
                                         << "1.05";
        QTest::newRow("120 stays after only gas was stepped") << "120" << true << "120"
                                                              << "1.15";
        // The trailing zero is the point: turning the text into a number and back would post 0.12,
        // though nobody touched this price.
        QTest::newRow("a long text stays after only gas was stepped") << "0.120" << true << "0.120"
                                                                      << "1.15";
    }
    void pricesPostAsShownAndUntouchedOnesAsRead()
    {
        QFETCH(QString, erate);
        QFETCH(bool, stepGas);
        QFETCH(QString, postedErate);
        QFETCH(QString, postedGrate);
        load({{QStringLiteral("erate"), erate}});
        auto *view = push<EnergyPriceView>();
        // Only one of the two prices is stepped, so the other one shows whether an untouched text
        // survives the save.
        tapStepper(stepGas ? view->gasEditor() : view->electricityEditor(), true);
        const QString posted = saveAndWait(view);
        QCOMPARE(elementText(posted, QStringLiteral("erate")), postedErate);
        QCOMPARE(elementText(posted, QStringLiteral("grate")), postedGrate);
        // The new price must also have landed in the fake's stored document, not just in the
        // request.
        QVERIFY(
            m_cloud->document(systemPath()).contains(QStringLiteral("<erate>%1</erate>").arg(postedErate)));
    }

    void priceEntryDefaultsGoOutWithSaveAndNotWithCancel()
    {
        // With both elements gone, the price screen has to supply a fuel and a unit itself. The
        // first visit checks that leaving takes them out again, the second that saving sends them.
        load({{QStringLiteral("fueltype"), Fixtures::ABSENT}, {QStringLiteral("gasunit"), Fixtures::ABSENT}});
        auto *view = push<EnergyPriceView>();
        ScreenFrame::click(view->backButton());
        QVERIFY(m_frame->top<standin::HomeView>());
        QTest::qWait(100);
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 0);
        // nullopt means that the element is not there at all; one left behind empty would fail
        // here.
        QCOMPARE(DocumentEdit::systemText(QStringLiteral("config/fueltype")), std::nullopt);
        QCOMPARE(DocumentEdit::systemText(QStringLiteral("config/gasunit")), std::nullopt);

        // The same model is used again, so the defaults must be filled in anew after the first
        // visit removed them.
        view = push<EnergyPriceView>();
        const QString posted = saveAndWait(view);
        QCOMPARE(elementText(posted, QStringLiteral("fueltype")), QStringLiteral("gas"));
        QCOMPARE(elementText(posted, QStringLiteral("gasunit")), QStringLiteral("therm"));
        QCOMPARE(elementText(posted, QStringLiteral("erate")), QStringLiteral("0.12"));
    }

    // A failed save shows its code over the screen below; after a 500 the prices stay pending,
    // after a 412 the service's configuration is back.
    void failedPriceSave_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("server error") << 500;
        QTest::newRow("changed on the server") << 412;
    }
    void failedPriceSave()
    {
        QFETCH(int, status);
        load();
        // For 412 the etag is changed after load(), so the model's copy is out of date and the
        // fake turns the post down; other statuses are injected for a single post.
        if (status == 412)
            m_cloud->setEtag(systemPath(), QStringLiteral("\"changed-elsewhere\""));
        else
            m_cloud->failOnce(POST, configPath(), FakeCloudFault::status(status));
        auto *view = push<EnergyPriceView>();
        tapStepper(view->electricityEditor(), true);
        ScreenFrame::click(view->doneButton());
        QTRY_VERIFY_WITH_TIMEOUT(MySolvanePopupManager::isPopupOpen(), 5000);
        QTRY_VERIFY(m_frame->top<standin::HomeView>());
        auto *alert = qobject_cast<AlertPopupContainer *>(MySolvanePopupManager::popup());
        QVERIFY(alert && alert->isVisible());
        QCOMPARE(alert->titleLabel()->text(),
                 Texts::content(QStringLiteral("error2")) + QStringLiteral(" (Code: 9x%1)").arg(status));
        Screenshots::save(m_frame->window(), QStringLiteral("EnergyPriceView_saveFailed_%1").arg(status));
        // Holds back the checks below until the model has system data to read.
        QTRY_VERIFY(Model::systemData());
        QCOMPARE(Model::systemHasChanges(), status != 412);
        // One step up makes 0.13 out of the loaded 0.12. After a 500 the stepped price is kept for
        // a later attempt; after a 412 the loaded value is back.
        QCOMPARE(DocumentEdit::systemText(QStringLiteral("config/erate")).value_or(QString()),
                 status == 412 ? QStringLiteral("0.12") : QStringLiteral("0.13"));
    }

    // The table reads the energy document loaded with the system and never posts its defaults.
    void tableOverTheLoadedDocumentPostsNothing()
    {
        // Must come before load(), because the energy document is fetched along with the system.
        m_cloud->setDocument(systemPath() + QStringLiteral("/energy"),
                             Fixtures::text(QStringLiteral("energy_every_feature.xml")));
        load({{QStringLiteral("gasunit"), Fixtures::ABSENT}});
        auto *view = push<EnergyView>();
        // The missing unit is filled in just by opening the table. Unlike on the price screen, it
        // stays in the model after leaving, yet does not count as a pending change.
        QCOMPARE(Model::systemData()->gasunit(), QStringLiteral("therm"));
        const EnergyUsageTable::RowLabels gas = view->table()->row(QStringLiteral("gas"));
        // Checked before the value labels are used, since a row that is not in the table would
        // have no labels to read.
        QVERIFY(gas.caption);
        QCOMPARE(gas.value1->text(), QStringLiteral("12.00 therms"));
        QCOMPARE(gas.value2->text(), QStringLiteral("2.50 therms"));
        // The status document's time, a Saturday.
        QCOMPARE(view->table()->value2Label()->text(), QStringLiteral("Fri"));
        Screenshots::save(m_frame->window(), QStringLiteral("EnergyView_cloud_usage_day"));
        ScreenFrame::click(view->backButton());
        QTest::qWait(100);
        QCOMPARE(m_cloud->requestCount(POST, configPath()), 0);
        QVERIFY(!Model::systemHasChanges());
        QCOMPARE(Model::systemData()->gasunit(), QStringLiteral("therm"));
    }
};

QTEST_MAIN(tst_EnergyCloud)
#include "tst_EnergyCloud.moc"
