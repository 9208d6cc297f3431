#include "ui/Main.h"

#include "components/CoolForm.h"
#include "components/Datelbl.h"
#include "components/MSOfficeCaption.h"
#include "components/PBJustOne.h"
#include "platform/Activation.h"
#include "platform/BitBtn.h"
#include "platform/Dialogs.h"
#include "platform/FixedSizeGuard.h"
#include "platform/Fonts.h"
#include "platform/GroupBox.h"
#include "platform/Hints.h"
#include "platform/Image.h"
#include "platform/Jpeg.h"
#include "platform/Keyboard.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/Pictures.h"
#include "platform/Placement.h"
#include "platform/System.h"
#include "platform/WindowManager.h"
#include "platform/WindowShape.h"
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

namespace {

// The background: a 600 x 467 picture stretched to the whole window.
const char* const BackgroundPath = ":/assets/background.jpg";
const QSize BackgroundSize(570, 470);

const QColor Lime(0, 255, 0);
const QColor Green(0, 128, 0);
const QColor Blue(0, 0, 255);

QPixmap Picture(const char* name) {
    return Picture(QStringLiteral(":/assets/") + QLatin1String(name));
}

// "@" in a hint breaks its line.
QString HintLines(QString Hint) {
    return Hint.replace(QLatin1Char('@'), QStringLiteral("\r\n"));
}

QLabel* MakeLabel(QWidget* parent, int x, int y, int w, int h, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(x, y, w, h);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

} // namespace

TfrmMain::TfrmMain(const TSystem& System, TTopTenList& TopTen, TSideWindows& Side,
                   TPBJustOne* Guard)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), PBJustOne1(Guard), FSystem(System),
      FTopTen(TopTen), FSide(Side), FGame([&System] { return System.MillisecondsOfDayUtc(); }) {
    FSide.SetOwner(this);
    setWindowTitle(QString());
    // The task bar names the program by its title, whatever the caption says
    // (Boss changes the caption): on X that is the name of the iconified window.
    setWindowIconText(QGuiApplication::applicationDisplayName());
    setWindowIcon(QIcon(Picture("icon.xpm")));
    InstallWindowAccess();
    setFont(VclFont("System", 13));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    resize(BackgroundSize);
    CreateControls();
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::PrefetchBackground() {
    PrefetchStretchedPicture(BackgroundPath, BackgroundSize, DecodeJpeg);
}

void TfrmMain::CreateControls() {
    bg1 = new TImage(this);
    bg1->setGeometry(QRect(QPoint(0, 0), BackgroundSize));
    bg1->SetPicture(StretchedPicture(BackgroundPath, BackgroundSize, DecodeJpeg));

    // The draggable background lies over the picture and under the rest.
    CoolForm1 = new TCoolForm(this);
    bg1->lower();

    PaintBox1 = new TPaintBox(this);
    PaintBox1->setGeometry(160, 48, 113, 273);
    ReadSheetAsTable(PaintBox1, [this] { return SheetLines(); });
    PaintBox1->setFont(VclFont("Brush Script MT", 27, true, true));
    SetHint(PaintBox1, tr("Score sheet for the current game"));
    PaintBox1->setAccessibleName(tr("Score sheet"));
    PaintBox1->OnPaint = [this] { PaintBox1Paint(); };
    FSheet = std::make_unique<TSheet>(*PaintBox1);

    lblBonus = MakeLabel(this, 72, 292, 57, 17, tr("Bonus"));
    lblBonus->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblBonus->setAutoFillBackground(true);

    auto* box = new TGroupBox(tr("Score"), this);
    GroupBox1 = box;
    box->setGeometry(384, 328, 145, 65);
    box->SetColor(Qt::white);
    box->SetTitleColor(Blue);
    box->SetTitleFont(VclFont("System", 13));
    const QFont bold = VclFont("System", 13, true);
    Label6 = MakeLabel(box, 8, 20, 45, 16, tr("Points:"));
    Label7 = MakeLabel(box, 8, 42, 46, 16, tr("Rating:"));
    lblPoints = MakeLabel(box, 64, 20, 73, 16, "0");
    lblRating = MakeLabel(box, 64, 42, 73, 16, "0%");
    for (QLabel* l : {Label6, Label7, lblPoints, lblRating}) l->setFont(bold);
    SetHint(lblPoints, tr("Your current score"));
    SetHint(lblRating, tr("Rating relative to the best possible score"));

    auto pictureButton = [this](int x, int y, int w, int h, const QString& caption,
                                const QString& hint, const char* picture) {
        auto* b = new TBitBtn(caption, this);
        b->setGeometry(x, y, w, h);
        b->SetGlyph(Picture(picture));
        b->SetMargin(4);
        b->SetHandCursor(true);
        SetHint(b, hint);
        return b;
    };

    for (int k = 1; k <= CategoryCount; ++k) {
        const bool upper = k <= UpperCount;
        const QByteArray picture = (upper ? "die" : "cat") + QByteArray::number(k) + ".xpm";
        const QString caption = QCoreApplication::translate("TfrmMain", Categories[k].Caption);
        const QString hint = QCoreApplication::translate("TfrmMain", Categories[k].Hint);
        TBitBtn* button =
            upper ? pictureButton(56, 48 + 40 * (k - 1), 98, 33, caption, hint, picture.constData())
                  : pictureButton(281, 48 + 40 * (k - Tris), 96, 33, caption, hint,
                                  picture.constData());
        button->setObjectName(QStringLiteral("BitBtn%1").arg(k));
        if (!upper) button->SetLayout(TButtonLayout::GlyphRight);
        FCatButtons[k] = button;
    }

    btnNewGame = pictureButton(431, 48, 98, 33, tr("&Start"), tr("Start a new game"), "start.xpm");
    btnTop10 =
        pictureButton(431, 88, 98, 33, tr("&Top ten"), tr("Show the top scores list"), "top10.xpm");
    btnQuit = pictureButton(431, 128, 98, 33, tr("&Quit"), tr("Back to work..."), "quit.xpm");
    btnBoss = pictureButton(431, 168, 98, 65, tr("&Boss"),
                            tr("Push if boss is coming... (enables stealth mode)"), "boss.xpm");
    btnBoss->SetMargin(-1);

    HowPlayBtn = new QPushButton(tr("How to Play"), this);
    HowPlayBtn->setGeometry(432, 248, 97, 33);

    btnAbout = pictureButton(431, 288, 98, 33, tr("&About"), tr("About \"Pentolo\""), "about.xpm");
    btnRoll = pictureButton(55, 336, 58, 57, tr("&Roll"), tr("Rolls the dice"), "roll.xpm");
    btnRoll->SetLayout(TButtonLayout::GlyphTop);
    btnRoll->SetMargin(-1);

    Panel1 = new TPanel(this);
    Panel1->setGeometry(120, 336, 257, 57);
    Panel1->SetColor(Green);
    Panel1->SetBevel(TPanelBevel::None, TPanelBevel::None, 1);
    Panel1->SetClientEdge(true);
    Panel1->setAccessibleName(tr("Dice"));
    const QPoint origin = Panel1->ClientOrigin();
    const int diceLeft[] = {16, 64, 112, 159, 207};
    const int labelLeft[] = {16, 64, 112, 160, 208};
    for (int i = 1; i <= DiceCount; ++i) {
        Dice[i] = new TDice(Panel1);
        Dice[i]->setObjectName(QStringLiteral("Dice%1").arg(i));
        Dice[i]->setAccessibleName(tr("Die %1").arg(i));
        Dice[i]->setGeometry(QRect(origin + QPoint(diceLeft[i - 1], 5), QSize(32, 32)));
        SetHint(Dice[i], tr("Click to toggle \"hold\" mode"));
        SetShowHint(Dice[i], false);
        connect(Dice[i], &TDice::Click, this, &TfrmMain::Dice1Click);

        Label[i] = new QLabel(Panel1);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
        Label[i]->setTextFormat(Qt::PlainText);
        Label[i]->setGeometry(QRect(origin + QPoint(labelLeft[i - 1], 38), QSize(33, 17)));
        Label[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        HideFromReaders(Label[i]);
    }

    Datelbl1 = new TDatelbl(this, FSystem);
    Datelbl1->move(360, 424);

    // Carries the calculator icon that stealth mode gives the window.
    Image1 = new QLabel(this);
    Image1->setGeometry(18, 283, 32, 32);
    Image1->setPixmap(Picture("calc32.xpm"));
    Image1->hide();

    MSOfficeCaption1 = new TMSOfficeCaption(this);
    if (PBJustOne1)
        PBJustOne1->SetMainWindow(this);
    else
        PBJustOne1 = new TPBJustOne(this);

    // Keyboard order of the buttons.
    QWidget* previous = FCatButtons[1];
    for (int c = 2; c <= CategoryCount; ++c)
        setTabOrder(previous, FCatButtons[c]), previous = FCatButtons[c];
    for (QWidget* next : {static_cast<QWidget*>(btnAbout), static_cast<QWidget*>(btnBoss),
                          static_cast<QWidget*>(btnRoll), static_cast<QWidget*>(btnTop10),
                          static_cast<QWidget*>(btnNewGame), static_cast<QWidget*>(btnQuit),
                          static_cast<QWidget*>(HowPlayBtn)})
        setTabOrder(previous, next), previous = next;

    connect(btnNewGame, &QPushButton::clicked, this, &TfrmMain::btnNewGameClick);
    connect(btnRoll, &QPushButton::clicked, this, &TfrmMain::btnRollClick);
    connect(btnQuit, &QPushButton::clicked, this, &TfrmMain::btnQuitClick);
    connect(btnBoss, &QPushButton::clicked, this, &TfrmMain::btnBossClick);
    connect(btnAbout, &QPushButton::clicked, this, &TfrmMain::btnAboutClick);
    connect(btnTop10, &QPushButton::clicked, this, &TfrmMain::btnTop10Click);
    connect(HowPlayBtn, &QPushButton::clicked, this, &TfrmMain::HowPlayBtnClick);
}

void TfrmMain::FormCreate() {
    // The window takes the size of its background, keeps it, and gets the
    // rounded shape.
    resize(bg1->width(), bg1->height());
    new TFixedSizeGuard(this, [this] { FormResize(); });
    SetRoundWindowRgn(this, bg1->width(), bg1->height(), 40, 40);

    // Die i and category button c carry their numbers as tags: one handler serves each row.
    for (int i = 1; i <= DiceCount; ++i) Dice[i]->SetTag(i);
    for (int c = 1; c <= CategoryCount; ++c) {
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

    ShowIdle();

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
    if (!FormKey(this, event)) QWidget::keyPressEvent(event);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Closed by the window system rather than by Quit: the program ends
    // without asking and without writing the list (docs/deliberate.md).
    event->accept();
    QCoreApplication::exit(0);
}

// --- The game --------------------------------------------------------------

void TfrmMain::ShowIdle() {
    ShowDice();
    for (int c = 1; c <= CategoryCount; ++c) FCatButtons[c]->setEnabled(false);
    btnRoll->setEnabled(false); // its caption stays
    lblBonus->hide();
}

void TfrmMain::ShowTurnStart() {
    ShowDice();
    btnRoll->setText(tr("Roll: %1").arg(1));
    btnRoll->setEnabled(true);
    btnRoll->setFocus();
}

void TfrmMain::ShowDice() {
    const TDiceRow& row = FGame.Dice();
    for (int i = 1; i <= DiceCount; ++i) {
        Dice[i]->SetValue(row[i].Value);
        const char* mark = HoldMark(row[i]);
        Label[i]->setText(*mark ? QCoreApplication::translate("TfrmMain", mark) : QString());
        Dice[i]->setVisible(row.Visible);
        Label[i]->setVisible(row.Visible);
        Dice[i]->SetHeld(row[i].Held);
    }
}

void TfrmMain::btnNewGameClick() {
    FGame.Start();
    for (int c = 1; c <= CategoryCount; ++c) FCatButtons[c]->setEnabled(true);
    lblBonus->setText(tr("Average"));
    lblBonus->show();
    ShowTurnStart();
    // The whole sheet at once: empty grid, no entered score.
    PaintBox1Paint();
}

void TfrmMain::btnRollClick() {
    if (!FGame.Throw()) return;
    ShowDice();
    if (FGame.RollNo() <= TGame::LastThrow) {
        btnRoll->setText(tr("Roll: %1").arg(FGame.RollNo()));
    } else {
        // The focus stays where it is: Qt would hand it on to the next button,
        // and the next Enter would click that one.
        if (btnRoll->hasFocus()) setFocus();
        btnRoll->setEnabled(false);
    }
    DrawSheet(TSheetMode::Potentials);
    TellThrow(this, FGame);
}

void TfrmMain::Dice1Click(TDice* Sender) {
    if (!FGame.ToggleHold(Sender->Tag())) return;
    ShowDice();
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
        DrawSheet(TSheetMode::Blank);
        TellEntry(this, FGame, Sender->Tag());
        Sender->setEnabled(false);
        ShowTurnStart();
        return;
    case TGame::TEntryResult::GameOver:
        DrawSheet(TSheetMode::Blank);
        TellEntry(this, FGame, Sender->Tag());
        Sender->setEnabled(false);
        // Start takes the focus before Roll is disabled, so that it does not
        // wander to the next button.
        btnNewGame->setFocus();
        ShowIdle();
        const int rank = FTopTen.Rank(entry.Total);
        if (rank != 0 && FSide.EnterTop().Execute(entry.Total, entry.Seed) == QDialog::Accepted)
            FSide.Top10().Execute(rank);
        return;
    }
}

void TfrmMain::btnQuitClick() {
    if (FGame.Playing() && MessageBox(this, tr("Really quit?"), tr("Please confirm"),
                                      TMsgIcon::Question, TMsgButtons::YesNo) != TModalResult::Yes)
        return;
    FTopTen.Save();
    QCoreApplication::exit(0);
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
    const TSheetContent& shown = FSheet->Draw(FGame, Mode);
    if (shown.BonusShows == TBonusShows::Bonus) lblBonus->setText(tr("Bonus"));
    lblPoints->setText(shown.Points);
    lblRating->setText(shown.Rating);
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
