// In-process figures of the game on the offscreen platform: one throw from the
// Roll click to the sheet drawn, and a whole game of thirteen turns played
// through the main window's handlers. The generator is seeded from a fixed
// time of day, and the top-ten list is full of scores no game reaches, so the
// end of a game opens no registration dialog.
#include "platform/system/System.h"
#include "topten/TopTool.h"
#include "ui/Main.h"
#include "ui/Startup.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

// Every game starts at the same time of day, so that every run throws alike.
class TBenchSystem : public TSystem {
public:
    uint32_t MillisecondsOfDayUtc() const override { return 12345678; }
};

// Delivers what the handlers asked for: the repaints of the sheet, the dice
// and the labels reach the (offscreen) screen.
void Deliver() {
    QCoreApplication::processEvents();
}

TWindows* Windows = nullptr;

// Roll is clicked as in any throw of a turn; a turn whose three throws are
// used up is started again outside the timing.
void Throw(benchmark::State& state, TfrmMain* M) {
    if (M->Game().RollNo() > 3) {
        state.PauseTiming();
        M->btnNewGameClick();
        Deliver();
        state.ResumeTiming();
    }
    M->btnRollClick();
}

void BM_Throw(benchmark::State& state) {
    TfrmMain* M = Windows->Main.get();
    M->btnNewGameClick();
    Deliver();
    for (auto _ : state) Throw(state, M);
    Deliver();
}
BENCHMARK(BM_Throw);

void BM_ThrowPainted(benchmark::State& state) {
    TfrmMain* M = Windows->Main.get();
    M->btnNewGameClick();
    Deliver();
    for (auto _ : state) {
        Throw(state, M);
        Deliver();
    }
}
BENCHMARK(BM_ThrowPainted);

// Start, then thirteen turns of three throws each (the first die held after
// the first throw), each entered in the first free category.
void BM_Game(benchmark::State& state) {
    TfrmMain* M = Windows->Main.get();
    for (auto _ : state) {
        M->btnNewGameClick();
        Deliver();
        for (int turn = 1; turn <= CategoryCount; ++turn) {
            for (int t = 1; t <= 3; ++t) {
                M->btnRollClick();
                if (t == 1) M->Dice1Click(M->Dice[1]);
                Deliver();
            }
            int c = 1;
            while (M->Game().Used(c)) ++c;
            M->BitBtn1Click(M->FCatButtons[c]);
            Deliver();
        }
        if (M->Game().Playing()) {
            state.SkipWithError("the game did not end after thirteen turns");
            break;
        }
    }
}
BENCHMARK(BM_Game)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    // Keep the single-instance guard away from a real session's.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

    // Qt sees no arguments; they are the benchmark library's.
    int qtArgc = 1;
    QApplication::setApplicationName("Pentolo");
    QApplication app(qtArgc, argv);
    const TBenchSystem system;
    TWindows windows(system);
    Windows = &windows;

    TTopTen full{};
    for (int p = 1; p <= TopTenCount; ++p) full[p].Score = 65535;
    windows.TopTen->Assign(full);
    windows.Main->show();
    while (!windows.Main->windowHandle() || !windows.Main->windowHandle()->isExposed()) Deliver();
    Deliver();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    return 0;
}
