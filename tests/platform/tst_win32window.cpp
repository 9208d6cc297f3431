// On a platform plugin without system windows (offscreen), a window id is a number of Qt's
// own; the Win32 calls behind the shape and the class icon must not take it for a window.
#include "platform/window/WindowManager.h"
#include "platform/window/WindowShape.h"

#include <QPixmap>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <vector>

#include <windows.h>

class Win32WindowTest : public QObject {
    Q_OBJECT
private slots:
    void offscreenIdsReachNoSystemWindow();
};

// Qt's offscreen windows are numbered 1, 2, 3 ...; the system also takes a handle's low word
// alone for its window. The test makes windows until one's number is the low word of a real
// window of the process, and shapes and dresses each one as the main window is.
void Win32WindowTest::offscreenIdsReachNoSystemWindow() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    // A message-only window: the tests run with no display for the system's windows.
    const HWND real = CreateWindowExW(0, L"STATIC", L"bystander", 0, 0, 0, 100, 100, HWND_MESSAGE,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
    QVERIFY(real);
    const auto alias = reinterpret_cast<HWND>(reinterpret_cast<UINT_PTR>(real) & 0xFFFF);
    QVERIFY2(IsWindow(alias), "the system no longer takes a handle's low word for the window");
    const auto iconBefore = GetClassLongPtrW(real, GCLP_HICON);

    QPixmap picture(32, 32);
    picture.fill(Qt::red);
    std::vector<std::unique_ptr<QWidget>> windows;
    bool met = false;
    while (!met && windows.size() < 0x10000) {
        auto w = std::make_unique<QWidget>();
        w->resize(100, 100);
        SetRoundWindowRgn(w.get(), 100, 100, 20, 20);
        w->show();
        SetWindowClassIcon(w.get(), QIcon(picture));
        (void)ScreenOrigin(w.get());
        met = w->windowHandle()->winId() == reinterpret_cast<WId>(alias);
        windows.push_back(std::move(w));
    }
    QVERIFY(met);

    const HRGN region = CreateRectRgn(0, 0, 0, 0);
    QCOMPARE(GetWindowRgn(real, region), ERROR); // no region was set on it
    DeleteObject(region);
    QCOMPARE(GetClassLongPtrW(real, GCLP_HICON), iconBefore);
    DestroyWindow(real);
}

QTEST_MAIN(Win32WindowTest)
#include "tst_win32window.moc"
