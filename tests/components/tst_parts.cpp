// The ready-made components: date label, draggable background, bevel frame,
// web link and caption painter.

#include "components/CoolForm.h"
#include "components/Datelbl.h"
#include "components/MSOfficeCaption.h"
#include "components/WebLabel.h"
#include "components/ktMBevel.h"

#include "support/FixedSystem.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// The fixed 37 seconds show that the expected texts leave the seconds out: 9:05:37 has to appear
// as 9:05, neither rounded up nor with a third number.
QDateTime At(int year, int month, int day, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, 37));
}

// Paints the widget with its children into an image. Converting to RGB32 gives every picture the
// same format without alpha, so single pixels and whole images can be compared directly.
QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestParts : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void dateFormat_data();
    void dateFormat();
    void dateFormatIgnoresLocale();
    void dateLabelFollowsClock();

    void coolFormCoversForm();
    void coolFormLeftPressMovesForm();
    void coolFormOtherButtonsDoNothing();

    void multiBevelEdges();

    void webLabelHover();
    void webLabelClickOpens();

    void captionPainterChangesNothing();
};

// Qt Test runs this after each test function and each data row, failed ones included, so the
// German default set in dateFormatIgnoresLocale cannot leak into later tests.
void TestParts::cleanup() {
    QLocale::setDefault(QLocale::c());
}

// The rows fix the edges of the format: hour and day carry no leading zero, minutes keep two
// digits, midnight is 0:00, and two spaces part date from time.
void TestParts::dateFormat_data() {
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("9:05") << At(2026, 12, 16, 9, 5) << "16 December 2026  9:05";
    QTest::newRow("23:59") << At(2026, 12, 31, 23, 59) << "31 December 2026  23:59";
    QTest::newRow("midnight, day 1") << At(2027, 1, 1, 0, 0) << "1 January 2027  0:00";
    QTest::newRow("noon") << At(2024, 2, 29, 12, 30) << "29 February 2024  12:30";
    const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    // Months count from 1 but the array from 0, so m = 3 takes months[2] and expects "10 March
    // 2026  10:10".
    for (int m = 1; m <= 12; ++m)
        QTest::addRow("%s", months[m - 1])
            << At(2026, m, 10, 10, 10) << QString("10 %1 2026  10:10").arg(months[m - 1]);
}

void TestParts::dateFormat() {
    QFETCH(QDateTime, time);
    QFETCH(QString, text);
    QCOMPARE(TDatelbl::FormatDateTime(time), text);
}

// With a German default locale a locale-dependent month name would come out as "März". Both ways
// to the text are checked: the static formatter and a label built on a fixed clock.
void TestParts::dateFormatIgnoresLocale() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(TDatelbl::FormatDateTime(At(2026, 3, 7, 8, 9)), QString("7 March 2026  8:09"));
    TFixedSystem system;
    system.FNow = At(2026, 5, 2, 14, 0);
    TDatelbl label(nullptr, system);
    QCOMPARE(label.text(), QString("2 May 2026  14:00"));
}

void TestParts::dateLabelFollowsClock() {
    // Declared before the form, so it is destroyed after it: the label, a child of the form, reads
    // the time from this object again on later updates.
    TFixedSystem system;
    // A reference into the fixed system: assigning to it moves the clock that the label reads.
    QDateTime& now = system.FNow;
    now = At(2026, 5, 2, 9, 5);
    QWidget form;
    form.resize(570, 470);
    auto* label = new TDatelbl(&form, system);
    label->move(360, 424);
    QCOMPARE(label->text(), QString("2 May 2026  9:05"));
    const QFontMetrics metrics(label->font());
    // The label takes its size from its text without a layout, as wide as the text's advance and
    // one font line high.
    QCOMPARE(label->size(), QSize(metrics.horizontalAdvance(label->text()), metrics.height()));

    auto* timer = label->findChild<QTimer*>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    // In milliseconds: the label looks at the clock twice a minute, so the shown minute lags by
    // about 30 s at most.
    QCOMPARE(timer->interval(), 30000);

    // The timer's round: a longer text widens the label to the right.
    now = At(2026, 9, 22, 23, 45);
    // Called directly in place of the timer, which would make the test wait half a minute.
    label->UpdateTime();
    QCOMPARE(label->text(), QString("22 September 2026  23:45"));
    QCOMPARE(label->pos(), QPoint(360, 424));
    QCOMPARE(label->width(), metrics.horizontalAdvance(label->text()));
    QVERIFY(label->width() > metrics.horizontalAdvance("2 May 2026  9:05"));

    // Transparent: where no text is, the form's colour shows.
    form.setAutoFillBackground(true);
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, QColor(1, 2, 3));
    form.setPalette(palette);
    const QImage image = Grab(form);
    // The measured string ends with the first of the two spaces before the time, so this point
    // falls in the second space, where no glyph is drawn.
    const QPoint gap = label->pos() + QPoint(metrics.horizontalAdvance("22 September 2026 "), 1);
    QCOMPARE(image.pixelColor(gap), QColor(1, 2, 3));
}

