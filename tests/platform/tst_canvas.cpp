#include "platform/controls/PaintBox.h"
#include "platform/paint/Canvas.h"
#include "platform/window/SaveBits.h"

#include <QExposeEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QScreen>
#include <QTest>

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Black = qRgb(0, 0, 0);

QImage Blank(int w, int h, QRgb colour = White) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// The pixels of one colour, as a list of points, to compare whole pictures in one go.
QList<QPoint> PixelsOf(const QImage& img, QRgb colour) {
    QList<QPoint> points;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) == colour) points << QPoint(x, y);
        }
    }
    return points;
}

// Counts paint events of a widget.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget* w) { w->installEventFilter(this); }
    int Count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++Count;
        return false;
    }
};

// A small widget whose own paint requests show when the window's earlier ones have been
// handled: Qt paints a window's pending requests together, in the order they came, so once
// the marker's later request is painted nothing asked before it is still waiting.
struct TPaintMarker {
    QWidget* Widget;
    TPaintCounter Paints;
    explicit TPaintMarker(QWidget* window, QPoint at = QPoint(190, 290))
        : Widget(new QWidget(window)), Paints(Widget) {
        Widget->setGeometry(QRect(at, QSize(4, 4)));
        Widget->show();
    }
    // Asks the marker to paint and waits until it has: the window's paint queue is empty.
    bool Settle() {
        const int before = Paints.Count;
        Widget->update();
        return QTest::qWaitFor([&] { return Paints.Count > before; });
    }
};

// What the window system shows of a widget, without asking the widget to paint.
QImage OnScreen(QWidget* w) {
    QWidget* top = w->window();
    const QImage all = top->screen()->grabWindow(top->winId()).toImage();
    return all.copy(QRect(w->mapTo(top, QPoint(0, 0)), w->size()))
        .convertToFormat(QImage::Format_RGB32);
}

// A paint box in a window whose OnPaint fills it blue and counts its calls.
struct TBlueBox {
    QWidget Window;
    TPaintBox* Box;
    TPaintMarker Marker{&Window};
    int OnPaintCalls = 0;

    explicit TBlueBox(const QRect& place) : Box(new TPaintBox(&Window)) {
        Window.resize(200, 300);
        Box->setGeometry(place);
        Box->OnPaint = [this] {
            ++OnPaintCalls;
            Box->Canvas().Brush.Color = Blue;
            Box->Canvas().FillRect(0, 0, Box->width(), Box->height());
        };
    }

    // Shown, and painted once by the window system.
    bool Show() {
        Window.show();
        if (!QTest::qWaitForWindowExposed(&Window)) return false;
        return QTest::qWaitFor([this] { return OnPaintCalls == 1; });
    }
};

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    void rectangleExcludesRightAndBottom_data();
    void rectangleExcludesRightAndBottom();
    void rectangleInOneColourIsAPlainFill();
    void fillRectIsHalfOpen();
    void ellipseOfAPip();
    void lineExcludesEndPoint_data();
    void lineExcludesEndPoint();
    void textOutIsOpaqueBoxOfExtent();
    void paintBoxCallsOnPaintForWindowSystemOnly();
    void paintBoxResizeAndHideShowRepaint();
    void paintBoxRepaintsWhatTheWindowUncovers();
};

void TestCanvas::rectangleExcludesRightAndBottom_data() {
    QTest::addColumn<QRect>("corners"); // x1, y1 as the top-left, x2, y2 as the size fields
    QTest::addColumn<QRect>("box");     // the half-open box covered
    QTest::newRow("plain") << QRect(2, 3, 10, 8) << QRect(2, 3, 8, 5);
    QTest::newRow("corners swapped") << QRect(10, 8, 2, 3) << QRect(2, 3, 8, 5);
    QTest::newRow("two wide: all outline") << QRect(4, 4, 6, 9) << QRect(4, 4, 2, 5);
    QTest::newRow("one high") << QRect(1, 6, 7, 7) << QRect(1, 6, 6, 1);
    QTest::newRow("whole image") << QRect(0, 0, 16, 12) << QRect(0, 0, 16, 12);
}

