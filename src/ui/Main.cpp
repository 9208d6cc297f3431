#include "ui/Main.h"

#include "components/CoolForm.h"
#include "components/Datelbl.h"
#include "components/MSOfficeCaption.h"
#include "components/PBJustOne.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/PaintBox.h"
#include "platform/paint/Fonts.h"
#include "platform/paint/Jpeg.h"
#include "platform/paint/Pictures.h"
#include "platform/system/Keyboard.h"
#include "platform/system/Launch.h"
#include "platform/system/System.h"
#include "platform/window/Activation.h"
#include "platform/window/Dialogs.h"
#include "platform/window/FixedSizeGuard.h"
#include "platform/window/Hints.h"
#include "platform/window/Placement.h"
#include "platform/window/WindowManager.h"
#include "platform/window/WindowShape.h"
#include "topten/Entertop.h"
#include "topten/Top10.h"
#include "topten/TopTool.h"
#include "ui/About.h"
#include "ui/Access.h"
#include "ui/BossTool.h"
#include "ui/Dice.h"
#include "ui/Score.h"
#include "ui/SheetAccess.h"
#include "ui/SideWindows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

namespace {

// The background: a 600 x 467 picture stretched to bg1, which fills the
// window. Decoding starts before Main.ui is set up, so its picture and size
// stand here too; a window test holds them to the design's.
const char* const BackgroundPath = ":/assets/background.jpg";
const QSize BackgroundSize(570, 470);

const QColor Lime(0, 255, 0);

QPixmap Picture(const char* name) {
    return Picture(QStringLiteral(":/assets/") + QLatin1String(name));
}

// "@" in a hint breaks its line.
QString HintLines(QString Hint) {
    return Hint.replace(QLatin1Char('@'), QStringLiteral("\r\n"));
}

} // namespace

TfrmMain::TfrmMain(const TSystem& System, TTopTenList& TopTen, TSideWindows& Side,
                   TPBJustOne* Guard)
    : QWidget(nullptr, BorderlessWindowFlags()), PBJustOne1(Guard), FSystem(System),
      FTopTen(TopTen), FSide(Side), FGame([&System] { return System.MillisecondsOfDayUtc(); }) {
    FSide.SetOwner(this);
    setWindowTitle(QString());
    // The task bar names the program by its title, whatever the caption says
    // (Boss changes the caption): on X that is the name of the iconified window.
    setWindowIconText(QGuiApplication::applicationDisplayName());
    setWindowIcon(QIcon(Picture("icon.xpm")));
    // Qt keeps the first interface it finds for a control: ours go in first.
    InstallWindowAccess();
    InstallSheetAccess();
    {
        const TDesignFonts fonts(this);
        setupUi(this);
    }
    MSOfficeCaption1 = new TMSOfficeCaption(this);
    MSOfficeCaption1->setObjectName(QStringLiteral("MSOfficeCaption1"));
    // The draggable background puts itself under every control; the picture
    // goes under it.
    bg1->lower();
    Datelbl1->SetSystem(FSystem);
    if (PBJustOne1)
        PBJustOne1->SetMainWindow(this);
    else
        PBJustOne1 = new TPBJustOne(this);

    ReadSheetAsTable(PaintBox1, [this] { return SheetLines(); });
    PaintBox1->OnPaint = [this] { PaintBox1Paint(); };
    FSheet = std::make_unique<TSheet>(*PaintBox1);

    connect(btnNewGame, &QPushButton::clicked, this, &TfrmMain::btnNewGameClick);
    connect(btnRoll, &QPushButton::clicked, this, &TfrmMain::btnRollClick);
    connect(btnQuit, &QPushButton::clicked, this, &TfrmMain::btnQuitClick);
    // A system that may end the program unasked once it is put aside (a browser's hidden
    // tab) says so first: the list is written then, as Quit writes it.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationSuspended) FTopTen.Save();
            });
    connect(btnBoss, &QPushButton::clicked, this, &TfrmMain::btnBossClick);
    connect(btnAbout, &QPushButton::clicked, this, &TfrmMain::btnAboutClick);
    connect(btnTop10, &QPushButton::clicked, this, &TfrmMain::btnTop10Click);
    connect(HowPlayBtn, &QPushButton::clicked, this, &TfrmMain::HowPlayBtnClick);
#ifndef QT_NO_SESSIONMANAGER
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TfrmMain::AppCommitData);
#endif
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

