// Pixel checks of the picture button, the panel, the etched bevel and the
// framed box.

#include "platform/controls/Bevel.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Image.h"
#include "platform/controls/Panel.h"

#include <QPainter>
#include <QtTest>

namespace {

const QColor Olive(128, 128, 0);
const QColor Red(255, 0, 0);

// 20 x 20 on olive: a red outline, so that the glyph's first and last rows and
// columns can be found; olive inside.
QPixmap FramedGlyph() {
    QPixmap pixmap(20, 20);
    pixmap.fill(Olive);
    QPainter painter(&pixmap);
    painter.setPen(Red);
    // With a one pixel pen drawRect covers one column and one row more than its width and height,
    // so 19 reaches the last column and row of the 20.
    painter.drawRect(0, 0, 19, 19);
    return pixmap;
}

bool IsRed(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

// The bounding box of the red pixels.
QRect RedBox(const QImage& image) {
    // Starts null, and uniting a null rect with another gives the other, so the first red pixel
    // sets the box. Without red pixels it stays null, which disabledIsGreyed tests with isEmpty.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsRed(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// How many pixels of `area` differ between `image` and `blank`.
int Differences(const QImage& image, const QImage& blank, QRect area) {
    // QRect's bottom() and right() are the last row and column inside the area, hence the <= in
    // both loops. Both images must have the same size and contain the area.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != blank.pixel(x, y)) ++count;
    return count;
}

QFont TestFont() {
    // A size in pixels rather than points keeps the text metrics independent of the screen's
    // resolution.
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    return font;
}

// A button as the windows build them, with the bevel alone for comparison.
struct ButtonPair {
    TBitBtn button;
    TBitBtn blank;
    // Only button gets the caption and the glyph. Font and size go to both, so a pixel that
    // differs between the two grabs comes from the glyph or the caption.
    ButtonPair(const QString& caption, QSize size) : button(caption) {
        for (TBitBtn* b : {&button, &blank}) {
            b->setFont(TestFont());
            b->resize(size);
        }
        button.SetGlyph(FramedGlyph());
    }
};

QImage Grab(QWidget& widget) {
    // grab() renders the widget without it having to be shown. The fixed format gives every pixel
    // full alpha, so values from two grabs can be compared directly.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QPalette BevelPalette() {
    // Every role set here has its own colour, so a pixel check tells which role was painted.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    palette.setColor(QPalette::Button, QColor(200, 200, 200));
    palette.setColor(QPalette::Light, QColor(255, 255, 255));
    palette.setColor(QPalette::Midlight, QColor(220, 220, 220));
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    return palette;
}

} // namespace

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void glyphPlacement_data();
    void glyphPlacement();
    void oliveIsTransparent();
    void disabledIsGreyed();
    void okAndCancelKinds();
    void accessKeyClicks();
    void panelEdges();
    void bevelShapes_data();
    void bevelShapes();
    void groupBoxFrameAndTitle();
    void imageShowsItsPictureAndHidesWhatItCovers();
};

void TestControls::glyphPlacement_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("margin");
    // Where the red outline must be; left -1 and the top of GlyphTop are
    // worked out from the caption's size below.
    QTest::addColumn<QRect>("glyph");

    // Left, 4 from the edge, vertically centred: (33 - 20 + 1) / 2 = 7.
    QTest::newRow("left margin 4")
        << "&Start" << QSize(98, 33) << int(TButtonLayout::GlyphLeft) << 4 << QRect(4, 7, 20, 20);
    // Right, last column at width - 5.
    QTest::newRow("right margin 4") << "Chance" << QSize(96, 33) << int(TButtonLayout::GlyphRight)
                                    << 4 << QRect(96 - 5 - 19, 7, 20, 20);
    // Margin -1 centres the glyph and the caption as one block. Across, the glyph is centred
    // alone: (58 - 20 + 1) / 2 = 19.
    QTest::newRow("top centred") << "&Roll" << QSize(58, 57) << int(TButtonLayout::GlyphTop) << -1
                                 << QRect(19, -1, 20, 20);
    QTest::newRow("left centred") << "&Boss" << QSize(98, 65) << int(TButtonLayout::GlyphLeft) << -1
                                  << QRect(-1, 23, 20, 20);
}

