// The die face control, checked pixel by pixel on grabbed pictures.
#include "ui/Dice.h"

#include <QSignalSpy>
#include <QtTest>
#include <algorithm>

namespace {

// Neither the white nor the black of a default face, so a pixel the die left alone can be told
// from one it painted.
const QColor Parent(0, 128, 0); // what shows around a face

// The pip cells of each face, as the player knows them.
const QList<int> FaceCells[7] = {
    {}, {4}, {0, 8}, {0, 4, 8}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8}};

// The 8-pixel pip of a 32-pixel die, row by row: first column and width.
constexpr int PipRows[8][2] = {{2, 4}, {1, 6}, {0, 8}, {0, 8}, {0, 8}, {0, 8}, {1, 6}, {2, 4}};
// Where the three pip columns start, and the three rows as well. Cells count from 0 to 8, left to
// right and then down: cell 5 is column 5 % 3 = 2 and row 5 / 3 = 1, so its pip starts at (21,
// 12).
constexpr int Grid32[3] = {3, 12, 21};

// The expected picture, built from the tables above without the control. It has the same RGB32
// format as Shot() gives, so the two can be compared directly.
QImage Face32(const QList<int>& cells, QColor back = Qt::white, QColor fore = Qt::black) {
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(back);
    for (int c : cells)
        for (int r = 0; r < 8; ++r)
            for (int k = 0; k < PipRows[r][1]; ++k)
                img.setPixelColor(Grid32[c % 3] + PipRows[r][0] + k, Grid32[c / 3] + r, fore);
    return img;
}

// Grabbing paints the widget and its children at once, even when no window is on screen. It
// therefore also sets off whatever a die does at its next paint.
QImage Shot(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A plain window in a colour of its own, to see where a die paints.
struct Board : QWidget {
    Board() {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Parent);
        setPalette(pal);
        setAutoFillBackground(true);
        resize(100, 100);
    }
};

// Counts the paint events on their way to the watched widget. Returning false passes each one on,
// so the widget still paints itself.
struct PaintCounter : QObject {
    int Count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++Count;
        return false;
    }
};

} // namespace

class DiceFaceTest : public QObject {
    Q_OBJECT
private slots:
    void startsAsAWhiteOneOf32() {
        QWidget owner;
        TDice d(&owner);
        QCOMPARE(d.Size(), uint16_t{32});
        QCOMPARE(d.Value(), uint16_t{1});
        QCOMPARE(d.BackColor(), QColor(Qt::white));
        QCOMPARE(d.ForeColor(), QColor(Qt::black));
        QCOMPARE(d.size(), QSize(32, 32));
        // A child counts as hidden only once it has been hidden explicitly. isVisible() would be
        // false here, because the owner is never shown.
        QVERIFY(!d.isHidden());
        QCOMPARE(Shot(d), Face32(FaceCells[1]));
    }

    void facesAt32_data() {
        QTest::addColumn<int>("value");
        // 0 is a value of its own: a blank face without pips.
        for (int v = 0; v <= 6; ++v) QTest::addRow("%d", v) << v;
    }
    void facesAt32() {
        QFETCH(int, value);
        TDice d;
        d.SetValue(static_cast<uint16_t>(value));
        QCOMPARE(d.Value(), uint16_t(value));
        const QImage img = Shot(d);
        QCOMPARE(img, Face32(FaceCells[value]));
        // These positions are written out, so an error in the tables behind Face32() can't hide
        // here. For the column at 21, pixels 21 and 28 are black, 20 and 29 white.
        if (value == 6) {
            // Two columns of three, at 3 and 21 across and 3, 12 and 21 down.
            for (int x : {3, 21})
                for (int y : {3, 12, 21}) {
                    QCOMPARE(img.pixelColor(x, y + 3), QColor(Qt::black));
                    QCOMPARE(img.pixelColor(x + 7, y + 4), QColor(Qt::black));
                    QCOMPARE(img.pixelColor(x - 1, y + 4), QColor(Qt::white));
                    QCOMPARE(img.pixelColor(x + 8, y + 4), QColor(Qt::white));
                }
        }
    }

    void writesAboveRangeAreIgnored() {
        TDice d;
        d.SetValue(3);
        for (uint16_t v : {uint16_t{7}, uint16_t{65535}}) d.SetValue(v);
        QCOMPARE(d.Value(), uint16_t{3});
        QCOMPARE(Shot(d), Face32(FaceCells[3]));

        d.move(5, 6);
        // 7 is just below the smallest size, 8. The write changes neither the stored size nor the
        // geometry.
        d.SetSize(7);
        QCOMPARE(d.Size(), uint16_t{32});
        QCOMPARE(d.geometry(), QRect(5, 6, 32, 32));
    }

