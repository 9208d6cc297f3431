#pragma once
// The main window: start-up's first window, the score sheet, the dice and the
// buttons of the game, and the buttons that open the side windows. It holds no
// game state of its own: each handler asks the game (TGame) and then shows
// what the game holds.
#include "engine/Arrays.h"
#include "engine/DiceTool.h"
#include "engine/DorpTool.h"
#include "engine/Game.h"
#include "ui/Sheet.h"
#include "ui/SheetAccess.h"
#include "ui_Main.h"

#include <QIcon>
#include <QWidget>
#include <memory>

class TMSOfficeCaption;
class TPBJustOne;
class TSideWindows;
class TSystem;
class TTopTenList;

// The controls, their places, captions, hints, fonts and pictures are the
// window's design, Main.ui; uic makes them (Ui::frmMain, whose members are
// the controls by their names).
class TfrmMain : public QWidget, public Ui::frmMain {
    Q_OBJECT
public:
    // The system gives the clock that seeds the dice and the date label's time.
    // TopTen is the top-ten list: loaded as the window is made, asked for the
    // rank of each finished game and saved as the program ends. Side gives the windows
    // that the window opens, which then belong to it.
    // Guard: the single-instance guard start-up made before the window, which
    // the window then owns as PBJustOne1; without one the window makes its own.
    TfrmMain(const TSystem& System, TTopTenList& TopTen, TSideWindows& Side,
             TPBJustOne* Guard = nullptr);
    ~TfrmMain() override;

    // Starts decoding the background picture ahead of the window, on a thread
    // of its own, so that it overlaps the start-up's other work.
    static void PrefetchBackground();
    // The picture and size that decoding starts with: bg1's in the design.
    static QString BackgroundPicture();
    static QSize BackgroundBox();

    const TGame& Game() const { return FGame; }

    // The rows of the design's numbered controls, bound by FormCreate.
    TArray<TBitBtn*, 1, CategoryCount> FCatButtons; // BitBtn1..BitBtn13
    TArray<TDice*, 1, DiceCount> Dice;              // Dice1..Dice5
    TArray<TLabel*, 1, DiceCount> Label;            // Label1..Label5: the hold marks
    // The single-instance guard: made before the window, so not in its design.
    TPBJustOne* PBJustOne1;
    // The caption-bar painter of the window's design: an object, not a
    // control, so made with the window rather than in Main.ui.
    TMSOfficeCaption* MSOfficeCaption1;

    // Handlers.
    void FormCreate();
    void FormActivate();
    void FormResize();
    void btnNewGameClick();
    void btnRollClick();
    void Dice1Click(TDice* Sender);
    void BitBtn1Click(TBitBtn* Sender);
    void btnQuitClick();
    // The program's one end in order, however it is asked for: Quit, a close
    // by the window system, the end of the session, a signal to end. Writes
    // the list and ends the message loop, the first time only; asks nothing.
    void FormClose();
    // The session is ending (logout, shutdown): writes the list.
    void AppCommitData();
    void btnBossClick();
    void btnAboutClick();
    void btnTop10Click();
    void HowPlayBtnClick();
    void PaintBox1Paint();
    void AppShowHint(QString& HintStr, bool& CanShow, struct THintInfo& HintInfo);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Draws the sheet's values from the game, the open categories as Mode
    // says, and tells readers what changed on it.
    void DrawSheet(TSheetMode Mode);
    // Shows the game as it stands: every control that depends on it. The
    // handlers call the game, then this, then do what is theirs alone.
    void ShowGame();
    // What the sheet shows, line by line, for a screen reader.
    QList<TSheetLine> SheetLines() const;

    // The turn the sheet was last drawn for by ShowGame.
    struct TSheetTurn {
        bool Playing = false;
        int Entered = 0;
        int32_t RollNo = 0;
        bool operator==(const TSheetTurn&) const = default;
    };

    const TSystem& FSystem;
    TTopTenList& FTopTen;
    TSideWindows& FSide;
    TGame FGame;
    std::unique_ptr<TSheet> FSheet; // draws on PaintBox1
    TSheetTurn FSheetTurn;
    bool FShownOnce = false;
    bool FClosed = false;          // FormClose has ended the program
    QWidget* FDiceFocus = nullptr; // takes the focus from Roll after a turn's last throw
    QIcon FBossIcon;
};
