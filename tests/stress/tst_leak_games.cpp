// Plays whole games through the main window's handlers on the offscreen
// platform, with every side window opened once per game, then ends the way
// the program does. Run under valgrind by tst_leak_check.sh with different
// numbers of games: what is lost must not grow with them.
//
// Argument: the number of games (1 when absent). Fails (exit code 1) when a
// step did not happen as played, or when the windows hold more objects after
// the last game than after the first.
#include "engine/DiceTool.h"
#include "platform/controls/BitBtn.h"
#include "platform/paint/Fonts.h"
#include "platform/system/System.h"
#include "support/ModalWatch.h"
#include "support/RuntimeDir.h"
#include "topten/Entertop.h"
#include "topten/Top10.h"
#include "topten/TopTool.h"
#include "ui/About.h"
#include "ui/BossTool.h"
#include "ui/Main.h"
#include "ui/Score.h"
#include "ui/SideWindows.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QEventLoop>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// A different start time for every game, so that the throws differ.
class TGameClock : public TSystem {
public:
    uint32_t MillisecondsOfDayUtc() const override { return FClock += 7919; }

private:
    mutable uint32_t FClock = 1000;
};

TWindows* Windows = nullptr;

bool Failed = false;

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    Failed = true;
}

// The entries of the list that hold a game.
int Registered() {
    int n = 0;
    for (int i = 1; i <= TopTenCount; ++i) n += (*Windows->TopTen)[i].Name.Length > 0;
    return n;
}

// Whether the watch found its window and closed it itself.
void Closed(const TModalWatch& watch, const char* what) {
    if (!watch.Acted() || watch.GaveUp()) Fail(what);
}

// Every object that the windows and the application hold.
qsizetype Census() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qsizetype count = qApp->findChildren<QObject*>().size();
    for (QWidget* w : QApplication::topLevelWidgets())
        count += 1 + w->findChildren<QObject*>().size();
    return count;
}

void PlayGame(TfrmMain* M, int game) {
    // The side windows and a hint, as a player would open them.
    {
        TModalWatch about([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        M->btnAboutClick();
        Closed(about, "the About box");
    }
    {
        TModalWatch list([](QWidget*) { Windows->Side->Top10().BitBtn1->click(); });
        M->btnTop10Click();
        Closed(list, "the list");
    }
    M->HowPlayBtnClick();
    Windows->Side->Score().close();
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), M->FCatButtons[10]->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(M->FCatButtons[10], &help);

    // The boss key, and back.
    M->btnBossClick();
    QEventLoop wait;
    QTimer::singleShot(300, &wait, &QEventLoop::quit);
    wait.exec();
    const bool disguised = BossActive();
    M->showNormal();
    if (!disguised || BossActive()) Fail("the boss key did not disguise and come back");

    // A full list is emptied, so that every game ranks.
    if (Registered() == TopTenCount) Windows->TopTen->Clear();
    M->btnNewGameClick();
    {
        TModalWatch refused([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        M->BitBtn1Click(M->FCatButtons[1]); // before the first throw
        Closed(refused, "the refusal before the first throw");
    }
    {
        TModalWatch stay(
            [](QWidget* w) { static_cast<QMessageBox*>(w)->button(QMessageBox::No)->click(); });
        M->btnQuitClick(); // during a game: asks, and the answer is no
        Closed(stay, "the question at Quit");
    }
    for (int c = 1; c <= CategoryCount; ++c) {
        const int throws = 1 + (c + game) % 3;
        for (int t = 1; t <= throws; ++t) {
            M->btnRollClick();
            if (t == 1) M->Dice1Click(M->Dice[1 + c % 5]);
        }
        if (c < CategoryCount) {
            M->BitBtn1Click(M->FCatButtons[c]);
            continue;
        }
        // The last entry ends the game: registration, then the list.
        TModalWatch registration([game](QWidget*) {
            Windows->Side->EnterTop().edtName->setText(QStringLiteral("Player %1").arg(game));
            Windows->Side->EnterTop().edtQuote->setText(QStringLiteral("Game number %1").arg(game));
            Windows->Side->EnterTop().BitBtn1->click();
        });
        TModalWatch list([](QWidget*) { Windows->Side->Top10().BitBtn1->click(); },
                         &Windows->Side->EnterTop());
        M->BitBtn1Click(M->FCatButtons[c]);
        Closed(registration, "the registration");
        Closed(list, "the list after the registration");
    }
}

} // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 1;
    // Keep the single-instance guard and the list away from a real session's.
    QTemporaryDir files;
    const auto runtime = UsePrivateRuntimeDir();
    if (!runtime) return 1;

    QApplication::setApplicationName("Pentolo");
    QApplication app(argc, argv);
    const TGameClock system;
    TWindows windows(
        system, nullptr,
        std::make_unique<TTopTenList>(files.filePath(QStringLiteral("pentT10")).toStdString()));
    Windows = &windows;
    TfrmMain* main = windows.Main.get();
    main->show();

    qsizetype afterFirst = 0, afterLast = 0;
    QTimer::singleShot(0, [&] {
        for (int game = 1; game <= games; ++game) {
            PlayGame(main, game);
            if (Registered() != (game - 1) % TopTenCount + 1) Fail("a game was not registered");
            afterLast = Census();
            if (game == 1) afterFirst = afterLast;
            std::printf("game %d: %lld objects\n", game, static_cast<long long>(afterLast));
        }
        main->btnQuitClick();
    });
    const int result = app.exec();

    Windows = nullptr;
    if (afterLast > afterFirst) Fail("the windows hold more objects after more games");
    if (!QFile::exists(files.filePath(QStringLiteral("pentT10")))) Fail("Quit saved no list");
    return result != 0 || Failed ? 1 : 0;
}