QString TfrmMain::BackgroundPicture() {
    return QString::fromLatin1(BackgroundPath);
}

QSize TfrmMain::BackgroundBox() {
    return BackgroundSize;
}

void TfrmMain::PrefetchBackground() {
    PrefetchStretchedPicture(BackgroundPath, BackgroundSize, DecodeJpeg);
}

void TfrmMain::FormCreate() {
    // The window takes the size of its background, keeps it, and gets the
    // rounded shape.
    resize(bg1->width(), bg1->height());
    new TFixedSizeGuard(this, [this] { FormResize(); });
    SetRoundWindowRgn(this, bg1->width(), bg1->height(), 40, 40);

    // Die i and category button c carry their numbers as tags: one handler serves each row.
    TDice* const dice[] = {Dice1, Dice2, Dice3, Dice4, Dice5};
    TLabel* const marks[] = {Label1, Label2, Label3, Label4, Label5};
    for (int i = 1; i <= DiceCount; ++i) {
        Dice[i] = dice[i - 1];
        Label[i] = marks[i - 1];
        Dice[i]->SetTag(i);
        Dice[i]->setAccessibleName(tr("Die %1").arg(i));
        connect(Dice[i], &TDice::Click, this, &TfrmMain::Dice1Click);
    }
    TBitBtn* const buttons[] = {BitBtn1, BitBtn2, BitBtn3,  BitBtn4,  BitBtn5,  BitBtn6, BitBtn7,
                                BitBtn8, BitBtn9, BitBtn10, BitBtn11, BitBtn12, BitBtn13};
    static_assert(std::size(buttons) == CategoryCount, "one button for each category");
    for (int c = 1; c <= CategoryCount; ++c) {
        // The caption and hint are the category's own, as its rules give them,
        // in the player's language (Main.ui carries the English captions).
        FCatButtons[c] = buttons[c - 1];
        FCatButtons[c]->setText(QCoreApplication::translate("TfrmMain", Categories[c].Caption));
        FCatButtons[c]->setAccessibleName(SpokenName(c));
        SetHint(FCatButtons[c], QCoreApplication::translate("TfrmMain", Categories[c].Hint));
        FCatButtons[c]->SetTag(c);
        connect(FCatButtons[c], &QPushButton::clicked, this,
                [this, c] { BitBtn1Click(FCatButtons[c]); });
    }

    SetOnShowHint([this](QString& HintStr, bool& CanShow, THintInfo& HintInfo) {
        AppShowHint(HintStr, CanShow, HintInfo);
    });
    // A screen reader hears each control's hint as the hint window shows it.
    for (QWidget* w : findChildren<QWidget*>())
        if (!Hint(w).isEmpty())
            w->setAccessibleDescription(HintLines(Hint(w)).replace("\r\n", "\n"));
    WatchActivation(this, [this] { FormActivate(); });
    // Made after the design's controls, so that it ends the focus chain as the
    // window itself does: Tab goes on from it as from the window.
    FDiceFocus = MakeDiceFocus(this);

    ShowGame();

    FTopTen.Clear();
    FTopTen.Load();
}

void TfrmMain::AppShowHint(QString& HintStr, bool& CanShow, THintInfo& HintInfo) {
    (void)CanShow;
    HintStr = HintLines(HintStr);
    HintInfo.HintMaxWidth = 160;
    HintInfo.HintColor = Lime;
}

void TfrmMain::showEvent(QShowEvent* event) {
    if (!FShownOnce) {
        FShownOnce = true;
        CenterOnScreen(this);
    }
    QWidget::showEvent(event);
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    // Keys 1 to 5 press the dice from left to right, so that holds need no mouse.
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier && event->key() >= Qt::Key_1 &&
        event->key() < Qt::Key_1 + DiceCount) {
        Dice[event->key() - Qt::Key_1 + 1]->Press();
        return;
    }
    // 0 has the sheet read out, for a player who cannot see it.
    if (mods == Qt::NoModifier && event->key() == Qt::Key_0) {
        TellSheet(this, FGame);
        return;
    }
    if (!FormKey(this, event)) QWidget::keyPressEvent(event);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Closed by the window system rather than by Quit (the task bar, Alt+F4,
    // the window manager, the end of the session): the program ends in order,
    // without asking, even during a game.
    event->accept();
    FormClose();
}