void TestCanvas::rectangleExcludesRightAndBottom() {
    QFETCH(QRect, corners);
    QFETCH(QRect, box);
    QImage img = Blank(16, 12);
    QList<QRect> touched;
    TCanvas canvas(&img, [&](const QRect& r) { touched << r; });
    canvas.Pen.Color = Red;
    canvas.Brush.Color = Blue;
    canvas.Rectangle(corners.x(), corners.y(), corners.width(), corners.height());

    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const bool inBox = box.contains(x, y);
            const bool edge =
                x == box.left() || x == box.right() || y == box.top() || y == box.bottom();
            const QRgb want = !inBox ? White : edge ? Red : Blue;
            QVERIFY2(img.pixel(x, y) == want,
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
    QCOMPARE(touched, QList<QRect>{box});
}

// Outline and inside in one colour take the fill's short way: the same pixels.
void TestCanvas::rectangleInOneColourIsAPlainFill() {
    QImage img = Blank(16, 12);
    TCanvas canvas(&img);
    canvas.Pen.Color = Blue;
    canvas.Brush.Color = Blue;
    canvas.Rectangle(2, 3, 10, 8);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            QCOMPARE(img.pixel(x, y), QRect(2, 3, 8, 5).contains(x, y) ? Blue : White);
}

void TestCanvas::fillRectIsHalfOpen() {
    QImage img = Blank(12, 12);
    TCanvas canvas(&img);
    canvas.Pen.Color = Red;
    canvas.Brush.Color = Blue;
    canvas.FillRect(2, 3, 7, 5);
    QList<QPoint> want;
    for (int y = 3; y < 5; ++y) {
        for (int x = 2; x < 7; ++x) want << QPoint(x, y);
    }
    QCOMPARE(PixelsOf(img, Blue), want);
    QVERIFY(PixelsOf(img, Red).isEmpty());
}

void TestCanvas::ellipseOfAPip() {
    QImage img = Blank(14, 14);
    TCanvas canvas(&img);
    canvas.Pen.Color = Black;
    canvas.Brush.Color = Black;
    canvas.Ellipse(3, 3, 11, 11);

    // Row y: first and last x of the dot, none outside rows 3..10.
    const QList<QPair<int, int>> rows{{5, 8},  {4, 9},  {3, 10}, {3, 10},
                                      {3, 10}, {3, 10}, {4, 9},  {5, 8}};
    QList<QPoint> want;
    for (int i = 0; i < rows.size(); ++i) {
        for (int x = rows[i].first; x <= rows[i].second; ++x) want << QPoint(x, 3 + i);
    }
    QCOMPARE(PixelsOf(img, Black), want);
}

void TestCanvas::lineExcludesEndPoint_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<QPoint>>("pixels");
    QTest::newRow("right") << QPoint(2, 5) << QPoint(6, 5)
                           << QList<QPoint>{{2, 5}, {3, 5}, {4, 5}, {5, 5}};
    QTest::newRow("left") << QPoint(6, 5) << QPoint(2, 5)
                          << QList<QPoint>{{3, 5}, {4, 5}, {5, 5}, {6, 5}};
    QTest::newRow("down") << QPoint(1, 1) << QPoint(1, 4) << QList<QPoint>{{1, 1}, {1, 2}, {1, 3}};
    QTest::newRow("up") << QPoint(1, 4) << QPoint(1, 1) << QList<QPoint>{{1, 2}, {1, 3}, {1, 4}};
    QTest::newRow("diagonal") << QPoint(1, 1) << QPoint(4, 4)
                              << QList<QPoint>{{1, 1}, {2, 2}, {3, 3}};
    QTest::newRow("diagonal back")
        << QPoint(4, 4) << QPoint(1, 1) << QList<QPoint>{{2, 2}, {3, 3}, {4, 4}};
    QTest::newRow("steep") << QPoint(2, 0) << QPoint(3, 4)
                           << QList<QPoint>{{2, 0}, {2, 1}, {3, 2}, {3, 3}};
    QTest::newRow("nothing") << QPoint(3, 3) << QPoint(3, 3) << QList<QPoint>{};
}

