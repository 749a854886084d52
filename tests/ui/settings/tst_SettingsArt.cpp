/*
 * Renders vector art into small dark windows, grabs them as images and measures how many pixels
 * stand out from the background. Both tests first look the piece up in the art library and compare
 * its default size with the box it is meant for, then draw it and judge the grabbed picture. This
 * way a missing piece, a wrong size and a blank drawing each fail at a check of their own.
 */
#include "ModelReset.h"
#include "Screenshots.h"
#include "Seams.h"
#include "components/VectorImage.h"
#include "data/Model.h"
#include "skins/ArtLibrary.h"
#include "viewModels/AboutInformation.h"
#include "viewModels/ServiceInformation.h"

#include <QGridLayout>
#include <QLabel>

#include <QSvgRenderer>
#include <QtTest>

namespace {
// How much of the image differs from its background colour, 0 to 1.
double inkCover(const QImage &image, const QColor &background)
{
    // A pixel counts when its red, green and blue differences add up to more than 60: against (27,
    // 35, 45), the colour (47, 55, 65) gives exactly 60 and does not count, while (47, 55, 66)
    // does. The image needs at least one pixel, as the count is divided by its area.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - background.red()) + qAbs(c.green() - background.green()) +
                    qAbs(c.blue() - background.blue()) >
                60)
                ++ink;
        }
    }
    return double(ink) / (image.width() * image.height());
}
} // namespace

// The art these screens draw: each piece exists, has the size of the box it is drawn into and
// shows up on the dark screen background.
class tst_SettingsArt : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::resetModel(); }
    void cleanup() { TestSupport::resetModel(); }

    void aboutLogos_data()
    {
        QTest::addColumn<QString>("brand");
        QTest::newRow("first") << Model::BRAND_HALVERN;
        QTest::newRow("second") << Model::BRAND_TOLMEK;
        QTest::newRow("third") << Model::BRAND_PEMRA;
    }
    void aboutLogos()
    {
        QFETCH(QString, brand);
        // logo() takes no argument, so the brand has to be set before the call.
        Seams::setBuildBrand(brand);
        const AboutInformation::Logo logo = AboutInformation::logo();
        QVERIFY2(ArtLibrary::contains(logo.art), qPrintable(logo.art));
        QCOMPARE(ArtLibrary::drawing(logo.art)->defaultSize(), QSize(logo.width, logo.height));

        QWidget host;
        host.setAutoFillBackground(true);
        const QColor background(0x1B, 0x23, 0x2D);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, background);
        host.setPalette(palette);
        // Leaves a margin of 10 pixels on every side. The logo starts at row 10, so the strip of
        // rows 0 to 8 checked below must stay bare.
        host.resize(logo.width + 20, logo.height + 20);
        auto *image = new VectorImage(logo.art, &host);
        image->setGeometry(10, 10, logo.width, logo.height);
        host.show();
        QVERIFY(image->lastError().isEmpty());
        const QImage shot = host.grab().toImage();
        const double cover = inkCover(shot.copy(10, 10, logo.width, logo.height), background);
        // A blank drawing falls under the lower bound, a box filled with one contrasting colour
        // goes over the upper one.
        QVERIFY2(cover > 0.15 && cover < 0.8, qPrintable(QString::number(cover)));
        // Nothing drawn outside the box.
        QCOMPARE(inkCover(shot.copy(0, 0, host.width(), 9), background), 0.0);
        Screenshots::save(&host, QStringLiteral("AboutLogo_") + brand);
    }

    // The model-and-serial buttons' icons: every kind in both states, in the menu icons' size.
    void equipmentIcons()
    {
        const ServiceInformation::Buttons b = ServiceInformation::modelSerialButtons();
        QWidget sheet;
        sheet.setObjectName(QStringLiteral("equipmentSheet"));
        sheet.setAutoFillBackground(true);
        const QColor background(0x11, 0x16, 0x1C);
        QPalette palette = sheet.palette();
        palette.setColor(QPalette::Window, background);
        sheet.setPalette(palette);
        auto *grid = new QGridLayout(&sheet);
        int column = 0;
        for (const ServiceInformation::Button *button :
             {&b.wallControl, &b.indoor, &b.outdoor, &b.zoneBoards, &b.sam, &b.nim}) {
            QString kind = button->art;
            // The art name may come with or without the suffix, depending on the button's state.
            // Taking it off first lets the loop below build both names from one base.
            kind.remove(QStringLiteral("_disabled"));
            for (int row = 0; row < 2; ++row) {
                const QString art = row == 0 ? kind : kind + QStringLiteral("_disabled");
                QVERIFY2(ArtLibrary::contains(art), qPrintable(art));
                QCOMPARE(ArtLibrary::drawing(art)->defaultSize(), QSize(48, 48));
                auto *image = new VectorImage(art, &sheet);
                image->setFixedSize(48, 48);
                grid->addWidget(image, row, column);
            }
            ++column;
        }
        sheet.show();
        // The layout has to have placed the icons before their geometry is read below.
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        const QImage shot = sheet.grab().toImage();
        for (int i = 0; i < grid->count(); ++i) {
            const QRect r = grid->itemAt(i)->widget()->geometry();
            // Cutting 8 pixels off each side leaves 32 by 32, or 1024 pixels, of which at least 52
            // must be ink. The sheet's own colour differs from the one compared with by 10 + 13 +
            // 17 = 40, under the threshold of 60, so bare sheet does not count.
            const double cover = inkCover(shot.copy(r.adjusted(8, 8, -8, -8)), QColor(0x1B, 0x23, 0x2D));
            QVERIFY2(cover > 0.05, qPrintable(QString::number(cover)));
        }
        Screenshots::save(&sheet, QStringLiteral("ModelSerialIcons"));
    }
};

QTEST_MAIN(tst_SettingsArt)
#include "tst_SettingsArt.moc"
