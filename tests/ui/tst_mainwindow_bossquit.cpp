// Boss and the end: the disguise leaves the game as it was, closing the last
// shown window does not end the program, Quit asks only during a game, and
// every end in order, Quit's or the window system's, writes the list.
#include "platform/window/WindowManager.h"
#include "topten/TopTool.h"
#include "ui/BossTool.h"
#include "ui/MainWindowTest.h"
#include "ui/Score.h"
#include "ui/SideWindows.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

// Ends the program's loop with 2 should a test leave it running: the test fails instead of
// hanging.
class TLoopGuard {
public:
    TLoopGuard() {
        FTimer.setSingleShot(true);
        QObject::connect(&FTimer, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        FTimer.start(10000);
    }

private:
    QTimer FTimer;
};

} // namespace

class MainWindowBossQuitTest : public QObject, TMainWindowTest {
    Q_OBJECT

private slots:
    void init() { Fresh(); }
    void cleanup() { Done(); }

    void bossLeavesTheGameAsItWas() {
        M->btnNewGameClick();
        M->btnRollClick();
        M->Dice1Click(M->Dice[2]);
        M->btnRollClick();
        const int rollNo = M->Game().RollNo();
        const QString rollCaption = M->btnRoll->text();
        QList<int> dice, held, potentials;
        for (int i = 1; i <= 5; ++i) {
            dice << M->Dice[i]->Value();
            held << M->Game().Dice()[i].Held;
        }
        for (int c = 1; c <= CategoryCount; ++c) potentials << M->Game().Potential()[c];

        M->btnBossClick();
        QVERIFY(BossActive());
        QCOMPARE(WindowCaption(M), QString("Calculator"));
        M->showNormal();
        QTRY_VERIFY(!BossActive());
        QVERIFY(M->isVisible());
        QCOMPARE(WindowCaption(M), QString());

        QVERIFY(M->Game().Playing());
        QCOMPARE(M->Game().RollNo(), rollNo);
        QCOMPARE(M->btnRoll->text(), rollCaption);
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(int(M->Dice[i]->Value()), dice[i - 1]);
            QCOMPARE(int(M->Game().Dice()[i].Held), held[i - 1]);
        }
        for (int c = 1; c <= CategoryCount; ++c)
            QCOMPARE(M->Game().Potential()[c], potentials[c - 1]);
        // The throw's potentials can still be entered.
        M->BitBtn1Click(M->FCatButtons[Chance]);
        QCOMPARE(M->Game().Scores()[Chance], potentials[Chance - 1]);
    }

    void closingTheLastShownWindowDoesNotEndTheProgram() {
        // The main window hidden (Boss without a window manager), the help page closed.
        M->hide();
        TScoreFrm& help = W->Windows->Side->Score();
        help.show();
        // The program's own loop: only there does Qt end a program by itself. Once Qt has
        // seen the last window close (its signal), what it does about it is queued ahead of
        // the exit(1) queued here: an end by Qt would leave the loop with 0. The queued
        // calls go with `watch` should the test fail.
        QObject watch;
        connect(qApp, &QGuiApplication::lastWindowClosed, &watch, [&watch] {
            QMetaObject::invokeMethod(
                &watch, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        });
        QTimer::singleShot(0, &watch, [&help] { help.CloseBtn->click(); });
        TLoopGuard guard;
        QCOMPARE(QApplication::exec(), 1);
        QVERIFY(!help.isVisible());
        M->show();
    }

    void quitAsksOnlyDuringAGame() {
        const QString file = QString::fromStdString(W->Windows->TopTen->Path());
        QFile::remove(file);
        M->btnNewGameClick();
        QString text, caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        TModalWatch no([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            text = box->text(), caption = box->windowTitle(), icon = box->icon();
            box->button(QMessageBox::No)->click();
        });
        M->btnQuitClick();
        QVERIFY(no.Acted());
        QCOMPARE(text, QString("Really quit?"));
        QCOMPARE(caption, QString("Please confirm"));
        QCOMPARE(icon, QMessageBox::Question);
        QVERIFY(M->Game().Playing());
        QVERIFY(!QFile::exists(file));

        // No game in progress: no question, the list is written and the program ends. In
        // the program's own loop, which the end leaves: outside it, the end would stay
        // asked for, and every later modal window of the test would return at once.
        EndGame();
        TModalWatch none([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        QTimer::singleShot(0, M, [this] { M->btnQuitClick(); });
        TLoopGuard guard;
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!none.Acted());
        QCOMPARE(QFileInfo(file).size(), qint64(640));
    }

    void aCloseByTheWindowSystemWritesTheListWithoutAsking_data() {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("no game") << false << false;
        QTest::newRow("during a game") << true << false;
        QTest::newRow("during a game, hidden by Boss") << true << true;
    }

    // The task bar's close, Alt+F4, the window manager's and the session's end all reach the
    // window as the window system's close of it.
    void aCloseByTheWindowSystemWritesTheListWithoutAsking() {
        QFETCH(bool, playing);
        QFETCH(bool, hidden);
        TTopTenList& list = *W->Windows->TopTen;
        const QString file = QString::fromStdString(list.Path());
        QFile::remove(file);
        // What a confirmed registration puts in the list.
        list.Add("Closer", "Closed by the system", 200, 7);
        if (playing) {
            M->btnNewGameClick();
            M->btnRollClick();
        }
        if (hidden) M->hide();
        TModalWatch none([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        QTimer::singleShot(0, M, [this] { M->windowHandle()->close(); });
        TLoopGuard guard;
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY2(!none.Acted(), "the close asked a question");
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QCOMPARE(bytes.size(), 640);
        QCOMPARE(bytes.mid(1, 6), QByteArray("Closer"));

        // A second request to end, once the program has ended, writes nothing more.
        saved.close();
        QFile::remove(file);
        M->FormClose();
        QVERIFY(!QFile::exists(file));
    }
};

int main(int argc, char** argv) {
    return RunWindowTest<MainWindowBossQuitTest>(argc, argv);
}

#include "tst_mainwindow_bossquit.moc"