void TestCanvas::lineExcludesEndPoint() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, pixels);
    QImage img = Blank(8, 8);
    TCanvas canvas(&img);
    canvas.Pen.Color = Blue;
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
    std::sort(pixels.begin(), pixels.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    QCOMPARE(PixelsOf(img, Blue), pixels);
    QCOMPARE(canvas.PenPos(), to);
}

void TestCanvas::textOutIsOpaqueBoxOfExtent() {
    const QRgb grey = qRgb(200, 200, 200);
    QImage img = Blank(200, 60, grey);
    TCanvas canvas(&img);
    canvas.Font = QFont(QStringLiteral("Liberation Sans"));
    canvas.Font.setPixelSize(20);
    QCOMPARE(QFontInfo(canvas.Font).family(), QStringLiteral("Liberation Sans"));
    canvas.Brush.Color = White;
    canvas.FontColor = Red;
    const QString text = QStringLiteral("AVAV 42");
    canvas.TextOut(10, 7, text);

    QFont plain = canvas.Font;
    plain.setKerning(false);
    const QFontMetrics fm(plain);
    const int w = canvas.TextWidth(text), h = canvas.TextHeight(text);
    QCOMPARE(h, fm.height());
    // Without kerning a text is as wide as its characters one by one.
    int sum = 0;
    for (QChar c : text) sum += fm.horizontalAdvance(c);
    QCOMPARE(w, sum);

    // The box of the extent holds only the background and the text colour (no
    // antialiasing); nothing around it changed.
    const QRect box(10, 7, w, h);
    int inked = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (!box.contains(x, y)) {
                QVERIFY2(p == grey, qPrintable(QStringLiteral("outside %1,%2").arg(x).arg(y)));
            } else {
                QVERIFY2(p == White || p == Red,
                         qPrintable(QStringLiteral("inside %1,%2").arg(x).arg(y)));
                inked += p == Red;
            }
        }
    }
    QVERIFY(inked > 50);
    // Ink starts in the upper part of the box: the text's top is at y, not its baseline.
    QVERIFY(PixelsOf(img.copy(box.x(), box.y(), w, fm.ascent() / 2), Red).size() > 0);
}

void TestCanvas::paintBoxCallsOnPaintForWindowSystemOnly() {
    QWidget window;
    window.resize(200, 300);
    auto* box = new TPaintBox(&window);
    box->setGeometry(10, 10, 113, 273);
    int onPaint = 0;
    // Fills the box on its first call, then draws only the frame.
    box->OnPaint = [&] {
        TCanvas& c = box->Canvas();
        c.Pen.Color = Blue;
        c.Brush.Color = White;
        if (onPaint++ == 0) c.FillRect(0, 0, box->width(), box->height());
        c.MoveTo(0, 0);
        for (QPoint p : {QPoint(112, 0), QPoint(112, 272), QPoint(0, 272), QPoint(0, 0)}) {
            c.LineTo(p.x(), p.y());
        }
    };
    TPaintCounter paints(box);
    TPaintMarker marker(&window);

    // Drawing before the first showing does not stand in for it.
    box->Canvas().Brush.Color = Red;
    box->Canvas().FillRect(0, 0, 113, 273);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(paints.Count > 0);
    // The window system may paint a new window once more as it makes it active (it does
    // after other windows have come and gone): the count from here on is what matters.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(marker.Settle());
    const int shown = onPaint;
    QVERIFY(shown >= 1);
    QCOMPARE(OnScreen(box).pixel(0, 0), Blue);
    QCOMPARE(OnScreen(box).pixel(50, 50), White);

    // The owner's drawing outside any paint request, scattered over many cells like a
    // sheet of scores, reaches the screen without OnPaint.
    const int before = paints.Count;
    TCanvas& c = box->Canvas();
    c.Brush.Color = White;
    for (int cell = 0; cell < 14; ++cell) {
        const int x = (cell / 7) * 56 + 2, y = (cell % 7) * 38 + 2;
        c.Pen.Color = White;
        c.Rectangle(x, y, x + 52, y + 35);
        c.FontColor = Red;
        c.TextOut(x + 30, y + 10, QString::number(cell));
    }
    c.Brush.Color = Red;
    c.FillRect(60, 240, 64, 244);
    QTRY_VERIFY(paints.Count > before);
    QVERIFY(marker.Settle());
    QCOMPARE(onPaint, shown);
    const QImage screen = OnScreen(box);
    QCOMPARE(screen.pixel(61, 241), Red);
    QCOMPARE(screen.pixel(0, 0), Blue);
    QCOMPARE(screen, box->Surface());

    // A grab is a paint request of the window system: OnPaint draws its frame again, and
    // what it leaves alone keeps the owner's drawing.
    const QImage grabbed = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onPaint, shown + 1);
    QCOMPARE(grabbed.pixel(61, 241), Red);
    QCOMPARE(grabbed.pixel(112, 272), Blue);
}

