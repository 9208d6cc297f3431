// The score sheet's pixels in the main window: the grid, the grey potentials,
// the entered scores, the upper margin and the bonus, each cell compared with
// one drawn by hand in the sheet's font.
#include "ui/MainWindowTest.h"

#include <QFontInfo>
#include <QtTest>
#include <utility>

class MainWindowSheetTest : public QObject, TMainWindowTest {
    Q_OBJECT

private slots:
    void init() { Fresh(); }
    void cleanup() { Done(); }

    // The advances the expected cells are worked out with.
    void sheetFontIsTheOneWorkedWith() {
        QCOMPARE(QFontInfo(M->PaintBox1->font()).family(), QString("Dancing Script"));
        QImage device(1, 1, QImage::Format_RGB32);
        TCanvas canvas(&device);
        canvas.Font = M->PaintBox1->font();
        QCOMPARE(canvas.TextHeight("0"), 33);
        const std::pair<const char*, int> widths[] = {
            {"0", 18},  {"1", 11},  {"3", 15},  {"6", 16},  {"8", 15},  {"12", 27},
            {"18", 26}, {"20", 34}, {"35", 29}, {"+3", 27}, {"+5", 26}, {"-6", 30}};
        for (auto [text, width] : widths) QCOMPARE(canvas.TextWidth(text), width);
    }

    void sheetShowsPotentialsScoresAndTheUpperMargin() {
        StartAt(At032545678);
        QImage sheet = M->PaintBox1->grab().toImage();
        const QColor blue(0, 0, 255);
        for (int y : {38, 76, 114, 152, 190, 228}) {
            QCOMPARE(Pixel(sheet, 10, y), blue);
            QCOMPARE(Pixel(sheet, 100, y), blue);
        }
        QCOMPARE(Pixel(sheet, 56, 5), blue);
        QCOMPARE(Pixel(sheet, 0, 100), blue);
        QCOMPARE(Pixel(sheet, 112, 100), blue);
        QCOMPARE(Pixel(sheet, 100, 272), blue);

        // Started at 03:25:45.678 UTC, the first throw is 4 4 1 6 3 (worked out
        // by hand from the generator): its potentials in grey, each placed by
        // hand (Written).
        M->btnRollClick();
        sheet = M->PaintBox1->Surface();
        const QColor grey(128, 128, 128);
        const struct {
            int Cell;
            const char* Text;
            int X; // the text's left in its cell
        } potentials[] = {{0, "1", 37}, {1, "0", 30}, {2, "3", 33}, {3, "8", 33},
                          {4, "0", 30}, {5, "6", 32}, {7, "0", 30}, {13, "18", 22}};
        for (const auto& p : potentials)
            QVERIFY2(CellImage(sheet, p.Cell) == Written(p.Text, p.X, grey), p.Text);
        QCOMPARE(CellImage(sheet, 6), BlankCell()); // no upper category entered yet

        // Enter Three with 3: black score, the open cells blank, and in cell 6
        // the margin, 3 - 9, in red.
        M->BitBtn1Click(M->FCatButtons[3]);
        sheet = M->PaintBox1->Surface();
        for (int c : {0, 1, 3, 4, 5, 7, 8, 13}) QCOMPARE(CellImage(sheet, c), BlankCell());
        QCOMPARE(CellImage(sheet, 2), Written("3", 33, Qt::black));
        QCOMPARE(CellImage(sheet, 6), Written("-6", 18, QColor(255, 0, 0)));
        QCOMPARE(M->lblPoints->text(), QString("3"));
        QCOMPARE(M->lblRating->text(), QString("20%")); // 3 of Three's best 15
        // The grid survives the text boxes.
        QCOMPARE(Pixel(sheet, 30, 114), blue);
        QCOMPARE(Pixel(sheet, 30, 76), blue);

        // A repaint by the window system shows the entered scores only.
        M->btnRollClick();
        sheet = M->PaintBox1->grab().toImage();
        QCOMPARE(CellImage(sheet, 0), BlankCell());
        QCOMPARE(CellImage(sheet, 2), Written("3", 33, Qt::black));
    }

    // Started at 00:03:29.458 UTC, each turn thrown three times holding the dice that
    // show the turn's face, the upper section comes out (worked out by hand from
    // the generator): Five 5 5 5 6 5, One 3 5 6 1 4, Two 3 2 2 2 4, Three 5 5 4 3 3,
    // Four 4 4 6 4 6, Six 6 6 3 6 4.
    void bonusCellShowsTheMarginThenTheBonus() {
        StartAt(At000329458);
        const QColor green(0, 128, 0);
        // Each entry's score and the bonus cell after it, their texts' left
        // edges in the cell placed by hand (Written). The margin moves by
        // score - 3 x face: +5, -2, 0, -3, 0, 0; then the bonus.
        struct Step {
            int Face;
            const char* Score;
            int ScoreX;
            const char* Margin; // what the bonus cell shows after the entry
            int MarginX;
            QColor Colour;
            const char* Points;
        };
        const Step steps[] = {
            {5, "20", 14, "+5", 22, green, "20"}, {1, "1", 37, "+3", 21, green, "21"},
            {2, "6", 32, "+3", 21, green, "27"},  {3, "6", 32, "0", 30, green, "33"},
            {4, "12", 21, "0", 30, green, "45"},  {6, "18", 22, "35", 19, Qt::black, "98"},
        };
        for (const Step& step : steps) {
            QVERIFY(step.Face == 6 || M->lblBonus->text() == "Average");
            for (int t = 1; t <= 3; ++t) {
                M->btnRollClick();
                for (int i = 1; i <= 5; ++i)
                    if ((M->Dice[i]->Value() == step.Face) != (M->Label[i]->text() == "Hold"))
                        M->Dice1Click(M->Dice[i]);
            }
            M->BitBtn1Click(M->FCatButtons[step.Face]);
            const QImage sheet = M->PaintBox1->Surface();
            QCOMPARE(CellImage(sheet, step.Face - 1), Written(step.Score, step.ScoreX, Qt::black));
            QCOMPARE(CellImage(sheet, 6), Written(step.Margin, step.MarginX, step.Colour));
            QCOMPARE(M->lblPoints->text(), QString(step.Points));
        }
        QCOMPARE(M->lblBonus->text(), QString("Bonus"));
        QCOMPARE(M->lblRating->text(), QString("70%")); // 98 of the best 140
    }
};

int main(int argc, char** argv) {
    return RunWindowTest<MainWindowSheetTest>(argc, argv);
}

#include "tst_mainwindow_sheet.moc"
