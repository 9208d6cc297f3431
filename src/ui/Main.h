#pragma once
// The main window: start-up's first window, the game in progress, the score
// sheet and the buttons that open the side windows.
#include "engine/DiceTool.h"
#include "engine/DorpTool.h"

#include <QIcon>
#include <QLabel>
#include <QWidget>
#include <string>

class QGroupBox;
class QPushButton;
class TBitBtn;
class TCoolForm;
class TDatelbl;
class TDice;
class TMSOfficeCaption;
class TPBJustOne;
class TPaintBox;
class TPanel;
class TScoreFrm;
class TSystem;
class TfrmAbout;
class TfrmEnterTop;
class TfrmTop10;

// The windows the main window opens; made after it, handed to it by start-up.
struct TSideWindows {
    TfrmAbout* About = nullptr;
    TfrmEnterTop* EnterTop = nullptr;
    TfrmTop10* Top10 = nullptr;
    TScoreFrm* Score = nullptr;
};

// A hold mark under a die: a fixed-size label that the dice row writes.
class THoldLabel : public QLabel, public IHoldMark {
public:
    using QLabel::QLabel;
    std::string Text() const override { return text().toStdString(); }
    void SetText(const std::string& text) override { setText(QString::fromStdString(text)); }
    void SetVisible(bool visible) override { setVisible(visible); }
};

class TfrmMain : public QWidget {
    Q_OBJECT
public:
    // The system gives the clock that seeds the dice and the date label's time.
    explicit TfrmMain(const TSystem& System);
    TfrmMain();
    ~TfrmMain() override;

    void SetSideWindows(const TSideWindows& Side) { FSide = Side; }

    // Controls, in the order of the window's design.
    QLabel* bg1;
    TCoolForm* CoolForm1;
    TPaintBox* PaintBox1;
    QLabel* lblBonus;
    QGroupBox* GroupBox1;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* lblPoints;
    QLabel* lblRating;
    TBitBtn* BitBtn[CategoryCount + 1]; // BitBtn[1]..BitBtn[13]; [0] unused
    TBitBtn* btnNewGame;
    TBitBtn* btnTop10;
    TBitBtn* btnQuit;
    TBitBtn* btnBoss;
    QPushButton* HowPlayBtn;
    TBitBtn* btnAbout;
    TBitBtn* btnRoll;
    TPanel* Panel1;
    TDice* Dice[DiceCount + 1];       // Dice[1]..Dice[5]
    THoldLabel* Label[DiceCount + 1]; // Label[1]..Label[5]
    TDatelbl* Datelbl1;
    QLabel* Image1;
    TMSOfficeCaption* MSOfficeCaption1;
    TPBJustOne* PBJustOne1;

    // The game in progress.
    TDiceRow FDice;
    TScoreArray FScores;
    TScoreArray FPotential;
    TArray<TBitBtn*, 1, CategoryCount> FCatButtons;
    TArray<bool, 1, CategoryCount> FUsed;
    TSheetTotals FTotals;
    uint16_t FSeed = 0;
    int32_t FRollNo = 0;
    bool FPlaying = false;
    std::string FTopTenFile;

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

    void ResetBoard();
    void NextTurn();
    void DrawSheet(TScoreArray Values, uint16_t Mode);
    void DrawCell(int32_t Cell, const QString& Text, const QColor& Colour);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    const TSystem& FSystem;
    TSideWindows FSide;
    bool FShownOnce = false;
    QIcon FBossIcon;
};
