// What the Linux build tells a screen reader through a game played by the given moves: the
// windows made and played on the offscreen platform, with Qt's accessibility switched on as
// Orca switches it on, and every text Orca is given to say printed in order, one JSON object
// a line ({"text": ..., "window": its window's title, "by": how}): each notification shown
// ("notification"), the dice's name as they take the focus after a turn's last throw
// ("focus"), a window's description as it becomes active ("description").
//
//   reader_texts TIME_OF_DAY MOVES [TOP_TEN]
//
// TIME_OF_DAY is the milliseconds of the UTC day the first Start reads (which seeds its
// dice); MOVES a file of moves, one a line, each as a player makes it:
//   start | roll | top10     a click on Start, Roll, Top ten
//   die N                    a click on die N
//   key N                    the digit N pressed (0 to 5)
//   enter K                  a click on category K's button
//   register NAME<TAB>QUOTE  in the registration once it has told its text: the name typed,
//                            Tab, the quote typed, Return
//   clear                    in the list once it has told its text: a click on Clear, and
//                            Return (Yes) in the question
//   close                    in the list once it has told its text: a click on Ok
// A move into a dialog follows the move that opens it. TOP_TEN is a list's file to start with
// (a copy of it is played), else the list is empty.
#include "platform/system/Launch.h"
#include "platform/window/WindowManager.h"
#include "support/FixedSystem.h"
#include "support/ReaderListener.h"
#include "support/RuntimeDir.h"
#include "topten/TopTool.h"
#include "ui/Dice.h"
#include "ui/Main.h"
#include "ui/Startup.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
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
    return move.startsWith(QLatin1String("register ")) || move == QLatin1String("close") ||
           move == QLatin1String("clear");
}

// A text Orca is given to say, the window it is in, and how it comes.
struct THeard {
    QString Text;
    QPointer<QWindow> Window;
    const char* By;
};

// What Orca is given to say, in order: the notifications shown, the name of the dice as they
// take the focus (a reader says a focused object's name), and the description of a window
// as it becomes active, once its own activation has set it.
class TEar : public QObject {
public:
    explicit TEar(TReaderListener& reader) {
        reader.OnEvent = [this](QAccessibleEvent* event) { Hear(event); };
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QPointer<QWidget> window = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, this, [this, window] {
                QAccessibleInterface* a =
                    window ? QAccessible::queryAccessibleInterface(window) : nullptr;
                const QString description = a ? a->text(QAccessible::Description) : QString();
                if (!description.isEmpty())
                    Heard.append({description, window->windowHandle(), "description"});
            });
        }
        return false;
    }

    QList<THeard> Heard;

private:
    void Hear(QAccessibleEvent* event) {
        QAccessibleInterface* a = event->accessibleInterface();
        if (!a) return;
        if (event->type() == QAccessible::ObjectShow && a->role() == QAccessible::Notification)
            Heard.append({a->text(QAccessible::Name), a->window(), "notification"});
        else if (event->type() == QAccessible::Focus && event->object() &&
                 event->object()->objectName() == QLatin1String("DiceFocus"))
            Heard.append({a->text(QAccessible::Name), a->window(), "focus"});
    }
};

class TPlayer {
public:
    TPlayer(TfrmMain& main, TEar& reader, QStringList moves)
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
        const qsizetype toldBefore = FReader.Heard.size();
        auto* timer = new QTimer(&FMain);
        QDeadlineTimer deadline(10000);
        auto told = std::make_shared<qsizetype>(toldBefore);
        auto quiet = std::make_shared<QElapsedTimer>();
        QObject::connect(timer, &QTimer::timeout, timer, [=, this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (deadline.hasExpired()) Fail("no dialog for: " + move);
            // The dialog is up and has told what it tells as it opens: its text, and nothing
            // more for a while.
            if (FReader.Heard.size() != *told) {
                *told = FReader.Heard.size();
                quiet->start();
            }
            if (!modal || modal == outer || !modal->isActiveWindow() ||
                FReader.Heard.size() <= toldBefore ||
                FReader.Heard.last().Window != modal->windowHandle() || quiet->elapsed() < QuietMs)
                return;
            timer->stop();
            timer->deleteLater();
            QWidget* focus = modal->focusWidget() ? modal->focusWidget() : modal;
            if (move == QLatin1String("clear")) {
                // The next move is in the same dialog, once it has told more.
                ArmDialogMoves(nullptr);
                AnswerQuestion(modal);
                Click(modal->findChild<QWidget*>(QStringLiteral("BitBtn2")));
                return;
            }
            ArmDialogMoves(modal);
            if (move == QLatin1String("close")) {
                Click(modal->findChild<QWidget*>(QStringLiteral("BitBtn1")));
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

    // Return in the question that is about to open over Dialog: its default answer, Yes;
    // then Dialog has the keyboard again, as a window manager gives it back (the offscreen
    // platform does not).
    void AnswerQuestion(QWidget* dialog) {
        auto* timer = new QTimer(&FMain);
        QDeadlineTimer deadline(10000);
        QObject::connect(timer, &QTimer::timeout, timer, [=] {
            if (deadline.hasExpired()) Fail("no question");
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isActiveWindow()) return;
            timer->stop();
            timer->deleteLater();
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
            QTimer::singleShot(QuietMs, dialog, [dialog] { dialog->activateWindow(); });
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
        else if (words[0] == QLatin1String("key") && n >= 0 && n <= DiceCount)
            QTest::keyClick(FMain.focusWidget() ? FMain.focusWidget() : &FMain,
                            Qt::Key(Qt::Key_0 + n));
        else
            Fail("no such move: " + move);
    }

    TfrmMain& FMain;
    TEar& FReader;
    QStringList FMoves;
    qsizetype FNext = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) Fail("usage: reader_texts TIME_OF_DAY MOVES [TOP_TEN]");
    bool number = false;
    const uint32_t timeOfDay = QByteArray(argv[1]).toUInt(&number);
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!number || !file.open(QIODevice::ReadOnly))
        Fail("usage: reader_texts TIME_OF_DAY MOVES [TOP_TEN]");
    const QStringList moves =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    const auto runtime = UsePrivateRuntimeDir();
    if (!runtime) Fail("no runtime folder");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setApplicationName("Pentolo");
    QApplication app(argc, argv);
    SettleLook();
    KeepOldWindowNames();
    TReaderListener listener;
    TEar reader(listener);
    TFixedSystem system;
    system.FTimesOfDay = {timeOfDay};
    QTemporaryDir lists;
    if (!lists.isValid()) Fail("no folder for the list");
    if (argc == 4 && !QFile::copy(QString::fromLocal8Bit(argv[3]), lists.filePath("pentT10")))
        Fail("no list to start with");
    TWindows windows(system, nullptr,
                     std::make_unique<TTopTenList>(lists.filePath("pentT10").toStdString()));
    windows.Main->show();
    if (!QTest::qWaitForWindowActive(windows.Main.get())) Fail("the main window is not active");

    TPlayer(*windows.Main, reader, moves).Play();
    QTest::qWait(QuietMs);

    for (const THeard& n : reader.Heard) {
        const QJsonObject line{
            {"text", n.Text}, {"window", n.Window ? n.Window->title() : ""}, {"by", n.By}};
        std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    }
    return 0;
}
