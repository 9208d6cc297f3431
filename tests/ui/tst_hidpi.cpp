// The windows on a screen of twice the density (QT_SCALE_FACTOR=2): places and
// sizes stay in window pixels, while lines, pips, text and pictures are drawn
// at the device's own pixels.
#include "platform/controls/BitBtn.h"
#include "platform/controls/PaintBox.h"
#include "platform/paint/Canvas.h"
#include "platform/paint/Fonts.h"
#include "platform/paint/Pictures.h"
#include "support/RuntimeDir.h"
#include "support/WindowTestMain.h"
#include "ui/Dice.h"
#include "ui/Main.h"

#include <QApplication>
#include <QFontInfo>
#include <QtTest>

namespace {

const QColor Blue(0, 0, 255);

// Whether the image, at two device pixels to a window pixel, is only a 1x
// image with its pixels doubled: every aligned 2 x 2 block in one colour.
bool PixelDoubled(const QImage& img) {
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            const QRgb c = img.pixel(x, y);
            if (img.pixel(x + 1, y) != c || img.pixel(x, y + 1) != c ||
                img.pixel(x + 1, y + 1) != c)
                return false;
        }
    return true;
}

// The smallest box holding every pixel of the colour.
QRect InkBox(const QImage& img, const QColor& c) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)) == c) box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT
private slots:
    void screenIsTwiceAsDense() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void sheetLinesAreOneWindowPixelOfDevicePixels() {
        const TFreshWindows windows(12345678, "pentT10");
        TfrmMain& M = *windows.Main();
        M.show();
        QVERIFY(QTest::qWaitForWindowExposed(&M));
        M.PaintBox1Paint();
        const QImage sheet = M.PaintBox1->Surface();
        QCOMPARE(sheet.devicePixelRatio(), 2.0);
        QCOMPARE(sheet.size(), QSize(226, 546));
        auto at = [&](int x, int y) { return QColor(sheet.pixel(x, y)); };
        // The outline (window pixel 0 and 112), the middle line (56) and the first row
        // line (38), each two device pixels wide with white on both sides.
        const struct {
            int Line;    // device pixel of the line's first half
            bool Across; // a row line
        } lines[] = {{0, false}, {112, false}, {224, false}, {0, true}, {76, true}};
        for (const auto& l : lines) {
            const int along = 20; // window pixel 10, inside the first cell row / column
            for (int d : {0, 1})
                QCOMPARE(l.Across ? at(along, l.Line + d) : at(l.Line + d, along), Blue);
            for (int d : {-1, 2}) {
                const int v = l.Line + d;
                if (v < 0 || v >= (l.Across ? sheet.height() : sheet.width())) continue;
                QCOMPARE(l.Across ? at(along, v) : at(v, along), QColor(Qt::white));
            }
        }
    }

    void sheetTextIsDrawnAtDevicePixels() {
        const TFreshWindows windows(12345678, "pentT10");
        TfrmMain& M = *windows.Main();
        M.show();
        QVERIFY(QTest::qWaitForWindowExposed(&M));
        M.PaintBox1Paint();
        TCanvas& canvas = M.PaintBox1->Canvas();
        canvas.Font = M.PaintBox1->font();
        canvas.FontColor = Qt::black;
        canvas.Brush.Color = Qt::white;
        canvas.TextOut(10, 5, "35");
        QCOMPARE(M.PaintBox1->Surface().devicePixelRatio(), 2.0);
        const QImage cell = M.PaintBox1->Surface().copy(20, 10, 80, 60);
        QVERIFY(!InkBox(cell, Qt::black).isEmpty());
        QVERIFY2(!PixelDoubled(cell), "the digits are 1x glyphs with their pixels doubled");
    }

    void pipFillsItsBoxInDevicePixels() {
        QWidget board;
        board.resize(100, 100);
        TDice d(&board);
        d.SetValue(1);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        const QImage face = d.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(face.size(), QSize(64, 64));
        // The pip of cell 4 fills window pixels 12..19 both ways: device pixels 24..39,
        // as a circle drawn at that resolution, not an 8-pixel one enlarged.
        QCOMPARE(InkBox(face, Qt::black), QRect(24, 24, 16, 16));
        QVERIFY2(!PixelDoubled(face.copy(24, 24, 16, 16)), "the pip is a 1x pip doubled");
    }

    void picturesComeAtTwiceTheDensityOnce() {
        const QPixmap start = Picture(":/assets/start.xpm");
        QCOMPARE(start.devicePixelRatio(), 2.0);
        QCOMPARE(start.deviceIndependentSize(), QSizeF(20, 20));
        QVERIFY2(!PixelDoubled(start.toImage()), "a 1x picture with its pixels doubled");
        QCOMPARE(Picture(":/assets/start.xpm").cacheKey(), start.cacheKey());
        QCOMPARE(DoubleDensityPath(":/assets/start.xpm"), QString(":/assets/start@2x.xpm"));

        // A picture drawn only at 1x still shows, at its place and size.
        QTemporaryDir dir;
        const QString only1x = dir.filePath("plain.xpm");
        QFile file(only1x);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("/* XPM */\nstatic char *p[] = {\n\"2 2 1 1\",\n\"a c #FF0000\",\n"
                   "\"aa\",\n\"aa\"};\n");
        file.close();
        const QPixmap plain = Picture(only1x);
        QVERIFY(!plain.isNull());
        QCOMPARE(plain.devicePixelRatio(), 1.0);
        QCOMPARE(plain.deviceIndependentSize(), QSizeF(2, 2));
    }

    void systemFontScales() {
        const TFreshWindows windows(12345678, "pentT10");
        TfrmMain& M = *windows.Main();
        const QFontInfo caption(M.btnNewGame->font());
        QCOMPARE(caption.family(), QString("Tahoma"));
        QVERIFY(caption.bold());
        const QFont f = VclFont("System", 13);
        QCOMPARE(QFontInfo(f).family(), QString("Tahoma"));
        QVERIFY(QFontInfo(f).bold());
        QImage img(QSize(60, 40) * 2, QImage::Format_RGB32);
        img.setDevicePixelRatio(2);
        img.fill(Qt::white);
        TCanvas canvas(&img);
        canvas.Font = f;
        canvas.TextOut(5, 5, "S");
        // The 1x face's capital is 10 pixels high: twice that, give or take its hinting.
        const int ink = InkBox(img, Qt::black).height();
        QVERIFY2(ink >= 18 && ink <= 22, qPrintable(QString::number(ink)));
    }
};

int main(int argc, char** argv) {
    const auto runtime = UsePrivateRuntimeDir();
    if (!runtime) return 1;
    qputenv("QT_SCALE_FACTOR", "2");
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    QApplication::setApplicationName("Pentolo");
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
