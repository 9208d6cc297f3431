#include "platform/window/Activation.h"
#include "platform/window/FixedSizeGuard.h"
#include "platform/window/Placement.h"
#include "platform/window/WindowManager.h"
#include "platform/window/WindowShape.h"

#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>

class TestWindows : public QObject {
    Q_OBJECT

private slots:
    void roundRectRegionIsSymmetricAndRounded();
    void placement_data();
    void placement();
    void fixedSizeGuardUndoesAndReports();
    void captionAndIcon();
    void activationRule();
};

void TestWindows::roundRectRegionIsSymmetricAndRounded() {
    const int w = 570, h = 470;
    const QRegion r = RoundRectRegion(0, 0, w, h, 40, 40);
    QCOMPARE(r.boundingRect(), QRect(0, 0, w, h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w / 2; ++x) {
            const bool in = r.contains(QPoint(x, y));
            if (in != r.contains(QPoint(w - 1 - x, y)) || in != r.contains(QPoint(x, h - 1 - y))) {
                QFAIL(qPrintable(QStringLiteral("not symmetric at %1,%2").arg(x).arg(y)));
            }
        }
    }
    QVERIFY(!r.contains(QPoint(0, 0)));
    QVERIFY(!r.contains(QPoint(5, 5)));
    QVERIFY(r.contains(QPoint(20, 20)));
    QVERIFY(r.contains(QPoint(6, 6))); // the centre (6.5, 6.5) lies 19.1 from (20, 20)
    for (QPoint p :
         {QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1)}) {
        QVERIFY2(r.contains(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    }
    QVERIFY(!r.contains(QPoint(w, h / 2)));
    QVERIFY(!r.contains(QPoint(w / 2, h)));
    // The corner narrows the rows steadily towards the top; from row 20 on they are whole.
    int lastLeft = w;
    for (int y = 0; y <= 20; ++y) {
        int left = 0;
        while (!r.contains(QPoint(left, y))) ++left;
        QVERIFY(left <= lastLeft);
        lastLeft = left;
    }
    QCOMPARE(lastLeft, 0);

    // Shifted and with the corners given the other way round: the same shape moved.
    QCOMPARE(RoundRectRegion(w + 10, h + 20, 10, 20, 40, 40), r.translated(10, 20));
}

void TestWindows::placement_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("divX");
    QTest::addColumn<int>("divY");
    QTest::addColumn<bool>("centred");  // CenterOnScreen rather than PlaceOnScreen
    QTest::addColumn<QPoint>("offset"); // from the screen's top-left, on the 800 x 800 screen
    QTest::newRow("main window centred") << QSize(570, 470) << 2 << 2 << true << QPoint(115, 165);
    QTest::newRow("odd difference") << QSize(571, 471) << 2 << 2 << true << QPoint(114, 164);
    QTest::newRow("too big: raised to 0") << QSize(1001, 900) << 2 << 2 << true << QPoint(0, 0);
    QTest::newRow("registration dialog") << QSize(457, 228) << 2 << 3 << false << QPoint(171, 190);
    QTest::newRow("too big dialog: toward zero")
        << QSize(1001, 802) << 2 << 3 << false << QPoint(-100, 0);
}

void TestWindows::placement() {
    QFETCH(QSize, window);
    QFETCH(int, divX);
    QFETCH(int, divY);
    QFETCH(bool, centred);
    QFETCH(QPoint, offset);
    QWidget w;
    const QRect screen = w.screen()->geometry();
    // The test's environment gives the offscreen platform this screen (CMakeLists.txt).
    QCOMPARE(screen.size(), QSize(800, 800));
    w.resize(window);
    if (centred) {
        CenterOnScreen(&w);
    } else {
        PlaceOnScreen(&w, divX, divY);
    }
    QCOMPARE(w.pos(), screen.topLeft() + offset);
}

