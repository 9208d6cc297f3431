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

#include <QIcon>
#include <QLabel>
#include <QWidget>
#include <memory>

class QGroupBox;
class QPushButton;
class TBitBtn;
class TCoolForm;
class TDatelbl;
class TDice;
class TImage;
class TMSOfficeCaption;
class TPBJustOne;
class TPaintBox;
class TPanel;
class TSideWindows;
class TSystem;
class TTopTenList;

class TfrmMain : public QWidget {
    Q_OBJECT
public:
    // The system gives the clock that seeds the dice and the date label's time.
    // TopTen is the top-ten list: loaded as the window is made, asked for the
    // rank of each finished game and saved by Quit. Side gives the windows
    // that the window opens, which then belong to it.
    // Guard: the single-instance guard start-up made before the window, which
    // the window then owns as PBJustOne1; without one the window makes its own.
    TfrmMain(const TSystem& System, TTopTenList& TopTen, TSideWindows& Side,
             TPBJustOne* Guard = nullptr);
    ~TfrmMain() override;

    // Starts decoding the background picture ahead of the window, on a thread
    // of its own, so that it overlaps the start-up's other work.
    static void PrefetchBackground();

    const TGame& Game() const { return FGame; }

    // Controls, in the order of the window's design.
    TImage* bg1;
    TCoolForm* CoolForm1;
    TPaintBox* PaintBox1;
    QLabel* lblBonus;
    QGroupBox* GroupBox1;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* lblPoints;
    QLabel* lblRating;
    TArray<TBitBtn*, 1, CategoryCount> FCatButtons; // BitBtn1..BitBtn13
    TBitBtn* btnNewGame;
    TBitBtn* btnTop10;
    TBitBtn* btnQuit;
    TBitBtn* btnBoss;
    QPushButton* HowPlayBtn;
    TBitBtn* btnAbout;
    TBitBtn* btnRoll;
    TPanel* Panel1;
    TArray<TDice*, 1, DiceCount> Dice;   // Dice1..Dice5
    TArray<QLabel*, 1, DiceCount> Label; // Label1..Label5: the hold marks
    TDatelbl* Datelbl1;
    QLabel* Image1;
    TMSOfficeCaption* MSOfficeCaption1;
    TPBJustOne* PBJustOne1;

    // Handlers.
    void FormCreate();
    void FormActivate();
    void FormResize();
    void btnNewGameClick();
    void btnRollClick();
    void Dice1Click(TDice* Sender);
    void BitBtn1Click(TBitBtn* Sender);
    void btnQuitClick();
    void btnBossClick();
    void btnAboutClick();
    void btnTop10Click();
    void HowPlayBtnClick();
    void PaintBox1Paint();
    void AppShowHint(QString& HintStr, bool& CanShow, struct THintInfo& HintInfo);

    // Draws the sheet's values from the game, the open categories as Mode
    // says, and shows the points and the rating beside it.
    void DrawSheet(TSheetMode Mode);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    // The board with no game in progress, and at the start of a turn.
    void ShowIdle();
    void ShowTurnStart();
    // The dice's faces, hold marks and visibility as the game holds them.
    void ShowDice();
    // What the sheet shows, line by line, for a screen reader.
    QList<TSheetLine> SheetLines() const;

    const TSystem& FSystem;
    TTopTenList& FTopTen;
    TSideWindows& FSide;
    TGame FGame;
    std::unique_ptr<TSheet> FSheet; // draws on PaintBox1
    bool FShownOnce = false;
    QIcon FBossIcon;
};
