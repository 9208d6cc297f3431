// The main window under the offscreen platform: its controls, whole games
// played through its handlers with a seeded generator, the sheet's pixels,
// the hint handler and the window's shape.
#include "components/PBJustOne.h"
#include "platform/BitBtn.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/GroupBox.h"
#include "platform/Hints.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/WindowManager.h"
#include "support/FixedSystem.h"
#include "support/ModalWatch.h"
#include "support/WindowTestMain.h"
#include "topten/Entertop.h"
#include "topten/Top10.h"
#include "topten/TopTool.h"
#include "ui/About.h"
#include "ui/BossTool.h"
#include "ui/Dice.h"
#include "ui/Main.h"
#include "ui/Score.h"
#include "ui/SideWindows.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"

#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <cstdlib>

namespace {

// Every Start reads the same time of day, so that games throw alike.
TFixedSystem System;
TWindows* Windows = nullptr;

QColor Pixel(const QImage& img, int x, int y) {
    return QColor(img.pixel(x, y));
}

// The sheet's cells, laid out by hand for its 113 x 273 box: split at x 56,
// row lines every 38 pixels, each cell 2 pixels inside its lines and 52 x 35.
const QRect Cells[14] = {
    {2, 2, 52, 35},    {2, 40, 52, 35},   {2, 78, 52, 35},   {2, 116, 52, 35},  {2, 154, 52, 35},
    {2, 192, 52, 35},  {2, 230, 52, 35},  {58, 2, 52, 35},   {58, 40, 52, 35},  {58, 78, 52, 35},
    {58, 116, 52, 35}, {58, 154, 52, 35}, {58, 192, 52, 35}, {58, 230, 52, 35},
};

QImage CellImage(const QImage& sheet, int c) {
    return sheet.copy(Cells[c]).convertToFormat(QImage::Format_RGB32);
}

TfrmMain* Main();

// What a sheet cell should look like: white, with text written at x (from the
// cell's left) in colour.
//
// Worked out by hand in the sheet's font (Dancing Script, 27 pixels, bold
// italic; sheetFontIsTheOneWorkedWith): a text is 33 pixels high, so it stands
// at y 3 in the 35-pixel cell ((35 - 33) div 2 + 2), and ends 4 pixels before
// the cell's right edge: "18", 26 wide, at x 52 - 26 - 4 = 22.
QImage Written(const QString& text, int x, const QColor& colour) {
    QImage cell(Cells[0].size(), QImage::Format_RGB32);
    cell.fill(Qt::white);
    TCanvas canvas(&cell);
    canvas.Font = Main()->PaintBox1->font();
    canvas.FontColor = colour;
    canvas.Brush.Color = Qt::white;
    canvas.TextOut(x, 3, text);
    return cell;
}

QImage BlankCell() {
    return Written(QString(), 0, Qt::white);
}

TfrmMain* Main() {
    return Windows->Main.get();
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    TfrmMain* M = nullptr;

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
        for (int c = 1; c <= 13; ++c) QVERIFY(!M->FCatButtons[c]->isEnabled());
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
        for (int c = 1; c <= 13; ++c) QCOMPARE(M->FCatButtons[c]->isEnabled(), !M->Game().Used(c));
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

private slots:
    void initTestCase() {
        M = Windows->Main.get();
        M->show();
        QVERIFY(QTest::qWaitForWindowExposed(M));
    }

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

    void controlsAreAtTheirPlaces() {
        struct Row {
            QWidget* w;
            QRect geometry;
            QString caption;
            QString hint;
        };
        const QPoint panel = M->Panel1->ClientOrigin();
        const Row rows[] = {
            {M->PaintBox1, {160, 48, 113, 273}, {}, "Score sheet for the current game"},
            {M->lblBonus, {72, 292, 57, 17}, "Bonus", {}},
            {M->GroupBox1, {384, 328, 145, 65}, {}, {}},
            {M->Label6, {8, 20, 45, 16}, "Points:", {}},
            {M->Label7, {8, 42, 46, 16}, "Rating:", {}},
            {M->lblPoints, {64, 20, 73, 16}, "0", "Your current score"},
            {M->lblRating, {64, 42, 73, 16}, "0%", "Rating relative to the best possible score"},
            {M->btnNewGame, {431, 48, 98, 33}, "&Start", "Start a new game"},
            {M->btnTop10, {431, 88, 98, 33}, "&Top ten", "Show the top scores list"},
            {M->btnQuit, {431, 128, 98, 33}, "&Quit", "Back to work..."},
            {M->btnBoss,
             {431, 168, 98, 65},
             "&Boss",
             "Push if boss is coming... (enables stealth mode)"},
            {M->HowPlayBtn, {432, 248, 97, 33}, "How to Play", {}},
            {M->btnAbout, {431, 288, 98, 33}, "&About", "About \"Pentolo\""},
            {M->btnRoll, {55, 336, 58, 57}, "&Roll", "Rolls the dice"},
            {M->Panel1, {120, 336, 257, 57}, {}, {}},
            {M->Image1, {18, 283, 32, 32}, {}, {}},
        };
        for (const auto& r : rows) {
            QCOMPARE(r.w->geometry(), r.geometry);
            if (auto* b = qobject_cast<QAbstractButton*>(r.w)) QCOMPARE(b->text(), r.caption);
            if (auto* l = qobject_cast<QLabel*>(r.w); l && l != M->Image1)
                QCOMPARE(l->text(), r.caption);
            QCOMPARE(Hint(r.w), r.hint);
        }
        for (int k = 1; k <= 13; ++k) {
            const QRect g = k <= 6 ? QRect(56, 48 + 40 * (k - 1), 98, 33)
                                   : QRect(281, 48 + 40 * (k - 7), 96, 33);
            QCOMPARE(M->FCatButtons[k]->geometry(), g);
            QCOMPARE(M->FCatButtons[k]->text(), QString(Categories[k].Caption));
            QCOMPARE(Hint(M->FCatButtons[k]), QString(Categories[k].Hint));
            QCOMPARE(M->FCatButtons[k]->Layout(),
                     k <= 6 ? TButtonLayout::GlyphLeft : TButtonLayout::GlyphRight);
            QCOMPARE(M->FCatButtons[k]->Tag(), k);
        }
        const int diceLeft[] = {16, 64, 112, 159, 207}, labelLeft[] = {16, 64, 112, 160, 208};
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(M->Dice[i]->geometry(),
                     QRect(panel + QPoint(diceLeft[i - 1], 5), QSize(32, 32)));
            QCOMPARE(M->Label[i]->geometry(),
                     QRect(panel + QPoint(labelLeft[i - 1], 38), QSize(33, 17)));
            QCOMPARE(M->Dice[i]->Tag(), i);
            QCOMPARE(Hint(M->Dice[i]), QString("Click to toggle \"hold\" mode"));
        }
        QVERIFY(M->Image1->isHidden());
        QCOMPARE(M->size(), QSize(570, 470));
        QCOMPARE(M->btnRoll->Layout(), TButtonLayout::GlyphTop);
        QCOMPARE(M->btnBoss->Margin(), -1);
        QCOMPARE(M->btnNewGame->Margin(), 4);
        QCOMPARE(M->Panel1->Color(), QColor(0, 128, 0));
        QVERIFY(M->Panel1->ClientEdge());
        QCOMPARE(QFontInfo(M->PaintBox1->font()).pixelSize(), 27);
    }