void TestControls::glyphPlacement() {
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(int, layout);
    QFETCH(int, margin);
    QFETCH(QRect, glyph);

    ButtonPair pair(caption, size);
    pair.button.SetLayout(TButtonLayout(layout));
    pair.button.SetMargin(margin);
    const QImage image = Grab(pair.button), blank = Grab(pair.blank);
    const QRect red = RedBox(image);
    // The font the button draws with, the application's hinting among what it takes from it.
    const QFontMetrics metrics(pair.button.font());
    // The ampersand marks the access key and is not drawn, so it must not count in the width.
    // remove() changes the string it is called on, hence the copy.
    const int textWidth = metrics.horizontalAdvance(QString(caption).remove('&'));
    const int textHeight = metrics.height();

    // The added 1 rounds an odd remainder up: a text height of 14 would leave 57 - 38 = 19 pixels,
    // and (19 + 1) / 2 = 10 of them go above the block.
    if (layout == int(TButtonLayout::GlyphTop)) // glyph, 4 pixels, caption: centred as a block
        glyph.moveTop((size.height() - (20 + 4 + textHeight) + 1) / 2);
    if (glyph.left() < 0) glyph.moveLeft((size.width() - (20 + 4 + textWidth) + 1) / 2);
    QCOMPARE(red, glyph);
    QCOMPARE(pair.button.GlyphRect(), glyph);

    // The caption is drawn where the layout puts it, and nowhere in the gap
    // of 4 pixels between it and the glyph.
    QRect caption_;
    QRect gap;
    switch (TButtonLayout(layout)) {
    case TButtonLayout::GlyphLeft:
        // right() is the glyph's last column, so right() + 5 leaves four columns free. With margin
        // 4 the glyph ends at column 23, the gap is 24 to 27 and the caption starts at 28.
        caption_ =
            QRect(glyph.right() + 5, (size.height() - textHeight + 1) / 2, textWidth, textHeight);
        gap = QRect(glyph.right() + 1, 0, 4, size.height());
        break;
    case TButtonLayout::GlyphRight:
        // The same block mirrored: with the glyph at column 72 the gap is 68 to 71 and the
        // caption's last column is 67.
        caption_ = QRect(glyph.left() - 4 - textWidth, (size.height() - textHeight + 1) / 2,
                         textWidth, textHeight);
        gap = QRect(glyph.left() - 4, 0, 4, size.height());
        break;
    case TButtonLayout::GlyphTop:
        caption_ =
            QRect((size.width() - textWidth + 1) / 2, glyph.bottom() + 5, textWidth, textHeight);
        gap = QRect(0, glyph.bottom() + 1, size.width(), 4);
        break;
    }
    QCOMPARE(pair.button.CaptionRect(), caption_);
    // The exact shape of the letters depends on the font, so a minimum of changed pixels has to do
    // as proof that the caption was drawn.
    QVERIFY(Differences(image, blank, caption_) > 10);
    QCOMPARE(Differences(image, blank, gap), 0);
    // Nothing drawn outside the glyph and the caption.
    QCOMPARE(Differences(image, blank, image.rect()),
             Differences(image, blank, glyph) + Differences(image, blank, caption_));
}

void TestControls::oliveIsTransparent() {
    ButtonPair pair("&Start", QSize(98, 33));
    pair.button.SetMargin(4);
    const QImage image = Grab(pair.button), blank = Grab(pair.blank);
    // The glyph lies at (4, 7), as in the left margin row of glyphPlacement; one pixel less on
    // each side leaves 18 x 18 from (5, 8).
    const QRect inside(5, 8, 18, 18); // the olive inside of the red outline
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            QCOMPARE(image.pixel(x, y), blank.pixel(x, y));
    // Without this check a button that drew no glyph at all would pass the loop above.
    QVERIFY(IsRed(image.pixel(4, 8)));
}