void TfrmMain::FormClose() {
    // Quit and every other end come here, and one may follow another (a
    // signal during the close of a session): the list is written once.
    if (FClosed) return;
    FClosed = true;
    FTopTen.Save();
    EndProgram(0);
}

void TfrmMain::AppCommitData() {
    // The session is ending: the list is written now, while there is time
    // (Windows ends the program soon after it has answered). The session may
    // yet go on, and the end in order writes it again.
    FTopTen.Save();
}

// --- The game --------------------------------------------------------------

// Everything the window shows of the game, read from it: the one place that
// answers "what does the window show now".
void TfrmMain::ShowGame() {
    const bool playing = FGame.Playing();
    const int32_t rollNo = FGame.RollNo();

    // The category buttons: the open ones, during a game.
    int entered = 0;
    for (int c = 1; c <= CategoryCount; ++c) {
        entered += FGame.Used(c);
        FCatButtons[c]->setEnabled(playing && !FGame.Used(c));
    }

    // The bonus cell's caption: "Average" until the upper section is entered,
    // then "Bonus"; hidden outside a game, keeping its caption.
    if (playing) lblBonus->setText(FGame.UpperDone() ? tr("Bonus") : tr("Average"));
    lblBonus->setVisible(playing);

    // The dice with their hold marks, shown from the turn's first throw.
    const TDiceRow& row = FGame.Dice();
    for (int i = 1; i <= DiceCount; ++i) {
        Dice[i]->SetValue(row[i].Value);
        const char* mark = HoldMark(row[i]);
        Label[i]->setText(*mark ? QCoreApplication::translate("TfrmMain", mark) : QString());
        Dice[i]->setVisible(row.Visible);
        Label[i]->setVisible(row.Visible);
        Dice[i]->SetHeld(row[i].Held);
    }

    // Roll: "Roll: n" before throw n of a turn; disabled after the third
    // throw and outside a game, keeping its caption ("&Roll", with its access
    // key, until the first game: docs/deliberate.md). Disabled, it keeps the
    // focus on the window: Qt would hand it on to the next button, and the
    // next Enter would click that one. The focus goes to what a reader meets
    // as the dice (no control on the screen), so that it hears them there.
    const bool canRoll = playing && rollNo <= TGame::LastThrow;
    if (playing) btnRoll->setText(tr("Roll: %1").arg(std::min(rollNo, TGame::LastThrow)));
    DescribeDice(FGame, btnRoll, FDiceFocus);
    if (!canRoll && btnRoll->hasFocus()) FDiceFocus->setFocus();
    btnRoll->setEnabled(canRoll);

    // The sheet, drawn when the turn has moved on: a new game's empty grid,
    // else the entered scores with, while the turn has a throw, what the open
    // categories would score in grey. A hold changes nothing on it; after a
    // repaint by the window system (entered scores only) the grey ones come
    // back with the next throw (docs/deliberate.md).
    const TSheetTurn turn{playing, entered, rollNo};
    if (turn != FSheetTurn) {
        FSheetTurn = turn;
        if (playing && entered == 0 && rollNo == 1)
            PaintBox1Paint();
        else
            DrawSheet(playing && rollNo > 1 ? TSheetMode::Potentials : TSheetMode::Blank);
    }

    // The points and the rating beside the sheet, of the entered categories.
    const TSheetContent figures = TSheet::Describe(FGame, TSheetMode::Blank);
    lblPoints->setText(figures.Points);
    lblRating->setText(figures.Rating);
}

void TfrmMain::btnNewGameClick() {
    const bool abandons = FGame.Playing();
    const int points = FGame.Totals().Total;
    FGame.Start();
    if (abandons) TellNewGame(this, points);
    ShowGame();
    btnRoll->setFocus();
}

void TfrmMain::btnRollClick() {
    if (!FGame.Throw()) return;
    ShowGame();
    TellThrow(this, FGame);
}

void TfrmMain::Dice1Click(TDice* Sender) {
    if (!FGame.ToggleHold(Sender->Tag())) return;
    ShowGame();
    TellHold(this, FGame, Sender->Tag());
}