void TestWindows::fixedSizeGuardUndoesAndReports() {
    const QSize fixed(570, 470);
    QWidget w;
    w.resize(fixed);
    QList<QSize> sizes;
    QList<Qt::WindowStates> states;
    new TFixedSizeGuard(&w, [&] {
        sizes << w.size();
        states << w.windowState();
    });
    QCOMPARE(w.minimumSize(), fixed);
    QCOMPARE(w.maximumSize(), fixed);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // A size request of the window's own is refused by the size limits.
    w.resize(600, 500);
    QCOMPARE(w.size(), fixed);

    // Changes that reach the window anyway, as from a window manager that ignores the
    // size hints, are reported and undone.
    w.windowHandle()->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    sizes.clear();
    w.windowHandle()->resize(640, 520);
    QTRY_VERIFY(sizes.contains(QSize(640, 520)));
    QTRY_COMPARE(w.size(), fixed);
    QCOMPARE(sizes.last(), fixed);

    for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        states.clear();
        w.setWindowState(state);
        QVERIFY(states.contains(state));
        QTRY_COMPARE(w.windowState(), Qt::WindowNoState);
        QCOMPARE(states.last(), Qt::WindowNoState);
        QCOMPARE(w.size(), fixed);
    }

    // Minimising and restoring bring no resize event, yet each one is reported, and the
    // window's state is already the new one when it is.
    states.clear();
    w.showMinimized();
    QTRY_VERIFY(!states.isEmpty());
    QVERIFY(
        std::all_of(states.begin(), states.end(), [](auto s) { return s & Qt::WindowMinimized; }));
    states.clear();
    w.showNormal();
    QTRY_VERIFY(!states.isEmpty());
    QVERIFY(
        std::none_of(states.begin(), states.end(), [](auto s) { return s & Qt::WindowMinimized; }));
    QCOMPARE(w.size(), fixed);
}

void TestWindows::captionAndIcon() {
    QWidget w;
    QCOMPARE(WindowCaption(&w), QString());
    for (const QString& caption :
         {QStringLiteral("Calculator"), QStringLiteral("a[*]b"), QString()}) {
        SetWindowCaption(&w, caption);
        QCOMPARE(WindowCaption(&w), caption);
    }
    SetWindowCaption(&w, QStringLiteral("x[*]"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // What the window system is given, not Qt's marker for a modified document.
    QCOMPARE(w.windowHandle()->title(), QStringLiteral("x[*]"));
    QCOMPARE(WindowCaption(&w), QStringLiteral("x[*]"));

    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pm(size, size);
        pm.fill(Qt::green);
        icon.addPixmap(pm);
    }
    SetWindowClassIcon(&w, icon);
    QCOMPARE(WindowClassIcon(&w).cacheKey(), icon.cacheKey());
    QCOMPARE(w.windowHandle()->icon().cacheKey(), icon.cacheKey());
}

void TestWindows::activationRule() {
    QWidget form, dialog, other;
    form.setWindowTitle(QStringLiteral("form"));
    int activations = 0;
    WatchActivation(&form, [&] { ++activations; });

    // Start-up: no window of ours had the focus before.
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(activations, 1);

    // A dialog of ours takes the focus and gives it back.
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(activations, 1);
    dialog.hide();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(activations, 2);

    // A message box is the system's: closing it activates nothing.
    {
        QMessageBox box(QMessageBox::Information, QStringLiteral("box"), QStringLiteral("text"),
                        QMessageBox::Ok, &form);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), box.windowHandle());
        box.hide();
        form.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), form.windowHandle());
        QCOMPARE(activations, 2);
    }

    // Coming back from another application: the focus goes from the form to no window of
    // ours and back. The offscreen platform never leaves the program without a focus
    // window, so the window system's two notifications are given here by hand.
    emit qGuiApp->focusWindowChanged(nullptr);
    emit qGuiApp->focusWindowChanged(form.windowHandle());
    QCOMPARE(activations, 2);

    // From another window of ours by way of another application: that window was the
    // last of ours to have the focus, so the form counts as activated.
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    emit qGuiApp->focusWindowChanged(nullptr);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(activations, 3);
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
