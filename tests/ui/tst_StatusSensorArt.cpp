/*
 * Renders every picture in a fixed list of status and sensor art and checks that it is valid,
 * square and neither blank nor solid. The list comes from artNames, which asks the row and grid
 * rules for their names instead of repeating them, and it feeds both the data-driven check and the
 * sheet. The check draws into an off-screen image and measures the covered share of its pixels;
 * the sheet shows the same art in four sizes and is skipped when screenshots are off.
 */
#include "TestSupport.h"
#include "components/VectorImage.h"
#include "skins/ArtLibrary.h"
#include "viewModels/SensorsStatusGrid.h"
#include "viewModels/ZoneStatusRows.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

// Every picture the status and sensor rules name is art of our own that draws something at the
// sizes the rows use; the sheet of them is saved for a look.
namespace {

// A new kind or state must be added to the lists here to be tested; a changed art name is picked
// up without an edit.
QStringList artNames()
{
    QStringList names = {ZoneStatusRows::ART_ACTIVE_HEAT, ZoneStatusRows::ART_PENDING_HEAT,
                         ZoneStatusRows::ART_IDLE, ZoneStatusRows::ART_ACTIVE_COOL,
                         ZoneStatusRows::ART_PENDING_COOL};
    for (const char *kind : {"wallControl", "smart", "remote", "wireless"})
        names << SensorsStatusGrid::kindArt(QString::fromLatin1(kind));
    // One row serves all three states: the sensor type stays "wireless" while the occupancy status
    // changes before each call of occupancyArt.
    SensorsStatusGrid::Row occupied;
    occupied.sensorType = QStringLiteral("wireless");
    for (const char *state : {"occupied", "motion", "unoccupied"}) {
        occupied.occupancyStatus = QString::fromLatin1(state);
        names << occupied.occupancyArt();
    }
    names << SensorsStatusGrid::ART_FAVORITE;
    return names;
}

// Share of pixels that the art covers.
double coverage(const QImage &image)
{
    qsizetype drawn = 0;
    // The comparison adds 1 or 0 for each pixel. Pixels with an alpha of 64 or less, about a
    // quarter opaque, do not count, so faint antialiased edges do not pass for a drawing.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(image.pixel(x, y)) > 64;
    return double(drawn) / double(image.width() * image.height());
}

} // namespace

class tst_StatusSensorArt : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::resetModel(); }

    // One row per picture, named after its art, so a failure says which one is at fault.
    void everyPictureIsDrawn_data()
    {
        QTest::addColumn<QString>("art");
        for (const QString &name : artNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyPictureIsDrawn()
    {
        QFETCH(QString, art);
        // Checked first, so that a rule without a name is reported as such and not as missing art.
        QVERIFY2(!art.isEmpty(), "a rule gave no art name");
        QVERIFY(ArtLibrary::contains(art));
        const std::shared_ptr<QSvgRenderer> drawing = ArtLibrary::drawing(art);
        QVERIFY(drawing && drawing->isValid());
        // Square art, drawn at a row's size, neither empty nor a filled box.
        QCOMPARE(drawing->defaultSize().width(), drawing->defaultSize().height());
        QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, and coverage would count whatever was in them.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing->render(&painter);
        // The painter has to finish before the pixels are read.
        painter.end();
        const double covered = coverage(image);
        // Of the 576 pixels in a 24 by 24 image, at least 47 and at most 518 must be covered. The
        // measured share is the failure message.
        QVERIFY2(covered > 0.08 && covered < 0.9, qPrintable(QString::number(covered)));
    }

    void sheet()
    {
        // This test checks no art itself, so without screenshots there is nothing for it to do.
        if (!Screenshots::enabled())
            QSKIP("only saved for a look");
        QWidget sheet;
        sheet.setObjectName(QStringLiteral("sheet"));
        sheet.setAttribute(Qt::WA_StyledBackground);
        sheet.setStyleSheet(
            QStringLiteral("QWidget#sheet { background-color: #121A24; } QLabel { color: #8A98A8; }"));
        auto *grid = new QGridLayout(&sheet);
        const QStringList names = artNames();
        for (int i = 0; i < names.size(); ++i) {
            auto *label = new QLabel(names.at(i));
            grid->addWidget(label, i, 0);
            // Column 0 holds the name, and columns 1 to 4 the picture at 16, 24, 32 and 64 pixels.
            for (int c = 0; c < 4; ++c) {
                auto *image = new VectorImage(names.at(i));
                const int side = QList<int>{16, 24, 32, 64}.at(c);
                image->setFixedSize(side, side);
                grid->addWidget(image, i, c + 1, Qt::AlignCenter);
            }
        }
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        Screenshots::save(&sheet, QStringLiteral("StatusSensorArt"));
    }
};

QTEST_MAIN(tst_StatusSensorArt)
#include "tst_StatusSensorArt.moc"