void TestControls::disabledIsGreyed() {
    ButtonPair pair("&Start", QSize(98, 33));
    pair.button.SetMargin(4);
    const QImage enabled = Grab(pair.button);
    pair.button.setEnabled(false);
    const QImage disabled = Grab(pair.button);

    QVERIFY(IsRed(enabled.pixel(4, 15)));
    const QRgb grey = disabled.pixel(4, 15);
    QVERIFY2(qAbs(qRed(grey) - qGreen(grey)) < 16 && qAbs(qRed(grey) - qBlue(grey)) < 16,
             "the disabled glyph keeps its colour");
    QVERIFY(RedBox(disabled).isEmpty());

    // The caption's darkest pixel is lighter when disabled.
    const QRect caption = pair.button.CaptionRect();
    auto darkest = [&](const QImage& image) {
        // Starts at the value of white and falls to that of the darkest pixel. An average would
        // depend on how much background the rect holds.
        int value = 255;
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            for (int x = caption.left(); x <= caption.right(); ++x)
                value = qMin(value, qGray(image.pixel(x, y)));
        return value;
    };
    QVERIFY(darkest(disabled) > darkest(enabled) + 40);
}

void TestControls::okAndCancelKinds() {
    for (TBitBtnKind kind : {TBitBtnKind::Ok, TBitBtnKind::Cancel}) {
        TBitBtn button(kind == TBitBtnKind::Ok ? "Ok" : "Cancel"), blank;
        for (TBitBtn* b : {&button, &blank}) {
            b->setFont(TestFont());
            b->resize(89, 33);
        }
        // No glyph is set by hand: the one checked below comes from SetKind. Only its own rect is
        // compared, so a different frame around a default button does not count.
        button.SetKind(kind);
        const QRect glyph = button.GlyphRect();
        QVERIFY(!glyph.isEmpty());
        QVERIFY(glyph.right() < button.CaptionRect().left());
        QVERIFY(Differences(Grab(button), Grab(blank), glyph) > 20);
        QCOMPARE(button.isDefault(), kind == TBitBtnKind::Ok);
    }
}

void TestControls::accessKeyClicks() {
    QWidget window;
    auto* button = new TBitBtn("&Quit", &window);
    button->resize(98, 33);
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    window.activateWindow();
    // Qt's shortcuts need their window to be active, so the key must not be sent before this.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The key goes to the window and not to the button, so the click has to come through the
    // access key. QTRY_COMPARE keeps handling events until it arrives.
    QTest::keyClick(&window, Qt::Key_Q, Qt::AltModifier);
    QTRY_COMPARE(clicks, 1);
    QCOMPARE(button->text(), QString("&Quit"));
}

void TestControls::panelEdges() {
    QWidget parent;
    parent.setPalette(BevelPalette());
    const QColor green(0, 128, 0);

    TPanel edge(&parent);
    edge.setGeometry(0, 0, 40, 30);
    edge.SetColor(green);
    edge.SetClientEdge(true);
    // The sunken edge is two pixels thick, so the client area starts at (2, 2), the pixel checked
    // for green at the end of this block.
    QCOMPARE(edge.ClientOrigin(), QPoint(2, 2));
    QImage image = Grab(edge);
    const QPalette pal = BevelPalette();
    // Sunken: shadow then dark shadow at the top and left, light then
    // midlight at the bottom and right.
    QCOMPARE(image.pixelColor(0, 15), pal.color(QPalette::Dark));
    QCOMPARE(image.pixelColor(1, 15), pal.color(QPalette::Shadow));
    QCOMPARE(image.pixelColor(20, 0), pal.color(QPalette::Dark));
    QCOMPARE(image.pixelColor(20, 1), pal.color(QPalette::Shadow));
    QCOMPARE(image.pixelColor(39, 15), pal.color(QPalette::Light));
    QCOMPARE(image.pixelColor(38, 15), pal.color(QPalette::Midlight));
    QCOMPARE(image.pixelColor(20, 29), pal.color(QPalette::Light));
    QCOMPARE(image.pixelColor(20, 28), pal.color(QPalette::Midlight));
    QCOMPARE(image.pixelColor(2, 2), green);

    TPanel bevels(&parent);
    bevels.setGeometry(0, 0, 40, 30);
    bevels.SetColor(Qt::white);
    bevels.SetBevel(TPanelBevel::Raised, TPanelBevel::Lowered, 2);
    // Bevels, unlike the client edge, do not move the origin: they are painted over the outer
    // pixels of the client area.
    QCOMPARE(bevels.ClientOrigin(), QPoint(0, 0));
    image = Grab(bevels);
    const QColor light = pal.color(QPalette::Light), dark = pal.color(QPalette::Dark);
    // Indexed by the distance from the edge: 0 and 1 are the raised outer bevel, 2 and 3 the
    // lowered inner one with the colours swapped, 4 is the face. The top uses the values of the
    // left, the bottom those of the right.
    const QColor left[] = {light, light, dark, dark, Qt::white};
    const QColor right[] = {dark, dark, light, light, Qt::white};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(image.pixelColor(i, 15), left[i]);
        QCOMPARE(image.pixelColor(20, i), left[i]);
        QCOMPARE(image.pixelColor(39 - i, 15), right[i]);
        QCOMPARE(image.pixelColor(20, 29 - i), right[i]);
    }
    // The far corners of the lit lines belong to the shadow.
    QCOMPARE(image.pixelColor(39, 0), dark);
    QCOMPARE(image.pixelColor(0, 29), dark);
}

