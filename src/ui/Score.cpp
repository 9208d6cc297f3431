#include "ui/Score.h"

#include "components/ktMBevel.h"
#include "engine/DorpTool.h"
#include "platform/BitBtn.h"
#include "platform/FirstShow.h"
#include "platform/Fonts.h"
#include "platform/Panel.h"
#include "platform/Pictures.h"
#include "platform/Placement.h"
#include "ui/Access.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QShowEvent>

namespace {

// Where each category's rule stands on the page (the texts are the
// categories' own), and where the lower categories' names stand.
struct TPlace {
    int Left, Top;
};

constexpr TPlace UpperTexts[UpperCount] = {{48, 8},  {48, 32},  {48, 56},
                                           {48, 80}, {48, 104}, {48, 128}};
constexpr TPlace LowerNames[CategoryCount - UpperCount] = {{16, 160}, {16, 192}, {8, 232}, {8, 264},
                                                           {16, 296}, {16, 328}, {16, 360}};
constexpr TPlace LowerTexts[CategoryCount - UpperCount] = {
    {96, 160}, {96, 192}, {96, 224}, {96, 256}, {96, 288}, {96, 320}, {96, 352}};

// A label that sizes itself to its text (listed in Sized, for when the page
// first shows); "\r\n" in the text breaks the line.
QLabel* NewLabel(QList<QLabel*>& Sized, QWidget* parent, const QString& text, int left, int top,
                 const QFont* font = nullptr) {
    auto* label = new QLabel(text, parent);
    if (font) label->setFont(*font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->move(left, top);
    Sized << label;
    return label;
}

} // namespace

TScoreFrm::TScoreFrm(QWidget* MainWindow)
    : TSideForm(nullptr, TFrame::None, TEscape::Ignored), FMainWindow(MainWindow) {
    setObjectName("ScoreFrm");
    // Its title bar is off; a reader names the page after the command that opens it.
    setAccessibleName(QCoreApplication::translate("TfrmMain", "How to Play"));
    InstallWindowAccess();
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
    Image1->setPixmap(Picture(":/assets/icon.xpm"));

    QList<QLabel*> sized;
    const QFont title = VclFont("MS Sans Serif", 24, true);
    Label11 = NewLabel(sized, this, tr("SCORING"), 80, 16, &title);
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
        die->setPixmap(Picture(QString(":/assets/die%1.xpm").arg(face)));
        HideFromReaders(die);
        Image[face + 1] = die;
    }
    // A screen reader walks the page in the order its labels were made, not row by
    // row: each explanation reads with its row's name, and the pictures, the names
    // and the separator line, which say nothing more, are left out.
    auto readWith = [](QLabel* explanation, const QString& name) {
        explanation->setAccessibleName(name + QStringLiteral(": ") +
                                       explanation->text().simplified());
    };
    for (int c = 1; c <= UpperCount; ++c) {
        const TPlace& at = UpperTexts[c - 1];
        readWith(NewLabel(sized, Panel1, tr(Categories[c].HelpText), at.Left, at.Top),
                 QCoreApplication::translate("TfrmMain", Categories[c].Caption));
    }
    Label7 = NewLabel(sized, Panel1, QString(54, '-'), 48, 144);
    Label7->setObjectName("Label7");
    HideFromReaders(Label7);
    const QFont bold = VclFont("MS Sans Serif", 13, true);
    for (int c = UpperCount + 1; c <= CategoryCount; ++c) {
        const TPlace& at = LowerNames[c - UpperCount - 1];
        HideFromReaders(
            NewLabel(sized, Panel1, tr(Categories[c].HelpName), at.Left, at.Top, &bold));
    }
    HideFromReaders(NewLabel(sized, Panel1, tr("Roll"), 32, 384, &bold));
    for (int c = UpperCount + 1; c <= CategoryCount; ++c) {
        const TPlace& at = LowerTexts[c - UpperCount - 1];
        readWith(NewLabel(sized, Panel1, tr(Categories[c].HelpText), at.Left, at.Top),
                 tr(Categories[c].HelpName));
    }
    readWith(NewLabel(sized, Panel1, tr("Rolls the dice"), 104, 384), tr("Roll"));
    WhenFirstShown(this, [sized] {
        for (QLabel* label : sized) label->adjustSize();
    });

    // The page is modeless: OK hides it rather than ending a modal loop.
    CloseBtn = NewOkButton(tr("OK"), {120, 488, 75, 25}, [this] { CloseBtnClick(); });
    CloseBtn->setObjectName("CloseBtn");
    CloseBtn->SetHandCursor(true);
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
