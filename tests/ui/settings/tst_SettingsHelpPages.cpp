#include "ModelReset.h"
#include "components/InfoContainer.h"
#include "text/Texts.h"

#include <QtTest>

// The help pages of the display, reminder, zone-name, service, installer and dealer-search
// screens, by the ids those screens carry: each has English text that the help pop-up shows as
// titled pages.
class tst_SettingsHelpPages : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::resetModel(); }

    void pages_data()
    {
        QTest::addColumn<QString>("id");
        for (const char *id :
             {"MENU-MUS-25-0", "THERMOSTATSETUP-THS-9-0", "MENU-MUS-27-0", "MENU-MUS-27-1", "MENU-MUS-14-0",
              "MENU-MUS-28-0", "MENU-MUS-29-0", "MENU-MUS-12-0", "ZONE_NAMES-ZNS-0-0", "ZONE_NAMES-ZNS-1-0",
              "ZONE_NAMES-ZNS-2-0", "ZONE_NAMES-ZNS-3-0", "MENU-MUS-15-0", "SERVICEINFO-SIS-11-0",
              "SERVICEINFO-SIS-13-0", "SERVICEINFO-SIS-14-0", "MENU-MUS-1-0", "DEALER_SEARCH1",
              "DEALER_SEARCH2"})
            QTest::newRow(id) << QString::fromLatin1(id);
    }
    void pages()
    {
        QFETCH(QString, id);
        const QList<InfoContainer::Page> pages = InfoContainer::parse(Texts::help(id));
        QVERIFY(!pages.isEmpty());
        for (const InfoContainer::Page &page : pages) {
            QVERIFY(page.title && !page.title->isEmpty());
            QVERIFY(!page.body.trimmed().isEmpty());
        }
    }
};

QTEST_MAIN(tst_SettingsHelpPages)
#include "tst_SettingsHelpPages.moc"