void TestParts::coolFormCoversForm() {
    QWidget form;
    form.resize(200, 150);
    auto* first = new QPushButton("before", &form);
    first->setGeometry(10, 10, 60, 20);
    auto* cool = new TCoolForm(&form);
    auto* later = new QPushButton("after", &form);
    later->setGeometry(10, 40, 60, 20);

    // Already true before the form is shown: the size is taken on construction, not only from a
    // later resize.
    QCOMPARE(cool->geometry(), form.rect());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The form is visible by now, so the resize event arrives within this call and the new
    // geometry can be compared without waiting.
    form.resize(240, 170);
    QCOMPARE(cool->geometry(), QRect(0, 0, 240, 170));
    // Under every other control, also those made before it.
    QCOMPARE(form.childAt(20, 15), first);
    QCOMPARE(form.childAt(20, 45), later);
    // This point lies outside both buttons, so the background itself is what the mouse meets
    // there.
    QCOMPARE(form.childAt(150, 100), cool);
    QVERIFY(!cool->autoFillBackground());
    QVERIFY(form.mask().isEmpty());
}

void TestParts::coolFormLeftPressMovesForm() {
    QWidget form(nullptr, Qt::FramelessWindowHint);
    form.setGeometry(100, 100, 200, 150);
    auto* cool = new TCoolForm(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Read only once the window is exposed, since showing it may still change its position.
    const QPoint start = form.pos();

    // No window manager here: the form follows the mouse by hand.
    QTest::mousePress(cool, Qt::LeftButton, {}, QPoint(50, 50));
    // Pressed at (50, 50) and moved to (80, 70), the form has to shift by the difference, (30,
    // 20).
    QTest::mouseMove(cool, QPoint(80, 70));
    QCOMPARE(form.pos(), start + QPoint(30, 20));
    QTest::mouseRelease(cool, Qt::LeftButton, {}, QPoint(80, 70));
    const QPoint moved = form.pos();
    // A move after the release must leave the form alone, which shows that the drag has ended.
    QTest::mouseMove(cool, QPoint(120, 120));
    QCOMPARE(form.pos(), moved);
}

void TestParts::coolFormOtherButtonsDoNothing() {
    QWidget form(nullptr, Qt::FramelessWindowHint);
    form.setGeometry(100, 100, 200, 150);
    auto* cool = new TCoolForm(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QPoint start = form.pos();
    // Each button goes through a whole drag of (40, 30), which would move the form if the button
    // were not told apart.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(cool, button, {}, QPoint(50, 50));
        QTest::mouseMove(cool, QPoint(90, 80));
        QTest::mouseRelease(cool, button, {}, QPoint(90, 80));
        QCOMPARE(form.pos(), start);
    }
}

void TestParts::multiBevelEdges() {
    QWidget box;
    box.resize(100, 80);
    QPalette palette;
    const QColor inside(0, 128, 255), light(250, 250, 250), dark(100, 100, 100);
    palette.setColor(QPalette::Window, inside);
    palette.setColor(QPalette::Light, light);
    palette.setColor(QPalette::Dark, dark);
    box.setPalette(palette);
    box.setAutoFillBackground(true);
    // Made before the bevel, so it stays on top only if the bevel goes beneath its siblings.
    auto* button = new QPushButton("Ok", &box);
    button->setGeometry(40, 60, 30, 15);
    auto* bevel = new TktMultiBevel(&box);
    QCOMPARE(bevel->BevelWidth(), 3);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    box.resize(120, 90); // follows its window
    QCOMPARE(bevel->geometry(), QRect(0, 0, 120, 90));
    const QImage image = Grab(box);
    // Outer 3 pixels raised, the next 3 sunken, then the window's own colour.
    const QColor fromTopLeft[] = {light, light, light, dark, dark, dark, inside};
    const QColor fromBottomRight[] = {dark, dark, dark, light, light, light, inside};
    // i counts pixels inwards from each edge: 0 to 2 are the outer bevel, 3 to 5 the inner, 6 the
    // window's colour. With a size of 120 by 90 the opposite edges start at 119 and 89. The
    // samples keep away from the corners, where light and dark sides meet.
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(image.pixelColor(i, 45), fromTopLeft[i]);
        QCOMPARE(image.pixelColor(60, i), fromTopLeft[i]);
        QCOMPARE(image.pixelColor(119 - i, 45), fromBottomRight[i]);
        QCOMPARE(image.pixelColor(20, 89 - i), fromBottomRight[i]);
    }
    QCOMPARE(image.pixelColor(60, 30), inside);
    // Under the controls, and the mouse goes through it.
    QCOMPARE(box.childAt(45, 65), button);
    // childAt passes over widgets that are transparent for the mouse, so null is expected in the
    // middle and, at (1, 1), on the bevel's own line.
    QCOMPARE(box.childAt(60, 30), nullptr);
    QCOMPARE(box.childAt(1, 1), nullptr);
}