void TestControls::bevelShapes_data() {
    // The points are relative to the bevel; bevelShapes adds its position in the parent. At 60 x
    // 20 the last two columns are 58 and 59 and the last two rows 18 and 19.
    QTest::addColumn<int>("shape");
    QTest::addColumn<QPoint>("shadow");
    QTest::addColumn<QPoint>("light");
    QTest::addColumn<QPoint>("untouched");
    // The widget is 60 x 20 at (10, 10) in its parent.
    QTest::newRow("bottom") << int(TBevelShape::BottomLine) << QPoint(30, 18) << QPoint(30, 19)
                            << QPoint(30, 17);
    QTest::newRow("top") << int(TBevelShape::TopLine) << QPoint(30, 0) << QPoint(30, 1)
                         << QPoint(30, 2);
    QTest::newRow("left") << int(TBevelShape::LeftLine) << QPoint(0, 10) << QPoint(1, 10)
                          << QPoint(2, 10);
    QTest::newRow("right") << int(TBevelShape::RightLine) << QPoint(58, 10) << QPoint(59, 10)
                           << QPoint(57, 10);
    // A box has a single line on each side, dark at the top and left, light at the bottom and
    // right, whereas the frame rows expect a dark and light pair on each side they test.
    QTest::newRow("box top") << int(TBevelShape::Box) << QPoint(30, 0) << QPoint(30, 19)
                             << QPoint(30, 1);
    QTest::newRow("box right") << int(TBevelShape::Box) << QPoint(0, 10) << QPoint(59, 10)
                               << QPoint(58, 10);
    QTest::newRow("frame top") << int(TBevelShape::Frame) << QPoint(30, 0) << QPoint(30, 1)
                               << QPoint(30, 2);
    QTest::newRow("frame bottom") << int(TBevelShape::Frame) << QPoint(30, 18) << QPoint(30, 19)
                                  << QPoint(30, 17);
    QTest::newRow("frame right") << int(TBevelShape::Frame) << QPoint(58, 10) << QPoint(59, 10)
                                 << QPoint(57, 10);
}

void TestControls::bevelShapes() {
    QFETCH(int, shape);
    QFETCH(QPoint, shadow);
    QFETCH(QPoint, light);
    QFETCH(QPoint, untouched);

    QWidget parent;
    parent.resize(80, 40);
    parent.setPalette(BevelPalette());
    parent.setAutoFillBackground(true);
    TBevel bevel(&parent, TBevelShape(shape));
    bevel.setGeometry(10, 10, 60, 20);
    // The parent is grabbed, not the bevel, so that the background shows where the bevel paints
    // nothing.
    const QImage image = Grab(parent);
    const QPoint at(10, 10);
    QCOMPARE(image.pixelColor(at + shadow), BevelPalette().color(QPalette::Dark));
    QCOMPARE(image.pixelColor(at + light), BevelPalette().color(QPalette::Light));
    QCOMPARE(image.pixelColor(at + untouched), BevelPalette().color(QPalette::Window));
    QCOMPARE(image.pixelColor(at + QPoint(30, 10)), BevelPalette().color(QPalette::Window));
    // Clicks go through to what lies under it.
    QCOMPARE(parent.childAt(at + QPoint(30, 10)), nullptr);
}

