#include "ui/Score.h"

#include "components/ktMBevel.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"

#include <QLabel>
#include <QPixmap>
#include <QShowEvent>

namespace {

struct TRow {
    int Left, Top;
    const char* Text;
};

const TRow UpperRows[] = {
    {48, 8, "Score: sum of all 1's - Always available"},
    {48, 32, "Score: sum of all 2's-  Always available"},
    {48, 56, "Score: sum of all 3's - Always available"},
    {48, 80, "Score: sum of all 4's - Always available"},
    {48, 104, "Score: sum of all 5's - Always available"},
    {48, 128, "Score: sum of all 6's - Always available"},
};

const TRow LowerNames[] = {
    {16, 160, "Tris"},     {16, 192, "Poker"},    {8, 232, "Full House"}, {8, 264, "4 in a Row"},
    {16, 296, "Straight"}, {16, 328, "Pentolo!"}, {16, 360, "Chance"},    {32, 384, "Roll"},
};

const TRow LowerTexts[] = {
    {96, 160, "Score: sum of all dice, \r\nAt least three dice must be equal"},
    {96, 192, "Score: sum of all dice\r\nAt least four dice must be equal"},
    {96, 224, "Score: 25 - You must have a tris \r\nand a deuce to use this"},
    {96, 256, "Score: 30 - Must have a small \r\nstraight (i.e. four dice in a row)"},
    {96, 288, "Score: 40 - Must have a full \r\nstraight (i.e. 12345 or 23456)"},
    {96, 320, "Score: 50 - All dice must \r\nbe the same"},
    {96, 352, "Score: sum of all dice \r\n- Always available"},
    {104, 384, "Rolls the dice"},
};

// A label that sizes itself to its text; "\r\n" in the text breaks the line.
QLabel* NewLabel(QWidget* parent, const QString& text, int left, int top,
                 const QFont* font = nullptr) {
    auto* label = new QLabel(text, parent);
    if (font) label->setFont(*font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

TScoreFrm::TScoreFrm(QWidget* MainWindow)
    : TSideForm(nullptr, TFrame::None, TEscape::Ignored), FMainWindow(MainWindow) {
    setObjectName("ScoreFrm");
    setFixedSize(313, 527);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setFont(VclFont("MS Sans Serif", 11));

    ktMultiBevel1 = new TktMultiBevel(this);
    ktMultiBevel1->setObjectName("ktMultiBevel1");
    ktMultiBevel1->SetBevelWidth(3);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(8, 8, 33, 41);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap(":/assets/icon.xpm"));

    const QFont title = VclFont("MS Sans Serif", 24, true);
    Label11 = NewLabel(this, "SCORING", 80, 16, &title);
    Label11->setObjectName("Label11");

    Panel1 = new TPanel(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(24, 56, 265, 425);
    Panel1->SetColor(Qt::white);
    Panel1->SetBevel(TPanelBevel::Raised, TPanelBevel::Lowered, 2);

    Image[0] = Image[1] = nullptr;
    for (int face = 1; face <= 6; ++face) {
        QLabel* die = new QLabel(Panel1);
        die->setObjectName(QString("Image%1").arg(face + 1));
        die->setGeometry(16, 8 + 24 * (face - 1), 17, 17);
        die->setScaledContents(true);
        die->setPixmap(QPixmap(QString(":/assets/die%1.xpm").arg(face)));
        Image[face + 1] = die;
    }
    for (const TRow& row : UpperRows) NewLabel(Panel1, row.Text, row.Left, row.Top);
    Label7 = NewLabel(Panel1, QString(54, '-'), 48, 144);
    Label7->setObjectName("Label7");
    const QFont bold = VclFont("MS Sans Serif", 13, true);
    for (const TRow& row : LowerNames) NewLabel(Panel1, row.Text, row.Left, row.Top, &bold);
    for (const TRow& row : LowerTexts) NewLabel(Panel1, row.Text, row.Left, row.Top);

    CloseBtn = new TBitBtn("OK", this);
    CloseBtn->setObjectName("CloseBtn");
    CloseBtn->setGeometry(120, 488, 75, 25);
    CloseBtn->SetKind(TBitBtnKind::Ok);
    CloseBtn->setDefault(true);
    CloseBtn->SetHandCursor(true);
    // The page is modeless: OK hides it rather than ending a modal loop.
    connect(CloseBtn, &QPushButton::clicked, this, &TScoreFrm::CloseBtnClick);
}

void TScoreFrm::CloseBtnClick() {
    // The page belongs to the program: closing it gives the keyboard back to the main
    // window, not to whatever window the window manager would pick next.
    const bool wasActive = isActiveWindow();
    close();
    if (wasActive && FMainWindow && FMainWindow->isVisible()) FMainWindow->activateWindow();
}

void TScoreFrm::showEvent(QShowEvent* event) {
    if (!FShownOnce) {
        FShownOnce = true;
        CenterOnScreen(this);
    }
    TSideForm::showEvent(event);
}
