#include "ui/Sheet.h"

#include "engine/Game.h"
#include "platform/controls/PaintBox.h"
#include "platform/paint/Canvas.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The sheet's outline: one pixel on each side, inside the box.
constexpr int Outline = 1;
// A cell keeps this far from the grid lines around it, so that clearing it
// leaves them untouched.
constexpr int CellInset = 2;
// A number ends this far before its cell's right edge, and sits this much
// below the cell's middle.
constexpr int TextGap = 4;
constexpr int TextDrop = 2;

const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Grey(128, 128, 128);
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);

// How far the entered upper categories are above three of each: "+2", "0", "-3".
QString MarginText(int32_t Margin) {
    return Margin > 0 ? QStringLiteral("+%1").arg(Margin) : QString::number(Margin);
}

// The rating's per cent as the language writes it.
QString RatingText(int Rating) {
    //: The rating's per cent, with the language's spacing before the sign.
    return QCoreApplication::translate("TfrmMain", "%1%").arg(Rating);
}

// The rows of a sheet with every cell blank.
TSheetContent BlankContent() {
    TSheetContent content;
    for (int k = 1; k <= CategoryCount; ++k) {
        TSheetRow& row = content.Rows[k];
        row.Category = k;
        row.Cell = TSheet::CellOf(k);
        row.Name = SpokenName(k);
    }
    content.Points = QStringLiteral("0");
    content.Rating = RatingText(0);
    return content;
}

} // namespace

// Two columns of seven cells: the upper categories and the bonus, then the lower ones.
static_assert(TSheet::Rows == UpperCount + 1 && TSheet::Columns * TSheet::Rows == CategoryCount + 1,
              "the grid has one cell for each category and the bonus");

int32_t TSheet::CellOf(int Category) {
    return Category <= UpperCount ? Category - 1 : Category;
}

QRect TSheet::CellRect(int32_t Cell, QSize Sheet) {
    // The sizes are taken as 16-bit unsigned numbers, as the grid was first laid out with.
    const int W = static_cast<uint16_t>(Sheet.width());
    const int H = static_cast<uint16_t>(Sheet.height());
    const int column = W / Columns;
    const int rowPitch = (H - 2 * Outline) / Rows;
    return QRect((Cell / Rows) * column + CellInset, (Cell % Rows) * rowPitch + CellInset,
                 column - 2 * CellInset, H / Rows - 2 * CellInset);
}

QString SpokenName(int Category) {
    const auto& spoken = Categories[Category].Spoken;
    return QCoreApplication::translate("TfrmMain", spoken.Text, spoken.Note);
}

TSheetContent TSheet::Describe(const TGame& Game, TSheetMode Mode) {
    TSheetContent content = BlankContent();
    for (int k = 1; k <= CategoryCount; ++k) {
        TSheetRow& row = content.Rows[k];
        if (Game.Used(k)) {
            row.Text = QString::number(Game.Scores()[k]);
        } else if (Mode == TSheetMode::Potentials) {
            row.Text = QString::number(Game.Potential()[k]);
            row.Potential = true;
        }
    }

    // The bonus once the upper section is complete; before that, how far the
    // entered upper categories are above or below three of each.
    const TSheetTotals& totals = Game.Totals();
    if (Game.UpperDone()) {
        content.BonusShows = TBonusShows::Bonus;
        content.BonusText = QString::number(totals.Bonus);
        content.BonusColour = Black;
    } else if (Game.UpperStarted()) {
        content.BonusShows = TBonusShows::Margin;
        content.BonusText = MarginText(totals.UpperMargin);
        content.BonusColour = totals.UpperMargin >= 0 ? Green : Red;
    }
    content.Points = QString::number(totals.Total);
    content.Rating = RatingText(totals.Rating);
    return content;
}

TSheet::TSheet(TPaintBox& Box) : FBox(Box), FShown(BlankContent()) {}

void TSheet::DrawGrid() {
    TCanvas& canvas = FBox.Canvas();
    const int W = FBox.width();
    const int H = FBox.height();
    canvas.Brush.Color = White;
    canvas.Pen.Color = Blue;
    canvas.Rectangle(0, 0, W, H);
    canvas.MoveTo(W / Columns, 0);
    canvas.LineTo(W / Columns, H);
    // The lines between the rows; the last row takes what the pitch leaves over
    // (docs/deliberate.md).
    const int rowPitch = (H - 2 * Outline) / Rows;
    for (int i = 1; i < Rows; ++i) {
        canvas.MoveTo(0, i * rowPitch);
        canvas.LineTo(W, i * rowPitch);
    }
}

const TSheetContent& TSheet::Draw(const TGame& Game, TSheetMode Mode) {
    FShown = Describe(Game, Mode);
    for (int k = 1; k <= CategoryCount; ++k) {
        const TSheetRow& row = FShown.Rows[k];
        DrawCell(row.Cell, row.Text, row.Potential ? Grey : Black);
    }
    if (FShown.BonusShows != TBonusShows::Nothing)
        DrawCell(BonusCell, FShown.BonusText, FShown.BonusColour);
    return FShown;
}

void TSheet::DrawCell(int32_t Cell, const QString& Text, const QColor& Colour) {
    TCanvas& canvas = FBox.Canvas();
    const QRect box = CellRect(Cell, FBox.size());
    canvas.Pen.Color = White;
    canvas.Brush.Color = White;
    canvas.Rectangle(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
    // A blank cell has nothing to measure: the sheet of a new board then
    // loads no script font before it shows a score.
    if (Text.isEmpty()) return;
    canvas.Font = FBox.font();
    const int x = box.left() + box.width() - canvas.TextWidth(Text) - TextGap;
    const int y = box.top() + (box.height() - canvas.TextHeight(Text)) / 2 + TextDrop;
    canvas.FontColor = Colour;
    canvas.TextOut(x, y, Text);
}