void TfrmMain::BitBtn1Click(TBitBtn* Sender) {
    const TGame::TEntry entry = FGame.Enter(Sender->Tag());
    switch (entry.Result) {
    case TGame::TEntryResult::Refused:
        return;
    case TGame::TEntryResult::NoThrowYet:
        MessageBox(this, tr("You must roll your dice first!"), QStringLiteral("Pentolo"),
                   TMsgIcon::Information, TMsgButtons::Ok);
        return;
    case TGame::TEntryResult::NextTurn:
        TellEntry(this, FGame, Sender->Tag());
        ShowGame();
        btnRoll->setFocus();
        return;
    case TGame::TEntryResult::GameOver: {
        TellEntry(this, FGame, Sender->Tag());
        // Start takes the focus, and takes it from Roll before Roll is
        // disabled, so that the focus does not wander on to the next button.
        if (btnRoll->hasFocus()) btnNewGame->setFocus();
        ShowGame();
        btnNewGame->setFocus();
        const int rank = FTopTen.Rank(entry.Total);
        if (rank != 0 && FSide.EnterTop().Execute(entry.Total, entry.Seed) == QDialog::Accepted)
            FSide.Top10().Execute(rank);
        return;
    }
    }
}

void TfrmMain::btnQuitClick() {
    if (FGame.Playing() && MessageBox(this, tr("Really quit?"), tr("Please confirm"),
                                      TMsgIcon::Question, TMsgButtons::YesNo) != TModalResult::Yes)
        return;
    FormClose();
}

void TfrmMain::FormActivate() {
    if (FGame.Playing()) {
        if (btnRoll->isEnabled() && btnRoll->isVisible()) btnRoll->setFocus();
    } else {
        btnNewGame->setFocus();
    }
}

// --- Side windows ------------------------------------------------------------

void TfrmMain::btnAboutClick() {
    FSide.About().exec();
}

void TfrmMain::btnTop10Click() {
    FSide.Top10().exec();
}

void TfrmMain::HowPlayBtnClick() {
    TScoreFrm& help = FSide.Score();
    help.show();
    help.raise();
    help.activateWindow();
}

// --- Stealth mode ------------------------------------------------------------

void TfrmMain::btnBossClick() {
    // The icon comes from Image1's picture, made on the first click and kept.
    if (FBossIcon.isNull()) {
        FBossIcon.addPixmap(Image1->pixmap());
        FBossIcon.addPixmap(Picture("calc16.xpm"));
    }
    BossOn(this, tr("Calculator"), FBossIcon);
    showMinimized();
    // Without a window manager nothing iconifies the window: it is hidden
    // instead, still minimised for Qt, and a second start brings it back as it
    // does a minimised one. A window manager is left to answer: one that keeps
    // iconified windows on screen (a compositor) or cannot iconify at all must
    // not see it withdrawn, which ends its minimised state and loses it.
    if (!WindowsGetIconified()) hide();
}

void TfrmMain::FormResize() {
    if (!(windowState() & Qt::WindowMinimized) && BossActive()) BossOff();
}

// --- The score sheet ---------------------------------------------------------

// The window system's repaint shows the entered scores only: a throw's grey
// potentials go until the next throw (docs/deliberate.md).
void TfrmMain::PaintBox1Paint() {
    FSheet->DrawGrid();
    DrawSheet(TSheetMode::Blank);
}

void TfrmMain::DrawSheet(TSheetMode Mode) {
    FSheet->Draw(FGame, Mode);
    AnnounceSheet(PaintBox1);
    DescribeCategories(FGame, FCatButtons);
}

// What the sheet shows, for a screen reader: each category's entered score or,
// where the sheet shows it in grey, what it would score; then the bonus cell
// under the caption beside it, the points and the rating.
QList<TSheetLine> TfrmMain::SheetLines() const {
    QList<TSheetLine> lines;
    if (!FSheet) return lines; // asked while the window is being made
    const TSheetContent& shown = FSheet->Shown();
    for (int k = 1; k <= CategoryCount; ++k) {
        const TSheetRow& row = shown.Rows[k];
        lines << TSheetLine{row.Name, row.Potential ? tr("possible %1").arg(row.Text) : row.Text};
    }
    const bool bonus = shown.BonusShows == TBonusShows::Bonus;
    lines << TSheetLine{bonus ? tr("Bonus") : tr("Average"),
                        shown.BonusShows == TBonusShows::Nothing ? QString() : shown.BonusText}
          << TSheetLine{tr("Points"), shown.Points} << TSheetLine{tr("Rating"), shown.Rating};
    return lines;
}
