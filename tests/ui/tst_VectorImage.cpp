/*
 * Checks where a vector drawing lands in its box, first as a computed rectangle and then as
 * painted pixels. Test art is a plain red block whose view box gives its natural size; a widget
 * holding it is grabbed into an image, which is sampled just inside and just outside the expected
 * edges. The table-driven test covers scaling and alignment, and the other tests cover a bad scale
 * mode, change signals, emptying the element and the art held in resources. A failed check inside
 * the sampling helper returns from that helper only, so the calling test carries on.
 */
#include "components/VectorImage.h"
#include "skins/ArtLibrary.h"

#include "TestSupport.h"

#include <QSignalSpy>
#include <QSvgRenderer>
#include <QtTest>

namespace {

// A solid red block filling its own natural size.
std::shared_ptr<QSvgRenderer> block(int w, int h)
{
    // arg() replaces every occurrence of the lowest-numbered marker, so one call with w fills all
    // three %1 and the next fills all three %2.
    const QByteArray svg =
        QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2' "
                       "viewBox='0 0 %1 %2'><rect width='%1' height='%2' fill='#ff0000'/></svg>")
            .arg(w)
            .arg(h)
            .toUtf8();
    return std::make_shared<QSvgRenderer>(svg);
}

// A point outside the image counts as not red, so probes that fall beyond the box pass as clear.
// The colour limits are loose enough to accept a slightly blended red.
bool isRed(const QImage &image, QPointF p)
{
    const QPoint at = p.toPoint();
    if (!image.rect().contains(at))
        return false;
    const QColor c = image.pixelColor(at);
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// The image shows red exactly over rect (within the box): checked just inside and just outside each corner.
void checkDrawn(const QImage &image, const QRectF &rect)
{
    // Zoomed art can overflow the box: an expected (0, -25, 100, 100) on a 100 by 50 image is
    // clipped to (0, 0, 100, 50) before the inside points are taken.
    const QRectF visible = rect.intersected(QRectF(image.rect()));
    QVERIFY(isRed(image, visible.topLeft() + QPointF(1, 1)));
    // The bottom right of a QRectF lies one past the last pixel, and toPoint() rounds. For a
    // corner at (100, 50) this probes (98.5, 48.5), which becomes pixel (99, 49), the last one.
    QVERIFY(isRed(image, visible.bottomRight() - QPointF(1.5, 1.5)));
    QVERIFY(isRed(image, visible.center()));
    // The offsets skip edge pixels that are only partly covered. With art from y 12.5 to 37.5,
    // rows 12 and 37 are half covered, while the probes above and below read rows 11 and 39. The
    // side midpoints matter when the corners fall outside the image, as they do for art as tall as
    // the box.
    const QPointF outside[] = {rect.topLeft() - QPointF(1.5, 1.5),
                               rect.bottomRight() + QPointF(1, 1),
                               QPointF(rect.left() - 1.5, rect.center().y()),
                               QPointF(rect.right() + 1, rect.center().y()),
                               QPointF(rect.center().x(), rect.top() - 1.5),
                               QPointF(rect.center().x(), rect.bottom() + 1)};
    for (const QPointF &p : outside)
        QVERIFY2(!isRed(image, p), qPrintable(QStringLiteral("red at %1,%2").arg(p.x()).arg(p.y())));
}

// grab() paints the widget and its children without the window having been shown.
QImage render(QWidget &host)
{
    return host.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_VectorImage : public QObject {
    Q_OBJECT
private slots:
    void layout_data()
    {
        QTest::addColumn<QSizeF>("natural");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("hAlign");
        QTest::addColumn<QString>("vAlign");
        QTest::addColumn<QRectF>("expected");
        const QSizeF square(20, 20), wide(40, 10), box(100, 50);
        // Letterbox takes the smaller ratio: min(100/20, 50/20) = 2.5 gives 50 by 50, and the
        // spare width of 50 is split into 25 on each side.
        QTest::newRow("letterbox square") << square << box << "letterbox"
                                          << "center"
                                          << "middle" << QRectF(25, 0, 50, 50);
        // Zoom takes the larger ratio: 5 gives 100 by 100, so centring puts the top at (50 - 100)
        // / 2 = -25.
        QTest::newRow("zoom square") << square << box << "zoom"
                                     << "center"
                                     << "middle" << QRectF(0, -25, 100, 100);
        QTest::newRow("stretch square") << square << box << "stretch"
                                        << "center"
                                        << "middle" << QRectF(0, 0, 100, 50);
        QTest::newRow("none square") << square << box << "none"
                                     << "center"
                                     << "middle" << QRectF(40, 15, 20, 20);
        QTest::newRow("zoom wide") << wide << box << "zoom"
                                   << "center"
                                   << "middle" << QRectF(-50, 0, 200, 50);
        QTest::newRow("letterbox wide") << wide << box << "letterbox"
                                        << "center"
                                        << "middle" << QRectF(0, 12.5, 100, 25);
        QTest::newRow("letterbox wide left bottom") << wide << box << "letterbox"
                                                    << "left"
                                                    << "bottom" << QRectF(0, 25, 100, 25);
        QTest::newRow("none right top") << square << box << "none"
                                        << "right"
                                        << "top" << QRectF(80, 0, 20, 20);
        // The two words are swapped between the axes, so neither is a known alignment there; both
        // axes are expected to fall back to centring.
        QTest::newRow("unknown alignments centre") << square << QSizeF(60, 60) << "none"
                                                   << "middle"
                                                   << "center" << QRectF(20, 20, 20, 20);
        // Equal proportions leave no spare space, so the alignment must make no difference.
        QTest::newRow("same proportions") << wide << QSizeF(80, 20) << "letterbox"
                                          << "left"
                                          << "top" << QRectF(0, 0, 80, 20);
        QTest::newRow("same proportions zoom") << wide << QSizeF(80, 20) << "zoom"
                                               << "right"
                                               << "bottom" << QRectF(0, 0, 80, 20);
        QTest::newRow("tall box letterbox") << square << QSizeF(40, 120) << "letterbox"
                                            << "center"
                                            << "top" << QRectF(0, 0, 40, 40);
        QTest::newRow("tall box zoom") << square << QSizeF(40, 120) << "zoom"
                                       << "left"
                                       << "middle" << QRectF(0, 0, 120, 120);
    }

    void layout()
    {
        QFETCH(QSizeF, natural);
        QFETCH(QSizeF, box);
        QFETCH(QString, mode);
        QFETCH(QString, hAlign);
        QFETCH(QString, vAlign);
        QFETCH(QRectF, expected);
        QCOMPARE(VectorImage::layout(natural, box, mode, hAlign, vAlign), expected);

        // The same case drawn: red exactly where the art should be.
        QWidget host;
        // A black background ensures that any red in the grabbed image comes from the art.
        host.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::black);
        host.setPalette(palette);
        host.resize(box.toSize());
        VectorImage image(&host);
        image.setDrawing(block(int(natural.width()), int(natural.height())));
        image.setScaleMode(mode);
        image.setHorizontalAlign(hAlign);
        image.setVerticalAlign(vAlign);
        image.setGeometry(host.rect());
        checkDrawn(render(host), expected);
        QCOMPARE(image.shownRect().value(), expected);
    }

    void invalidModeThrowsAndKeepsWhatWasShown()
    {
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 VectorImage::layout(QSizeF(1, 1), QSizeF(1, 1), "fit", "center", "middle"));
        // The macro above checks only the exception type, so the call is repeated to read its
        // message.
        try {
            VectorImage::layout(QSizeF(1, 1), QSizeF(1, 1), "fit", "center", "middle");
        } catch (const std::logic_error &e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Invalid scale mode specified"));
        }

        QWidget host;
        host.resize(100, 50);
        VectorImage image(&host);
        image.setGeometry(host.rect());
        image.setDrawing(block(20, 20));
        image.setScaleMode("none");
        // Drawing once with a valid mode gives the element a good placement to keep when the next
        // mode is invalid.
        render(host);
        image.setScaleMode("fit");
        const QImage shown = render(host);
        QCOMPARE(image.lastError(), QStringLiteral("Invalid scale mode specified"));
        checkDrawn(shown, QRectF(40, 15, 20, 20));
        // A valid mode again draws as that mode says.
        image.setScaleMode("stretch");
        checkDrawn(render(host), QRectF(0, 0, 100, 50));
        QVERIFY(image.lastError().isEmpty());
    }

    void sourceChangesAndNaturalSize()
    {
        VectorImage image;
        QSignalSpy changed(&image, &VectorImage::sourceChanged);
        QVERIFY(!image.naturalSize());
        image.setSource(QStringLiteral("busy_spinner"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(image.naturalSize().value(), QSizeF(48, 48));
        image.setSource(QStringLiteral("busy_spinner"));
        QCOMPARE(changed.count(), 1);

        // Art that does not exist shows nothing and keeps the natural size read before.
        image.setSource(QStringLiteral("no_such_art"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(image.naturalSize().value(), QSizeF(48, 48));

        // The pointer is kept so that the second setDrawing() passes the same object and emits no
        // signal; another block(40, 10) would be a different renderer.
        const auto drawing = block(40, 10);
        image.setDrawing(drawing);
        QCOMPARE(changed.count(), 3);
        QVERIFY(image.source().isEmpty());
        QCOMPARE(image.naturalSize().value(), QSizeF(40, 10));
        image.setDrawing(drawing);
        QCOMPARE(changed.count(), 3);
    }

    void noneEmptiesTheElement()
    {
        QWidget host;
        host.resize(60, 60);
        VectorImage image(&host);
        image.setGeometry(host.rect());
        image.setDrawing(block(10, 10));
        // No scale mode is set here, so this also shows that the default scales the art: 10 by 10
        // grows to fill 60 by 60.
        checkDrawn(render(host), QRectF(0, 0, 60, 60));
        image.setDrawing(nullptr);
        const QImage empty = render(host);
        QVERIFY(!isRed(empty, QPointF(30, 30)));
        QVERIFY(!image.shownRect());
    }

    void everyArtFileIsValid()
    {
        const QStringList files = QDir(QStringLiteral(":/art")).entryList({QStringLiteral("*.svg")});
        // Without a known file in the list, an empty folder would let the loop below pass having
        // checked nothing.
        QVERIFY(files.contains(QStringLiteral("busy_spinner.svg")));
        for (const QString &file : files) {
            // Drops the four characters of ".svg", as the library takes the bare name.
            const QString name = file.chopped(4);
            const auto drawing = ArtLibrary::drawing(name);
            QVERIFY2(drawing && drawing->isValid(), qPrintable(name));
            QVERIFY2(!drawing->viewBoxF().isEmpty(), qPrintable(name));
        }
        // A name that leads out of the art folder must give no drawing.
        QVERIFY(!ArtLibrary::drawing(QStringLiteral("../style/mysolvane")));
    }
};

QTEST_MAIN(tst_VectorImage)
#include "tst_VectorImage.moc"
