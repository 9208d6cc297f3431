// The score sheet's grid and what it says of a game, row by row. Its pixels,
// drawn inside the main window, are checked in tst_mainwindow_sheet.
#include "engine/Game.h"
#include "support/SheetCells.h"
#include "ui/Sheet.h"

#include <QtTest>

namespace {

const QColor Red(255, 0, 0);

// Checks the rows One to Chance against what each should show: its text,
// followed by "?" where it is a grey potential.
void CheckRows(const TSheetContent& content, const QStringList& expected) {
    QCOMPARE(expected.size(), CategoryCount);
    for (int k = 1; k <= CategoryCount; ++k) {
        const TSheetRow& row = content.Rows[k];
        QString shown = row.Text + (row.Potential ? "?" : "");
        QCOMPARE(row.Category, k);
        QCOMPARE(row.Name, QString(Categories[k].Caption));
        QCOMPARE(shown, expected[k - 1]);
    }
}

} // namespace

class SheetTest : public QObject {
    Q_OBJECT
private slots:
    // The 113 x 273 sheet's cells, as worked out by hand (tests/support/SheetCells.h).
    void cellsLieInsideTheGridLines() {
        for (int c = 0; c < SheetCellCount; ++c)
            QCOMPARE(TSheet::CellRect(c, QSize(113, 273)), SheetCell(c));

        // The upper categories fill the left column above the bonus cell, the
        // lower ones the right column.
        const std::pair<int, int32_t> cellOf[] = {{1, 0}, {6, 5}, {7, 7}, {10, 10}, {13, 13}};
        for (auto [category, cell] : cellOf) QCOMPARE(TSheet::CellOf(category), cell);
        QCOMPARE(TSheet::BonusCell, 6);
    }

    void describesNothingBeforeTheFirstGame() {
        TGame game([] { return 0u; });
        const TSheetContent content = TSheet::Describe(game, TSheetMode::Blank);
        for (int k = 1; k <= CategoryCount; ++k) QVERIFY(content.Rows[k].Text.isEmpty());
        QCOMPARE(content.BonusShows, TBonusShows::Nothing);
        QCOMPARE(content.Points, QString("0"));
        QCOMPARE(content.Rating, QString("0%"));
    }

    // Started at 03:25:45.678 UTC the draws give the faces 4 4 1 6 3, then
    // 2 2 3 5 6 (worked out by hand: state := state * 134775813 + 1, face :=
    // (state * 6 >> 32) + 1).
    void describesPotentialsEntriesAndTheUpperMargin() {
        TGame game([] { return 12345678u; });
        game.Start();
        QVERIFY(game.Throw());
        CheckRows(TSheet::Describe(game, TSheetMode::Potentials),
                  {"1?", "0?", "3?", "8?", "0?", "6?", "0?", "0?", "0?", "0?", "0?", "0?", "18?"});

        // Four entered with 8: the open rows blank, 4 below three fours.
        game.Enter(4);
        TSheetContent content = TSheet::Describe(game, TSheetMode::Blank);
        CheckRows(content, {"", "", "", "8", "", "", "", "", "", "", "", "", ""});
        QCOMPARE(content.BonusShows, TBonusShows::Margin);
        QCOMPARE(content.BonusText, QString("-4"));
        QCOMPARE(content.BonusColour, Red);
        QCOMPARE(content.Points, QString("8"));
        QCOMPARE(content.Rating, QString("40%")); // 8 of Four's best 20

        // The next throw, 2 2 3 5 6: the entered Four stays black among the potentials.
        QVERIFY(game.Throw());
        content = TSheet::Describe(game, TSheetMode::Potentials);
        CheckRows(content,
                  {"0?", "4?", "3?", "8", "5?", "6?", "0?", "0?", "0?", "0?", "0?", "0?", "18?"});
        QCOMPARE(content.Points, QString("8"));
    }
};

QTEST_MAIN(SheetTest)
#include "tst_sheet.moc"
