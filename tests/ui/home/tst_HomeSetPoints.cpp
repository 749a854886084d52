#include "HomeDriver.h"
#include "TestSupport.h"
#include "components/SetPointEditor.h"
#include "data/Model.h"
#include "skins/StyleSheet.h"
#include "views/home/HomeView.h"

#include <QtTest>

class tst_HomeSetPoints : public QObject {
    Q_OBJECT
    std::unique_ptr<HomeDriver> m_driver;
    HomeView *home() const { return m_driver->home(); }

private slots:
    void initTestCase() { StyleSheet::applyToApplication(); }
    void init()
    {
        TestSupport::resetModel();
        Model::initDemoData();
        m_driver = std::make_unique<HomeDriver>();
        QVERIFY(home());
        m_driver->tapBackground();
        QCOMPARE(home()->currentState(), HomeView::STATE_ACTIVE);
    }
    void cleanup()
    {
        m_driver.reset();
        TestSupport::resetModel();
    }

    void smoke() { Screenshots::save(m_driver->window(), QStringLiteral("HomeView_cool")); }
};

QTEST_MAIN(tst_HomeSetPoints)
#include "tst_HomeSetPoints.moc"
