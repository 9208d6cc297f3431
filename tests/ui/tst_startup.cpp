// Start-up's order: the six windows made at once, or the five side windows
// made after the main window's first paint and always before the first
// input event, and not at all by a start that never shows the main window.
#include "support/FixedSystem.h"
#include "support/RuntimeDir.h"
#include "topten/Entertop.h"
#include "topten/Top10.h"
#include "ui/About.h"
#include "ui/Main.h"
#include "ui/Score.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

TFixedSystem System;
using At = TWindows::TSideWindowsAt;

bool SideWindowsMade(const TWindows& w) {
    return w.About && w.EnterTop && w.Top10 && w.Score && w.Form1;
}

bool NoSideWindows(const TWindows& w) {
    return !w.About && !w.EnterTop && !w.Top10 && !w.Score && !w.Form1;
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void madeAtOnceByDefault() {
        TWindows windows(System);
        QVERIFY(windows.Main);
        QVERIFY(SideWindowsMade(windows));
    }

    // Made after the first paint, they are the same windows in the same
    // places as those made at once.
    void deferredUntilTheFirstPaint() {
        QRect about, enterTop, top10;
        {
            TWindows once(System, At::Once);
            about = once.About->geometry();
            enterTop = once.EnterTop->geometry();
            top10 = once.Top10->geometry();
        }
        TWindows windows(System, At::AfterFirstPaint);
        QVERIFY(windows.Main);
        QVERIFY(NoSideWindows(windows));
        windows.Main->show();
        QTRY_VERIFY(SideWindowsMade(windows));
        QCOMPARE(windows.About->geometry(), about);
        QCOMPARE(windows.EnterTop->geometry(), enterTop);
        QCOMPARE(windows.Top10->geometry(), top10);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 windows.About.get(), windows.EnterTop.get(), windows.Top10.get(),
                 windows.Score.get(), windows.Form1.get()})
            QVERIFY(!w->isVisible());
    }

    // An input event that comes before the paint finds them made: How to
    // Play shows the scoring help.
    void inputBeforeThePaintFindsThem() {
        TWindows windows(System, At::AfterFirstPaint);
        QVERIFY(NoSideWindows(windows));
        QTest::mouseClick(windows.Main->HowPlayBtn, Qt::LeftButton);
        QVERIFY(SideWindowsMade(windows));
        QVERIFY(windows.Score->isVisible());
        windows.Score->hide();
    }

    // A start that hands over to a running instance never shows its main
    // window and never makes the others.
    void neverShownNeverMade() {
        TWindows windows(System, At::AfterFirstPaint);
        QTest::qWait(200);
        QVERIFY(NoSideWindows(windows));
    }
};

int main(int argc, char** argv) {
    // Keep the single-instance guard away from a real session's.
    const auto runtime = UsePrivateRuntimeDir();
    if (!runtime) return 1;
    QApplication::setApplicationName("Pentolo");
    QApplication app(argc, argv);
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