void TestControls::groupBoxFrameAndTitle() {
    QWidget parent;
    parent.setPalette(BevelPalette());
    TGroupBox box("Score", &parent);
    box.setGeometry(0, 0, 145, 65);
    box.SetColor(Qt::white);
    box.SetTitleColor(Qt::blue);
    box.SetTitleFont(TestFont());
    // The frame's top line runs at about half the title's height: a font height of 15 would put it
    // at row 15 / 2 - 1 = 6.
    const int line = QFontMetrics(TestFont()).height() / 2 - 1;
    const int titleWidth = QFontMetrics(TestFont()).horizontalAdvance("Score");
    const QImage image = Grab(box);
    const QPalette pal = BevelPalette();

    QCOMPARE(image.pixelColor(4, line), pal.color(QPalette::Dark));
    QCOMPARE(image.pixelColor(4, line + 1), pal.color(QPalette::Light));
    QCOMPARE(image.pixelColor(0, 40), pal.color(QPalette::Dark));
    QCOMPARE(image.pixelColor(143, 40), pal.color(QPalette::Dark));
    QCOMPARE(image.pixelColor(144, 40), pal.color(QPalette::Light));
    QCOMPARE(image.pixelColor(4, 0), QColor(Qt::white));
    QCOMPARE(image.pixelColor(70, 40), QColor(Qt::white));
    // The title breaks the top line and is written in blue.
    QVERIFY(image.pixelColor(8 + titleWidth + 2, line) == pal.color(QPalette::Dark));
    int blue = 0;
    // No column across the title may show the frame's dark line. Rows 0 to 2 * line - 1 cover
    // roughly the title's height; the limits count only pixels close to full blue, not the paler
    // ones at the edges of the letters.
    for (int x = 8; x < 8 + titleWidth; ++x) {
        QVERIFY(image.pixelColor(x, line) != pal.color(QPalette::Dark));
        for (int y = 0; y < 2 * line; ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 200 && c.red() < 100 && c.green() < 100) ++blue;
        }
    }
    QVERIFY(blue > 10);
}

// The picture lands pixel for pixel around a control over part of it (the
// region painted is then irregular); an opaque picture that covers the
// control marks it opaque, so that the window paints nothing beneath it.
void TestControls::imageShowsItsPictureAndHidesWhatItCovers() {
    QImage picture(60, 40, QImage::Format_RGB32);
    // 4 * x reaches 236 and 6 * y reaches 234, so both fit a channel and every pixel has its own
    // colour; a shifted or scaled picture would fail.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(4 * x, 6 * y, 99));
    QWidget window;
    window.resize(80, 60);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::blue);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    auto* image = new TImage(&window);
    image->setGeometry(10, 10, 60, 40);
    image->SetPicture(QPixmap::fromImage(picture));
    auto* over = new QWidget(&window);
    over->setGeometry(30, 20, 10, 10);
    over->setPalette(QPalette(Qt::red));
    over->setAutoFillBackground(true);

    const QImage shown = Grab(window);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            // In picture coordinates the control lies at (30, 20) - (10, 10) = (20, 10).
            const bool covered = QRect(20, 10, 10, 10).contains(x, y);
            QCOMPARE(shown.pixel(10 + x, 10 + y), covered ? qRgb(255, 0, 0) : picture.pixel(x, y));
        }
    QCOMPARE(shown.pixel(5, 5), qRgb(0, 0, 255));
    QVERIFY(image->testAttribute(Qt::WA_OpaquePaintEvent));

    // RGB32 has no alpha, so the picture is converted before a pixel is cleared. A single clear
    // pixel must be enough to withdraw the opaque mark.
    QImage seeThrough = picture.convertToFormat(QImage::Format_ARGB32);
    seeThrough.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image->SetPicture(QPixmap::fromImage(seeThrough));
    QVERIFY(!image->testAttribute(Qt::WA_OpaquePaintEvent));
    // Opaque again, but ten columns narrower than the control, so columns 50 to 59 are not covered
    // and the window must still paint beneath them.
    image->SetPicture(QPixmap::fromImage(picture.copy(0, 0, 50, 40)));
    QVERIFY(!image->testAttribute(Qt::WA_OpaquePaintEvent));
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
