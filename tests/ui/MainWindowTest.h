#pragma once
// What the main window's tests share (tst_mainwindow_*.cpp): a fresh set of windows for each
// test function, the main window shown, and the checks and moves a game takes.
#include "platform/controls/BitBtn.h"
#include "platform/controls/PaintBox.h"
#include "platform/paint/Canvas.h"
#include "support/ModalWatch.h"
#include "support/SheetCells.h"
#include "support/WindowTestMain.h"
#include "ui/Dice.h"
#include "ui/Main.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <optional>

// Times of day that Start reads, and the games they seed. The throws each one gives are
// worked out by hand from the generator, in the tests that rely on them.
constexpr uint32_t At032545678 = 12345678; // 03:25:45.678 UTC: seed 24910, first throw 4 4 1 6 3
constexpr uint32_t At000329458 = 209458;   // 00:03:29.458 UTC

class TMainWindowTest {
protected:
    std::optional<TFreshWindows> W;
    TfrmMain* M = nullptr;

    // For init(): the windows of one test, the main window shown. Start reads At032545678
    // unless the test starts at another time (StartAt).
    void Fresh() {
        W.emplace(At032545678, "pentT10");
        M = W->Main();
        M->show();
        QVERIFY(QTest::qWaitForWindowExposed(M));
    }
    // For cleanup(): the windows go, the next test makes its own.
    void Done() {
        M = nullptr;
        W.reset();
    }

    void StartAt(uint32_t TimeOfDay) { W->StartAt(TimeOfDay); }

    // Everything a state row of the game flow shows.
    void CheckIdle() {
        QVERIFY(!M->Game().Playing());
        QVERIFY(!M->btnRoll->isEnabled());
        QVERIFY(M->lblBonus->isHidden());
        for (int i = 1; i <= 5; ++i) {
            QVERIFY(M->Dice[i]->isHidden());
            QVERIFY(M->Label[i]->isHidden());
            QCOMPARE(M->Dice[i]->Value(), uint16_t(0));
            QVERIFY(!M->Game().Dice()[i].Held);
            QCOMPARE(M->Label[i]->text(), QString());
        }
        for (int c = 1; c <= CategoryCount; ++c) QVERIFY(!M->FCatButtons[c]->isEnabled());
    }

    void CheckTurnStart() {
        QVERIFY(M->Game().Playing());
        QCOMPARE(M->Game().RollNo(), 1);
        QCOMPARE(M->btnRoll->text(), QString("Roll: 1"));
        QVERIFY(M->btnRoll->isEnabled());
        for (int i = 1; i <= 5; ++i) {
            QVERIFY(M->Dice[i]->isHidden());
            QCOMPARE(M->Dice[i]->Value(), uint16_t(0));
            QVERIFY(!M->Game().Dice()[i].Held);
        }
        for (int c = 1; c <= CategoryCount; ++c)
            QCOMPARE(M->FCatButtons[c]->isEnabled(), !M->Game().Used(c));
        QVERIFY(M->lblBonus->isVisible());
    }

    // Ends the game in progress as a player would: each open category entered
    // after one throw, a registration cancelled.
    void EndGame() {
        TModalWatch cancel([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        while (M->Game().Playing()) {
            M->btnRollClick();
            int c = 1;
            while (M->Game().Used(c)) ++c;
            M->BitBtn1Click(M->FCatButtons[c]);
        }
        CheckIdle();
    }

    // Plays one turn: throws `throws` times holding the first die after the
    // first throw, then enters category c.
    void PlayTurn(int c, int throws) {
        for (int t = 1; t <= throws; ++t) {
            M->btnRollClick();
            if (t == 1) M->Dice1Click(M->Dice[1]);
        }
        M->BitBtn1Click(M->FCatButtons[c]);
    }

    // --- The sheet's pixels ----------------------------------------------------

    static QColor Pixel(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)); }

    // The sheet's cells, laid out by hand (tests/support/SheetCells.h).
    static QRect Cell(int c) { return SheetCell(c); }

    static QImage CellImage(const QImage& sheet, int c) {
        return sheet.copy(Cell(c)).convertToFormat(QImage::Format_RGB32);
    }

    // What a sheet cell should look like: white, with text written at x (from the
    // cell's left) in colour.
    //
    // Worked out by hand in the sheet's font (Dancing Script, 27 pixels, bold
    // italic; sheetFontIsTheOneWorkedWith): a text is 33 pixels high, so it stands
    // at y 3 in the 35-pixel cell ((35 - 33) div 2 + 2), and ends 4 pixels before
    // the cell's right edge: "18", 26 wide, at x 52 - 26 - 4 = 22.
    QImage Written(const QString& text, int x, const QColor& colour) const {
        QImage cell(Cell(0).size(), QImage::Format_RGB32);
        cell.fill(Qt::white);
        TCanvas canvas(&cell);
        canvas.Font = M->PaintBox1->font();
        canvas.FontColor = colour;
        canvas.Brush.Color = Qt::white;
        canvas.TextOut(x, 3, text);
        return cell;
    }

    QImage BlankCell() const { return Written(QString(), 0, Qt::white); }
};
