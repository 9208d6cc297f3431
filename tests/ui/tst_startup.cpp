// Start-up's order: the list, the main window and the empty window made at
// once; each side window made the first time it is asked for, even before the
// main window has painted, and then the same window every time.
#include "platform/controls/BitBtn.h"
#include "platform/controls/PaintBox.h"
#include "support/FixedSystem.h"
#include "support/ModalWatch.h"
#include "support/RuntimeDir.h"
#include "topten/Entertop.h"
#include "topten/ListFiles.h"
#include "topten/Top10.h"
#include "ui/About.h"
#include "ui/Main.h"
#include "ui/Score.h"
#include "ui/SideWindows.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

namespace {

TFixedSystem System;

// Whether a control has painted.
class TPaintWatch : public QObject {
public:
    explicit TPaintWatch(QWidget* w) { w->installEventFilter(this); }
    bool Seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) Seen = true;
        return false;
    }
};

#ifndef Q_OS_WIN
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
#endif

// Presses a button as a screen reader does, through its accessible action.
void PressAccessibly(QWidget* button) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    // First, while no test has loaded a face: making the side windows reads
    // no font; showing them does. (A line edit lays out its empty text in the
    // toolkit's default face as it is made, whatever its own font; that face
    // is read first here.)
#ifndef Q_OS_WIN // the files a process has mapped, as Linux lists them
    void sideWindowsReadTheirFontsWhenShown() {
        TWindows windows(System);
        QVERIFY(QFontMetrics(QApplication::font()).height() > 0);
        const QStringList before = MappedFontFiles();
        TSideWindows& side = *windows.Side;
        QWidget* made[] = {&side.About(), &side.EnterTop(), &side.Top10(), &side.Score()};
        QCOMPARE(MappedFontFiles(), before);
        for (QWidget* w : {made[1], made[2], made[3]}) {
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
#endif

    // A property a window's design names that its control does not have
    // becomes a dynamic property of that name and sets nothing: every
    // dynamic property of every window is one that the program reads.
    void designsSetOnlyPropertiesTheControlsHave() {
        TWindows windows(System);
        TSideWindows& side = *windows.Side;
        QWidget* const forms[] = {windows.Main.get(), &side.About(), &side.EnterTop(),
                                  &side.Top10(),      &side.Score(), windows.Form1.get()};
        const QList<QByteArray> read = {"VclFont", "showHint", "hiddenFromReaders", "readAsTable"};
        int checked = 0;
        for (QWidget* form : forms) {
            QList<QObject*> objects = form->findChildren<QObject*>();
            objects.prepend(form);
            for (QObject* o : objects)
                for (const QByteArray& name : o->dynamicPropertyNames()) {
                    QVERIFY2(read.contains(name),
                             qPrintable(o->objectName() + ": " + QString::fromLatin1(name)));
                    ++checked;
                }
        }
        QVERIFY(checked > 0); // the designs' fonts at least
    }

    // Start-up asks the system it is handed where the program lies and what
    // the environment says: a program in a folder the player cannot write
    // keeps the player's list in their data folder.
    void theListIsPlacedFromTheSystemsFacts_data() {
        QTest::addColumn<QByteArray>("dataHome"); // unset when null
        QTest::addColumn<QString>("expected");    // under the home folder
#ifdef Q_OS_WIN
        QTest::newRow("data home")
            << QByteArray("C:\\srv\\data") << "C:\\srv\\data\\Pentolo\\pentolo.T10";
        QTest::newRow("unset") << QByteArray()
                               << "C:\\srv\\home\\AppData\\Roaming\\Pentolo\\pentolo.T10";
        QTest::newRow("relative") << QByteArray("data")
                                  << "C:\\srv\\home\\AppData\\Roaming\\Pentolo\\pentolo.T10";
#else
        QTest::newRow("data home") << QByteArray("/srv/data") << "/srv/data/pentolo/pentT10";
        QTest::newRow("unset") << QByteArray() << "/srv/home/.local/share/pentolo/pentT10";
        QTest::newRow("relative") << QByteArray("data") << "/srv/home/.local/share/pentolo/pentT10";
#endif
    }
    void theListIsPlacedFromTheSystemsFacts() {
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, expected);
        TFixedSystem system;
#ifdef Q_OS_WIN
        system.FExePath = "C:\\nonexistent-pentolo\\games\\pentolo.exe";
        system.FHome = "C:\\srv\\home";
#else
        system.FExePath = "/nonexistent-pentolo/games/pentolo";
        system.FHome = "/srv/home";
#endif
        system.FEnvironment.emplace();
        if (!dataHome.isNull()) system.FEnvironment->insert(DataHomeVariable, dataHome);
        TWindows windows(system);
        QCOMPARE(QString::fromStdString(windows.TopTen->Path()), expected);
    }

    // Start makes the main window and the empty one, hidden; the first paint
    // of the main window makes no side window.
    void startMakesNoSideWindow() {
        TWindows windows(System);
        QVERIFY(windows.Main && windows.Form1);
        QVERIFY(!windows.Form1->isVisible());
        // The empty window as designed: its caption and size, no control.
        QCOMPARE(windows.Form1->windowTitle(), QString("Form1"));
        QCOMPARE(windows.Form1->size(), QSize(870, 500));
        QVERIFY(windows.Form1->findChildren<QWidget*>().isEmpty());
        QVERIFY(!windows.Side->AnyMade());
        TPaintWatch painted(windows.Main->PaintBox1); // the sheet, under no other control
        windows.Main->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows.Main.get()));
        QTRY_VERIFY(painted.Seen);
        QVERIFY(!windows.Side->AnyMade());
    }

    // The empty window, made at start with the main window, is never shown, also when
    // another window opens and closes (docs/deliberate.md).
    void emptyWindowIsNeverShown() {
        TWindows windows(System);
        QWidget* empty = windows.Form1.get();
        QVERIFY(empty && empty->isWindow());
        QCOMPARE(empty->objectName(), QString("Form1"));
        windows.Main->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows.Main.get()));
        TModalWatch ok([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        windows.Main->btnAboutClick();
        QVERIFY(ok.Acted());
        QVERIFY(!empty->isVisible());
    }

    // Each side window is made once, hidden, and handed out again: the
    // registration keeps the name it remembers from one game to the next.
    void eachSideWindowIsMadeOnce() {
        TWindows windows(System);
        TSideWindows& side = *windows.Side;
        QWidget* first[] = {&side.About(), &side.EnterTop(), &side.Top10(), &side.Score()};
        QWidget* again[] = {&side.About(), &side.EnterTop(), &side.Top10(), &side.Score()};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(again[i], first[i]);
            QVERIFY(!first[i]->isVisible());
        }
        side.EnterTop().FLastName = "Ann";
        QCOMPARE(side.EnterTop().FLastName, QString("Ann"));
    }

    // A window made after the main window has shown stands where one made
    // before it does.
    void placedAlikeWheneverMade() {
        QRect early[3];
        {
            TWindows windows(System);
            early[0] = windows.Side->About().geometry();
            early[1] = windows.Side->EnterTop().geometry();
            early[2] = windows.Side->Top10().geometry();
        }
        TWindows windows(System);
        windows.Main->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows.Main.get()));
        QCOMPARE(windows.Side->About().geometry(), early[0]);
        QCOMPARE(windows.Side->EnterTop().geometry(), early[1]);
        QCOMPARE(windows.Side->Top10().geometry(), early[2]);
    }

    // A screen reader may press About, Top ten and How to Play as soon as
    // the main window exists, before it has painted: each opens its window.
    void pressesBeforeTheFirstPaintOpenTheirWindows() {
        TWindows windows(System);
        TfrmMain* main = windows.Main.get();
        QVERIFY(!main->isVisible());
        QVERIFY(!windows.Side->AnyMade());

        bool aboutOpened = false;
        TModalWatch about([&](QWidget* w) {
            aboutOpened = qobject_cast<TfrmAbout*>(w) != nullptr;
            static_cast<QDialog*>(w)->accept();
        });
        PressAccessibly(main->btnAbout);
        QTRY_VERIFY(about.Acted());
        QVERIFY(aboutOpened);
        QVERIFY(!about.GaveUp());

        bool listOpened = false;
        TModalWatch list([&](QWidget* w) {
            listOpened = qobject_cast<TfrmTop10*>(w) != nullptr;
            static_cast<QDialog*>(w)->accept();
        });
        PressAccessibly(main->btnTop10);
        QTRY_VERIFY(list.Acted());
        QVERIFY(listOpened);
        QVERIFY(!list.GaveUp());

        PressAccessibly(main->HowPlayBtn);
        QTRY_VERIFY(windows.Side->Score().isVisible());
        windows.Side->Score().hide();
        QVERIFY(!main->isVisible());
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