void TestCanvas::paintBoxResizeAndHideShowRepaint() {
    TBlueBox blue(QRect(0, 0, 50, 40));
    QVERIFY(blue.Show());
    TPaintBox* box = blue.Box;
    int& onPaint = blue.OnPaintCalls;
    QCOMPARE(box->Surface().size(), QSize(50, 40));
    QCOMPARE(box->Surface().format(), QImage::Format_RGB32);
    QCOMPARE(box->Surface().devicePixelRatio(), 1.0);

    box->resize(60, 45);
    QTRY_COMPARE(onPaint, 2);
    QCOMPARE(box->Surface().size(), QSize(60, 45));
    QCOMPARE(box->Surface().pixel(59, 44), Blue);

    // Drawn whole just before hiding: the showing still asks OnPaint.
    box->Canvas().Brush.Color = Red;
    box->Canvas().FillRect(0, 0, 60, 45);
    box->hide();
    box->show();
    QTRY_COMPARE(onPaint, 3);
    QTRY_COMPARE(OnScreen(box).pixel(30, 20), Blue);
    // OnPaint's own drawing does not ask for yet another paint.
    QVERIFY(blue.Marker.Settle());
    QCOMPARE(onPaint, 3);
}

void TestCanvas::paintBoxRepaintsWhatTheWindowUncovers() {
    TBlueBox blue(QRect(10, 10, 100, 100));
    QVERIFY(blue.Show());
    QWidget& window = blue.Window;
    TPaintBox* box = blue.Box;
    int& onPaint = blue.OnPaintCalls;
    box->Canvas().Brush.Color = Red;
    box->Canvas().FillRect(0, 0, 100, 100);
    auto expose = [&](const QRect& inWindow) {
        QExposeEvent event{QRegion(inWindow)};
        QCoreApplication::sendEvent(window.windowHandle(), &event);
        return blue.Marker.Settle();
    };

    // The window system names the left half of the box (and some of the window beside
    // it): OnPaint draws, and only there.
    QVERIFY(expose(QRect(0, 0, 60, 300)));
    QCOMPARE(onPaint, 2);
    QCOMPARE(box->Surface().pixel(49, 50), Blue);
    QCOMPARE(box->Surface().pixel(50, 50), Red);
    QTRY_COMPARE(OnScreen(box).pixel(49, 50), Blue);
    QCOMPARE(OnScreen(box).pixel(50, 50), Red);

    // Beside the box, nothing to paint.
    QVERIFY(expose(QRect(150, 0, 50, 300)));
    QCOMPARE(onPaint, 2);

    // What a save-bits window (a hint, a message box) uncovers on going is not painted again.
    QWidget tip(nullptr, Qt::ToolTip);
    SetSaveBits(&tip);
    tip.setGeometry(QRect(window.mapToGlobal(QPoint(60, 10)), QSize(50, 100)));
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    tip.hide();
    QVERIFY(expose(QRect(60, 10, 50, 100)));
    QCOMPARE(onPaint, 2);
    QCOMPARE(box->Surface().pixel(50, 50), Red);
}

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
