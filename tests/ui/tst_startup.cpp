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
#include <algorithm>
#include <QFile>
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

// The font files the process has mapped: a face Qt has loaded.
QStringList MappedFontFiles() {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) return {};
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && (path.endsWith(".ttf") || path.endsWith(".otf")) &&
            !files.contains(path))
            files << path;
    }
    files.sort();
    return files;
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // First, while no test has loaded a face: the side windows are made at
    // start, but read their fonts only when a player opens them. (A line edit
    // lays out its empty text in the toolkit's default face as it is made,
    // whatever its own font; that face is read first here.)
    void sideWindowsReadTheirFontsWhenShown() {
        TWindows windows(System, At::AfterFirstPaint);
        QVERIFY(QFontMetrics(QApplication::font()).height() > 0);
        const QStringList before = MappedFontFiles();
        windows.MakeSideWindows();
        QCOMPARE(MappedFontFiles(), before);
        for (QWidget* w : std::initializer_list<QWidget*>{
                 windows.EnterTop.get(), windows.Top10.get(), windows.Score.get()}) {
            w->show();
            w->hide();
        }
        const QStringList shown = MappedFontFiles();
        QVERIFY2(std::any_of(shown.begin(), shown.end(),
                             [&](const QString& f) {
                                 return !before.contains(f) && f.contains("Liberation");
                             }),
                 qPrintable(shown.join(' ')));
    }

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
