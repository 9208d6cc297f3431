// What the Linux build tells a screen reader through a game played by the given moves: the
// windows made and played on the offscreen platform, with Qt's accessibility switched on as
// Orca switches it on, and the text of every notification shown printed in order, one JSON
// object a line ({"text": ..., "window": its window's title}).
//
//   reader_texts TIME_OF_DAY MOVES
//
// TIME_OF_DAY is the milliseconds of the UTC day the first Start reads (which seeds its
// dice); MOVES a file of moves, one a line, each as a player makes it:
//   start | roll | top10     a click on Start, Roll, Top ten
//   die N                    a click on die N
//   key N                    the digit N pressed
//   enter K                  a click on category K's button
//   register NAME<TAB>QUOTE  in the registration once it has told its text: the name typed,
//                            Tab, the quote typed, Return
//   close                    in the list once it has told its text: Return
// A move into a dialog follows the move that opens it.
#include "platform/system/Launch.h"
#include "platform/window/WindowManager.h"
#include "support/FixedSystem.h"
#include "support/ReaderListener.h"
#include "support/RuntimeDir.h"
#include "topten/TopTool.h"
#include "ui/Dice.h"
#include "ui/Main.h"
#include "ui/Startup.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

[[noreturn]] void Fail(const QString& why) {
    std::fprintf(stderr, "reader_texts: %s\n", qPrintable(why));
    std::exit(2);
}

// How long a dialog tells nothing more before the player acts in it.
constexpr int QuietMs = 300;

bool IsDialogMove(const QString& move) {
    return move.startsWith(QLatin1String("register ")) || move == QLatin1String("close");
}

class TPlayer {
public:
    TPlayer(TfrmMain& main, TReaderListener& reader, QStringList moves)
        : FMain(main), FReader(reader), FMoves(std::move(moves)) {}

    void Play() {
        for (FNext = 0; FNext < FMoves.size();) {
            const QString move = FMoves[FNext++];
            if (IsDialogMove(move)) Fail("a move into no dialog: " + move);
            ArmDialogMoves(nullptr);
            MainMove(move);
            QCoreApplication::processEvents();
        }
    }

private:
    // The dialog moves that follow the move about to be made are made in the dialog it opens,
    // from inside its modal loop; each may open the next dialog.
    void ArmDialogMoves(QWidget* outer) {
        if (FNext >= FMoves.size() || !IsDialogMove(FMoves[FNext])) return;
        const QString move = FMoves[FNext++];
        const qsizetype toldBefore = FReader.Shown.size();
        auto* timer = new QTimer(&FMain);
        QDeadlineTimer deadline(10000);
        auto told = std::make_shared<qsizetype>(toldBefore);
        auto quiet = std::make_shared<QElapsedTimer>();
        QObject::connect(timer, &QTimer::timeout, timer, [=, this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (deadline.hasExpired()) Fail("no dialog for: " + move);
            // The dialog is up and has told what it tells as it opens: its text, and nothing
            // more for a while.
            if (FReader.Shown.size() != *told) {
                *told = FReader.Shown.size();
                quiet->start();
            }
            if (!modal || modal == outer || !modal->isActiveWindow() ||
                FReader.Shown.size() <= toldBefore ||
                FReader.Shown.last().Window != modal->windowHandle() || quiet->elapsed() < QuietMs)
                return;
            timer->stop();
            timer->deleteLater();
            ArmDialogMoves(modal);
            QWidget* focus = modal->focusWidget() ? modal->focusWidget() : modal;
            if (move == QLatin1String("close")) {
                QTest::keyClick(focus, Qt::Key_Return);
                return;
            }
            const QStringList fields = move.mid(9).split(QLatin1Char('\t'));
            QTest::keyClicks(focus, fields.value(0));
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = modal->focusWidget() ? modal->focusWidget() : modal;
            QTest::keyClicks(focus, fields.value(1));
            QTest::keyClick(focus, Qt::Key_Return);
        });
        timer->start(10);
    }

    void Click(QWidget* control) {
        if (!control) Fail("no such control");
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }

    void MainMove(const QString& move) {
        const QStringList words = move.split(QLatin1Char(' '));
        const int n = words.value(1).toInt();
        if (move == QLatin1String("start"))
            Click(FMain.btnNewGame);
        else if (move == QLatin1String("roll"))
            Click(FMain.btnRoll);
        else if (move == QLatin1String("top10"))
            Click(FMain.btnTop10);
        else if (words[0] == QLatin1String("die") && n >= 1 && n <= DiceCount)
            Click(FMain.Dice[n]);
        else if (words[0] == QLatin1String("enter") && n >= 1 && n <= CategoryCount)
            Click(FMain.FCatButtons[n]);
        else if (words[0] == QLatin1String("key") && n >= 1 && n <= DiceCount)
            QTest::keyClick(FMain.focusWidget() ? FMain.focusWidget() : &FMain,
                            Qt::Key(Qt::Key_0 + n));
        else
            Fail("no such move: " + move);
    }

    TfrmMain& FMain;
    TReaderListener& FReader;
    QStringList FMoves;
    qsizetype FNext = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) Fail("usage: reader_texts TIME_OF_DAY MOVES");
    bool number = false;
    const uint32_t timeOfDay = QByteArray(argv[1]).toUInt(&number);
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!number || !file.open(QIODevice::ReadOnly)) Fail("usage: reader_texts TIME_OF_DAY MOVES");
    const QStringList moves =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    const auto runtime = UsePrivateRuntimeDir();
    if (!runtime) Fail("no runtime folder");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setApplicationName("Pentolo");
    QApplication app(argc, argv);
    SettleLook();
    KeepOldWindowNames();
    TReaderListener reader;
    TFixedSystem system;
    system.FTimesOfDay = {timeOfDay};
    QTemporaryDir lists;
    if (!lists.isValid()) Fail("no folder for the list");
    TWindows windows(system, nullptr,
                     std::make_unique<TTopTenList>(lists.filePath("pentT10").toStdString()));
    windows.Main->show();
    if (!QTest::qWaitForWindowActive(windows.Main.get())) Fail("the main window is not active");

    TPlayer(*windows.Main, reader, moves).Play();
    QTest::qWait(QuietMs);

    for (const TShownNotice& n : reader.Shown) {
        const QJsonObject line{{"text", n.Text}, {"window", n.Window ? n.Window->title() : ""}};
        std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    }
    return 0;
}