    void sizeResizesInPlace() {
        TDice d;
        d.move(5, 6);
        d.SetSize(40);
        QCOMPARE(d.geometry(), QRect(5, 6, 40, 40));
        // a = 11, b = 4: the single pip fills 15..24 both ways.
        const QImage img = Shot(d);
        // The middle pip starts at a + b = 15 and is a - 1 = 10 pixels wide. The checks run along
        // row and column 19, through its middle, because its corners are rounded off.
        QCOMPARE(img.pixelColor(15, 19), QColor(Qt::black));
        QCOMPARE(img.pixelColor(24, 19), QColor(Qt::black));
        QCOMPARE(img.pixelColor(19, 15), QColor(Qt::black));
        QCOMPARE(img.pixelColor(19, 24), QColor(Qt::black));
        for (const QPoint& p : {QPoint(14, 19), QPoint(25, 19), QPoint(19, 14), QPoint(19, 25)})
            QCOMPARE(img.pixelColor(p), QColor(Qt::white));
    }

    void smallestFaceHasOnePixelPips() {
        TDice d;
        d.SetSize(8);
        d.SetValue(6);
        QCOMPARE(d.size(), QSize(8, 8));
        // a = 2, b = 1: pips at 1 and 5 across, 1, 3 and 5 down.
        QImage want(8, 8, QImage::Format_RGB32);
        want.fill(Qt::white);
        // Cell 8 gives 2 * 2 + 1 = 5 both ways, the lowest and rightmost pip.
        for (int c : FaceCells[6]) want.setPixelColor((c % 3) * 2 + 1, (c / 3) * 2 + 1, Qt::black);
        QCOMPARE(Shot(d), want);
    }

    // A die sized from outside squares itself at its next paint.
    void squaresAtNextPaint_data() {
        // The new side is the shorter one of the bounds, but at least 8, and the die is resized
        // only when that differs from its Size. Bounds of 50 by 40 give 40, which is not 32, so
        // the die becomes 40 by 40. Bounds of 4 by 4 give 8: at Size 32 the die grows, at Size 8
        // it stays 4 by 4.
        QTest::addColumn<int>("size");
        QTest::addColumn<QSize>("bounds");
        QTest::addColumn<QSize>("after");
        QTest::newRow("wide") << 32 << QSize(50, 40) << QSize(40, 40);
        QTest::newRow("tall") << 32 << QSize(40, 50) << QSize(40, 40);
        QTest::newRow("tiny grows to 8") << 32 << QSize(4, 4) << QSize(8, 8);
        QTest::newRow("side equals Size") << 32 << QSize(32, 50) << QSize(32, 50);
        QTest::newRow("tiny at Size 8") << 8 << QSize(4, 4) << QSize(4, 4);
    }
    void squaresAtNextPaint() {
        QFETCH(int, size);
        QFETCH(QSize, bounds);
        QFETCH(QSize, after);
        Board board;
        TDice d(&board);
        // The size must come before the geometry, since SetSize() resizes the die itself and would
        // undo the bounds under test.
        d.SetSize(static_cast<uint16_t>(size));
        d.setGeometry(QRect(QPoint(10, 10), bounds));
        Shot(board);
        QCOMPARE(d.geometry(), QRect(QPoint(10, 10), after));
        // Size never falls below 8, even where the die itself stays 4 by 4.
        QCOMPARE(d.Size(), uint16_t(std::max(8, std::min(after.width(), after.height()))));
    }

    void squaresOnAShownWindow() {
        Board board;
        TDice d(&board);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        d.resize(50, 40);
        // Nothing is grabbed here: the paint comes from the event loop, so the check has to wait
        // for it.
        QTRY_COMPARE(d.size(), QSize(40, 40));
        QCOMPARE(d.Size(), uint16_t{40});
    }