void TestParts::webLabelHover() {
    QWidget box;
    box.resize(300, 100);
    auto* link = new TWebLabel("Orvek Software Website", &box);
    link->setGeometry(96, 56, 162, 16);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QColor normal = link->palette().color(QPalette::WindowText);
    // If the normal colour were already blue, the colour checks below would prove nothing.
    QVERIFY(normal != QColor(Qt::blue));

    // Counts nearly pure blue pixels. The limits leave room for smoothed glyph edges, whose colour
    // is mixed with the background.
    auto bluePixels = [&] {
        const QImage image = Grab(*link);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > 200 && c.red() < 80 && c.green() < 80) ++count;
            }
        return count;
    };
    QCOMPARE(bluePixels(), 0);

    // Starts outside the link, so that the next move, to a point inside its rectangle, enters it.
    QTest::mouseMove(&box, QPoint(10, 10));
    QTest::mouseMove(&box, QPoint(120, 64));
    QTRY_VERIFY(link->font().underline());
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(bluePixels() > 20);

    QTest::mouseMove(&box, QPoint(10, 10));
    QTRY_VERIFY(!link->font().underline());
    QCOMPARE(link->palette().color(QPalette::WindowText), normal);
    QCOMPARE(bluePixels(), 0);

    // Its window closed with the mouse on it: shown again, it is back to normal.
    QTest::mouseMove(&box, QPoint(120, 64));
    QTRY_VERIFY(link->font().underline());
    // Hidden without moving the mouse away first, so the label has to drop its hover look by some
    // way other than an ordinary move off it.
    box.hide();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(!link->font().underline());
    QCOMPARE(link->palette().color(QPalette::WindowText), normal);
}

void TestParts::webLabelClickOpens() {
    // Stands in for the real system and records the addresses in FOpened, so no browser starts.
    TFixedSystem system;
    QList<QUrl>& opened = system.FOpened;
    TWebLabel link("Orvek Software Website", nullptr, system);
    link.resize(162, 16);
    const QUrl site("https://www.example.com/orvek");
    link.SetURL(site);
    QCOMPARE(link.URL(), site);

    QTest::mouseClick(&link, Qt::RightButton, {}, QPoint(20, 8));
    QVERIFY(opened.isEmpty());
    // Pressed on the link but released elsewhere: no click.
    QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(20, 8));
    // The point (200, 40) is outside the 162 by 16 label, yet the release is still delivered to
    // it, so the label has to check the position itself.
    QTest::mouseRelease(&link, Qt::LeftButton, {}, QPoint(200, 40));
    QVERIFY(opened.isEmpty());
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(20, 8));
    // Exactly one entry: the right click and the abandoned press added nothing.
    QCOMPARE(opened, QList<QUrl>{site});
}

// On the borderless main window the caption painter has no caption bar to paint: kept
// as the game has always had it, it leaves the window exactly as it was (docs/deliberate.md).
void TestParts::captionPainterChangesNothing() {
    // Gives both windows the same setup, so that any difference found later comes from the caption
    // painter.
    const auto make = [](QWidget& form) {
        form.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        form.resize(200, 150);
        QPalette pal = form.palette();
        pal.setColor(QPalette::Window, QColor(10, 200, 30));
        form.setPalette(pal);
        form.setAutoFillBackground(true);
        (new QPushButton("Start", &form))->setGeometry(20, 20, 80, 30);
    };
    QWidget plain, painted;
    make(plain);
    make(painted);
    // Attached before the window is shown, so it is present through showing and the first
    // painting.
    auto* caption = new TMSOfficeCaption(&painted);
    QCOMPARE(caption->parent(), &painted);
    for (QWidget* form : {&plain, &painted}) {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
    }
    QCOMPARE(painted.windowFlags(), plain.windowFlags());
    QCOMPARE(painted.windowTitle(), plain.windowTitle());
    // Only the sizes are compared, as two separate windows may be placed at different positions.
    QCOMPARE(painted.geometry().size(), plain.geometry().size());
    // The search is recursive, so a widget added at any depth would show up as a differing count.
    QCOMPARE(painted.findChildren<QWidget*>().size(), plain.findChildren<QWidget*>().size());
    QCOMPARE(Grab(painted), Grab(plain));
}

QTEST_MAIN(TestParts)
#include "tst_parts.moc"