    void tabOrderFollowsTheDesign() {
        QList<QWidget*> expected;
        for (int k = 1; k <= 13; ++k) expected << M->FCatButtons[k];
        expected << M->btnAbout << M->btnBoss << M->btnRoll << M->btnTop10 << M->btnNewGame
                 << M->btnQuit << M->HowPlayBtn;
        QList<QWidget*> seen;
        QWidget* w = M->FCatButtons[1];
        do {
            if (expected.contains(w) && !seen.contains(w)) seen << w;
            w = w->nextInFocusChain();
        } while (w != M->FCatButtons[1]);
        QCOMPARE(seen, expected);
    }

    void windowIsRounded() {
        const QRegion shape = M->mask();
        const QPoint outside[] = {{0, 0}, {569, 0}, {0, 469}, {569, 469}, {2, 2}};
        const QPoint inside[] = {{20, 20}, {285, 0}, {0, 235}, {569, 235}, {285, 469}, {549, 449}};
        for (auto p : outside)
            QVERIFY2(!shape.contains(p), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        for (auto p : inside)
            QVERIFY2(shape.contains(p), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        // Left and right, top and bottom mirror each other.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool in = shape.contains(QPoint(x, y));
                QCOMPARE(shape.contains(QPoint(569 - x, y)), in);
                QCOMPARE(shape.contains(QPoint(x, 469 - y)), in);
            }
    }

    void idleBeforeTheFirstGame() {
        CheckIdle();
        QCOMPARE(M->Game().RollNo(), 0);
        QCOMPARE(M->btnRoll->text(), QString("&Roll"));
        for (int c = 1; c <= 13; ++c) {
            QCOMPARE(M->Game().Scores()[c], -1);
            QVERIFY(!M->Game().Used(c));
        }
        QCOMPARE(M->lblPoints->text(), QString("0"));
        QCOMPARE(M->lblRating->text(), QString("0%"));
        const QImage sheet = M->PaintBox1->grab().toImage();
        for (int c = 0; c < 14; ++c) QCOMPARE(CellImage(sheet, c), BlankCell());
    }

    void hintsGoThroughTheHandler() {
        QString text = Categories[10].Hint;
        bool canShow = true;
        THintInfo info{1000, Qt::yellow, nullptr, {}};
        M->AppShowHint(text, canShow, info);
        QCOMPARE(text,
                 QString("Score: 30\r\nMust have a small straight (i.e. four dice in a row)"));
        QVERIFY(canShow);
        QCOMPARE(info.HintMaxWidth, 160);
        QCOMPARE(info.HintColor, QColor(0, 255, 0));

        // A real tip of a category button: lime, its text at most 160 pixels wide.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5),
                        M->FCatButtons[10]->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(M->FCatButtons[10], &help);
        QWidget* tip = CurrentHintWindow();
        QVERIFY(tip && tip->isVisible());
        auto* tipLabel = qobject_cast<QLabel*>(tip);
        QVERIFY(tipLabel);
        QVERIFY(tipLabel->contentsRect().width() - 2 * tipLabel->margin() <= 160);
        QCOMPARE(tip->palette().color(QPalette::Window), QColor(0, 255, 0));
        tip->hide();

        // The dice keep their hint but never show it.
        QHelpEvent onDie(QEvent::ToolTip, QPoint(5, 5), M->Dice[1]->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(M->Dice[1], &onDie);
        QVERIFY(!CurrentHintWindow() || !CurrentHintWindow()->isVisible());
    }

    void categoryBeforeTheFirstThrowIsRefused() {
        M->btnNewGameClick();
        CheckTurnStart();
        QString text, caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        TModalWatch watch([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            text = box->text(), caption = box->windowTitle(), icon = box->icon();
            box->accept();
        });
        M->BitBtn1Click(M->FCatButtons[12]);
        QVERIFY(watch.Acted());
        QCOMPARE(text, QString("You must roll your dice first!"));
        QCOMPARE(caption, QString("Pentolo"));
        QCOMPARE(icon, QMessageBox::Information);
        QVERIFY(!M->Game().Used(12));
        CheckTurnStart();
    }

    void throwsHoldsAndCaptions() {
        M->btnNewGameClick();
        QCOMPARE(M->Game().Seed(), uint16_t(24910)); // the system's 12345678 ms, mod 65536

        M->btnRollClick();
        QCOMPARE(M->btnRoll->text(), QString("Roll: 2"));
        const uint16_t first[] = {0, 4, 4, 1, 6, 3}; // worked out by hand from the generator
        for (int i = 1; i <= 5; ++i) {
            QVERIFY(!M->Dice[i]->isHidden());
            QCOMPARE(M->Dice[i]->Value(), first[i]);
        }

        // Every die held: nothing changes, yet the throw counts.
        for (int i = 1; i <= 5; ++i) M->Dice1Click(M->Dice[i]);
        for (int i = 1; i <= 5; ++i) QCOMPARE(M->Label[i]->text(), QString("Hold"));
        M->btnRollClick();
        for (int i = 1; i <= 5; ++i) QCOMPARE(M->Dice[i]->Value(), first[i]);
        QCOMPARE(M->btnRoll->text(), QString("Roll: 3"));
        M->btnRollClick();
        QVERIFY(!M->btnRoll->isEnabled());
        QCOMPARE(M->btnRoll->text(), QString("Roll: 3"));
        QCOMPARE(M->Game().RollNo(), 4);
        // Holds still toggle after the third throw.
        M->Dice1Click(M->Dice[2]);
        QCOMPARE(M->Label[2]->text(), QString());
    }

    void sheetShowsPotentialsScoresAndTheUpperMargin() {
        M->btnNewGameClick();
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
        System.FTimesOfDay = {209458, 12345678};
        M->btnNewGameClick();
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

    // Started at 03:25:45.678 UTC, the turns as PlayTurn plays them (worked
    // out by hand from the generator; the last throw of each turn, then what
    // it scores in the category entered).
    void wholeGameThenRegistration() {
        Windows->TopTen->Assign(TTopTen{});
        M->btnNewGameClick();
        const struct {
            int Category, Throws, Score;
        } turns[] = {
            {13, 1, 18}, // 4 4 1 6 3
            {12, 2, 0},  // 2 1 1 6 6
            {11, 3, 0},  // 6 6 6 5 3
            {10, 1, 0},  // 6 5 6 5 4
            {9, 2, 0},   // 1 5 6 6 4
            {8, 3, 0},   // 3 1 1 2 1: three of a kind only
            {7, 1, 0},   // 3 5 5 6 1
            {6, 2, 0},   // 2 3 5 3 5
            {5, 3, 5},   // 5 6 1 1 3
            {4, 1, 4},   // 2 4 2 2 6
            {3, 2, 0},   // 4 5 6 4 4
            {2, 3, 0},   // 1 3 5 5 5
        };
        for (const auto& turn : turns) {
            PlayTurn(turn.Category, turn.Throws);
            CheckTurnStart();
            QCOMPARE(M->FCatButtons[turn.Category]->isEnabled(), false);
            QCOMPARE(M->Game().Scores()[turn.Category], turn.Score);
        }
        // The thirteenth entry ends the game and hands it to the registration.
        bool registrationShown = false, listShown = false;
        QString rank, score;
        TModalWatch registration([&](QWidget* w) {
            registrationShown = w == &Windows->Side->EnterTop();
            rank = Windows->Side->EnterTop().lblRank->text();
            score = Windows->Side->EnterTop().lblScore->text();
            CheckIdle();
            Windows->Side->EnterTop().edtName->setText("Ann");
            Windows->Side->EnterTop().BitBtn1->click();
        });
        TModalWatch list(
            [&](QWidget* w) {
                listShown = w == &Windows->Side->Top10();
                Windows->Side->Top10().BitBtn1->click();
            },
            &Windows->Side->EnterTop());
        PlayTurn(1, 3); // 1 5 4 4 5: One scores 1
        QVERIFY(registrationShown);
        QVERIFY(listShown);
        CheckIdle();
        QCOMPARE(M->Game().Scores()[1], 1);
        // 18 + 5 + 4 + 1 = 28 points; the upper section's 10 is far from the
        // 63 of the bonus; 28 of the best 375 is a rating of 7%.
        QCOMPARE(M->Game().Totals(), (TSheetTotals{28, 0, 7, -53}));
        QCOMPARE(M->lblPoints->text(), QString("28"));
        QCOMPARE(M->lblRating->text(), QString("7%"));
        QCOMPARE(score, QString("28"));
        QCOMPARE(rank, QString("1"));
        QCOMPARE(EntryName((*Windows->TopTen)[1]), std::string("Ann"));
        QCOMPARE((*Windows->TopTen)[1].Score, uint16_t(28));
        QCOMPARE((*Windows->TopTen)[1].Seed, M->Game().Seed());
        // The finished game stays on show until the next Start.
        QCOMPARE(M->Game().Seed(), uint16_t(24910));
        QVERIFY(M->Game().Used(1) && M->Game().Used(13));
    }

    void cancelledRegistrationShowsNoList() {
        Windows->TopTen->Assign(TTopTen{});
        M->btnNewGameClick();
        for (int c = 1; c <= 12; ++c) PlayTurn(c, 1);
        bool listShown = false;
        TModalWatch registration([&](QWidget* w) {
            QCOMPARE(w, static_cast<QWidget*>(&Windows->Side->EnterTop()));
            Windows->Side->EnterTop().reject();
        });
        TModalWatch list([&](QWidget*) { listShown = true; }, &Windows->Side->EnterTop());
        PlayTurn(13, 1);
        QVERIFY(registration.Acted());
        QTest::qWait(100);
        QVERIFY(!listShown);
        QCOMPARE(EntryName((*Windows->TopTen)[1]), std::string());
    }

    void gameThatDoesNotRankOpensNothing() {
        Windows->TopTen->Assign(TTopTen{});
        TTopTen full{};
        for (int p = 1; p <= 10; ++p) full[p].Score = 1000;
        Windows->TopTen->Assign(full);
        M->btnNewGameClick();
        for (int c = 1; c <= 12; ++c) PlayTurn(c, 1);
        TModalWatch none([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        PlayTurn(13, 1);
        QVERIFY(!none.Acted());
        CheckIdle();
    }

    void startDuringAGameAbandonsIt() {
        M->btnNewGameClick();
        PlayTurn(5, 2);
        M->btnRollClick();
        M->btnNewGameClick();
        CheckTurnStart();
        for (int c = 1; c <= 13; ++c) QVERIFY(!M->Game().Used(c));
        QCOMPARE(M->lblPoints->text(), QString("0"));
        QCOMPARE(M->lblRating->text(), QString("0%"));
    }

    void keyboardPlaysTheGame() {
        EndGame();
        M->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(M));
        M->btnNewGame->setFocus();
        // A plain access key on a focused button, as on the old desktop.
        QTest::keyClick(M->btnNewGame, Qt::Key_S);
        QVERIFY(M->Game().Playing());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(M->btnRoll));
        // Roll has no access key while it counts throws; Enter clicks it.
        QTest::keyClick(M->btnRoll, Qt::Key_R);
        QCOMPARE(M->Game().RollNo(), 1);
        QTest::keyClick(M->btnRoll, Qt::Key_Return);
        QCOMPARE(M->Game().RollNo(), 2);
        // The third throw disables Roll and the focus stays with the window: a
        // fourth Enter opens nothing.
        QTest::keyClick(M->btnRoll, Qt::Key_Return);
        QTest::keyClick(M->btnRoll, Qt::Key_Return);
        QCOMPARE(M->Game().RollNo(), 4);
        TModalWatch watch([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : M, Qt::Key_Return);
        QVERIFY(!watch.Acted());
        M->FCatButtons[13]->setFocus();
        QTest::keyClick(M->FCatButtons[13], Qt::Key_Return);
        QVERIFY(M->Game().Used(13));
    }

    // Keys 1 to 5 do what a click on the die does, wherever the focus is in the
    // window, and nothing while the dice are hidden.
    void numberKeysHoldTheDice() {
        EndGame();
        M->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(M));
        QTest::keyClick(M, Qt::Key_S);
        QVERIFY(M->Game().Playing());
        auto held = [this] {
            QString h;
            for (int i = 1; i <= 5; ++i) h += M->Game().Dice()[i].Held ? 'H' : '-';
            return h;
        };
        auto marks = [this] {
            QString h;
            for (int i = 1; i <= 5; ++i) h += M->Label[i]->text() == "Hold" ? 'H' : '-';
            return h;
        };
        // Before the turn's first throw the dice take no click, and no key.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        QCOMPARE(held(), QString("-----"));
        QTest::keyClick(M->btnRoll, Qt::Key_Return);
        QCOMPARE(M->Game().RollNo(), 2);

        struct Step {
            QWidget* focus;
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            const char* after;
        };
        const Step steps[] = {
            {M->btnRoll, Qt::Key_1, Qt::NoModifier, "H----"},
            {M->btnRoll, Qt::Key_5, Qt::NoModifier, "H---H"},
            {M->btnRoll, Qt::Key_1, Qt::NoModifier, "----H"},
            {M->FCatButtons[7], Qt::Key_3, Qt::NoModifier, "--H-H"},
            {M->btnQuit, Qt::Key_2, Qt::KeypadModifier, "-HH-H"},
            // Not a die: nothing held or released, nothing else pressed.
            {M->btnRoll, Qt::Key_6, Qt::NoModifier, "-HH-H"},
            {M->btnRoll, Qt::Key_0, Qt::NoModifier, "-HH-H"},
            {M->btnRoll, Qt::Key_2, Qt::ControlModifier, "-HH-H"},
            {M->btnRoll, Qt::Key_5, Qt::NoModifier, "-HH--"},
        };
        for (const Step& step : steps) {
            step.focus->setFocus();
            QTest::keyClick(step.focus, step.key, step.mods);
            QCOMPARE(held(), QString(step.after));
            QCOMPARE(marks(), QString(step.after));
        }
        QCOMPARE(M->Game().RollNo(), 2);
        QVERIFY(M->Game().Playing());

        // The held dice keep their faces through the next throw.
        uint16_t before[6];
        for (int i = 1; i <= 5; ++i) before[i] = M->Dice[i]->Value();
        M->btnRoll->setFocus();
        QTest::keyClick(M->btnRoll, Qt::Key_Return);
        for (int i : {2, 3}) QCOMPARE(M->Dice[i]->Value(), before[i]);

        // A category entered by keyboard: the next turn hides the dice again, and
        // the keys are idle until its first throw.
        M->FCatButtons[13]->setFocus();
        QTest::keyClick(M->FCatButtons[13], Qt::Key_Return);
        QVERIFY(M->Game().Used(13));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
        QCOMPARE(held(), QString("-----"));
    }

    void bossLeavesTheGameAsItWas() {
        M->btnNewGameClick();
        M->btnRollClick();
        M->Dice1Click(M->Dice[2]);
        M->btnRollClick();
        const int rollNo = M->Game().RollNo();
        const QString rollCaption = M->btnRoll->text();
        QList<int> dice, held, potentials;
        for (int i = 1; i <= 5; ++i) {
            dice << M->Dice[i]->Value();
            held << M->Game().Dice()[i].Held;
        }
        for (int c = 1; c <= 13; ++c) potentials << M->Game().Potential()[c];

        M->btnBossClick();
        QVERIFY(BossActive());
        QCOMPARE(WindowCaption(M), QString("Calculator"));
        M->showNormal();
        QTRY_VERIFY(!BossActive());
        QVERIFY(M->isVisible());
        QCOMPARE(WindowCaption(M), QString());

        QVERIFY(M->Game().Playing());
        QCOMPARE(M->Game().RollNo(), rollNo);
        QCOMPARE(M->btnRoll->text(), rollCaption);
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(int(M->Dice[i]->Value()), dice[i - 1]);
            QCOMPARE(int(M->Game().Dice()[i].Held), held[i - 1]);
        }
        for (int c = 1; c <= 13; ++c) QCOMPARE(M->Game().Potential()[c], potentials[c - 1]);
        // The throw's potentials can still be entered.
        M->BitBtn1Click(M->FCatButtons[13]);
        QCOMPARE(M->Game().Scores()[13], potentials[12]);
    }

    void closingTheLastShownWindowDoesNotEndTheProgram() {
        // The main window hidden (Boss without a window manager), the help page closed.
        M->hide();
        Windows->Side->Score().show();
        // The program's own loop: only there does Qt end a program by itself.
        QTimer::singleShot(0, &Windows->Side->Score(), [] { Windows->Side->Score().CloseBtn->click(); });
        QTimer::singleShot(200, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 1); // an end by Qt would have left it with 0
        QVERIFY(!Windows->Side->Score().isVisible());
        M->show();
    }

    void activationFocus() {
        M->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(M));
        EndGame();
        M->FormActivate();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(M->btnNewGame));
        M->btnNewGameClick();
        M->btnNewGame->setFocus();
        M->FormActivate();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(M->btnRoll));
        for (int t = 0; t < 3; ++t) M->btnRollClick();
        M->btnAbout->setFocus();
        M->FormActivate(); // Roll is disabled: the focus stays
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(M->btnAbout));
    }

    // Last: the end of the program it asks for leaves every later event loop,
    // and so every later modal window, returning at once.
    void quitAsksOnlyDuringAGame() {
        const QString file = QString::fromStdString(Windows->TopTen->Path());
        QFile::remove(file);
        M->btnNewGameClick();
        QString text, caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        TModalWatch no([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            text = box->text(), caption = box->windowTitle(), icon = box->icon();
            box->button(QMessageBox::No)->click();
        });
        M->btnQuitClick();
        QVERIFY(no.Acted());
        QCOMPARE(text, QString("Really quit?"));
        QCOMPARE(caption, QString("Please confirm"));
        QCOMPARE(icon, QMessageBox::Question);
        QVERIFY(M->Game().Playing());
        QVERIFY(!QFile::exists(file));

        // No game in progress: no question, the list is written.
        EndGame();
        TModalWatch none([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        M->btnQuitClick();
        QVERIFY(!none.Acted());
        QCOMPARE(QFileInfo(file).size(), qint64(640));
    }
};

int main(int argc, char** argv) {
    return RunWindowTest<MainWindowTest>(argc, argv, System, Windows, "pentT10");
}

#include "tst_mainwindow.moc"