    // Every write that changes what the die shows asks for a repaint, also a
    // colour written again unchanged.
    void writesRepaintOnScreen_data() {
        QTest::addColumn<int>("write");
        QTest::newRow("Value") << 0;
        QTest::newRow("Size") << 1;
        QTest::newRow("BackColor unchanged") << 2;
        QTest::newRow("ForeColor unchanged") << 3;
    }
    void writesRepaintOnScreen() {
        QFETCH(int, write);
        Board board;
        TDice d(&board);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        // Lets the paints left over from showing the window go by before counting starts.
        // Otherwise one of them could pass for the repaint asked for below.
        QCoreApplication::processEvents();
        PaintCounter paints;
        d.installEventFilter(&paints);
        switch (write) {
        case 0:
            d.SetValue(4);
            break;
        case 1:
            d.SetSize(40);
            break;
        case 2:
            d.SetBackColor(d.BackColor());
            break;
        default:
            d.SetForeColor(d.ForeColor());
            break;
        }
        // Repaints arrive through the event loop and may be merged or repeated, so the test waits
        // for at least one and expects no exact number.
        QTRY_VERIFY(paints.Count > 0);
    }

    void restOfATallDieShowsTheParent() {
        Board board;
        TDice d(&board);
        d.SetValue(5);
        // The shorter side, 32, equals Size, so the die stays 50 tall. The face takes the top 32
        // rows, and the other 18 start at 10 + 32 = 42 on the board.
        d.setGeometry(10, 10, 32, 50);
        const QImage img = Shot(board);
        QCOMPARE(d.size(), QSize(32, 50));
        QCOMPARE(img.copy(10, 10, 32, 32), Face32(FaceCells[5]));
        QImage below(32, 18, QImage::Format_RGB32);
        below.fill(Parent);
        QCOMPARE(img.copy(10, 42, 32, 18), below);
    }

    void tinyDieAtSize8IsCutOff() {
        Board board;
        TDice d(&board);
        d.SetSize(8);
        d.SetValue(6);
        // The side of 4 is raised to 8, which Size already is, so the die keeps its 4 by 4 pixels
        // and shows only that part of the face.
        d.setGeometry(10, 10, 4, 4);
        const QImage img = Shot(board);
        // The top left of the 8-pixel face: pips at (1, 1) and (1, 3).
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool pip = x == 1 && (y == 1 || y == 3);
                QCOMPARE(img.pixelColor(10 + x, 10 + y), QColor(pip ? Qt::black : Qt::white));
            }
        // The first pixels to the right of the die and below it, and one beyond its corner: the
        // rest of the face must not spill onto the board.
        for (const QPoint& p : {QPoint(14, 10), QPoint(10, 14), QPoint(15, 15)})
            QCOMPARE(img.pixelColor(p), Parent);
    }

    void coloursRepaint() {
        TDice d;
        d.SetValue(5);
        // Taken before the colours change, so that the last check proves the same die was black on
        // white until then.
        const QImage before = Shot(d);
        d.SetBackColor(Qt::yellow);
        d.SetForeColor(Qt::blue);
        QCOMPARE(d.BackColor(), QColor(Qt::yellow));
        QCOMPARE(d.ForeColor(), QColor(Qt::blue));
        QCOMPARE(Shot(d), Face32(FaceCells[5], Qt::yellow, Qt::blue));
        QCOMPARE(before, Face32(FaceCells[5]));
    }

    void clicks() {
        TDice d;
        d.SetTag(3);
        QCOMPARE(d.Tag(), 3);
        QSignalSpy click(&d, &TDice::Click);
        QSignalSpy dbl(&d, &TDice::DblClick);

        QTest::mouseClick(&d, Qt::LeftButton);
        QCOMPARE(click.count(), 1);
        QCOMPARE(click.at(0).at(0).value<TDice*>(), &d);

        // Neither of these counts as a click: the right button, nor a left press let go at x = 40,
        // outside a die 32 pixels wide.
        QTest::mouseClick(&d, Qt::RightButton);
        QTest::mousePress(&d, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&d, Qt::LeftButton, {}, QPoint(40, 5)); // let go outside
        QCOMPARE(click.count(), 1);

        // A double click as it arrives: the second press comes with the double
        // click and does not count as a click again.
        QTest::mousePress(&d, Qt::LeftButton);
        QTest::mouseRelease(&d, Qt::LeftButton);
        QTest::mousePress(&d, Qt::LeftButton);
        QTest::mouseDClick(&d, Qt::LeftButton);
        QTest::mouseRelease(&d, Qt::LeftButton);
        // One click from before and one from the first press and release. The release after the
        // double click adds none.
        QCOMPARE(click.count(), 2);
        QCOMPARE(dbl.count(), 1);
        QCOMPARE(dbl.at(0).at(0).value<TDice*>(), &d);
    }
};

QTEST_MAIN(DiceFaceTest)
#include "tst_dice.moc"
