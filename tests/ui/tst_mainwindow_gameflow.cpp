// Games played through the main window's handlers with a seeded generator: the
// idle board, the refused entry, throws and holds, whole games with and without
// a registration, and Start during a game.
#include "topten/Entertop.h"
#include "topten/Top10.h"
#include "topten/TopTool.h"
#include "ui/MainWindowTest.h"
#include "ui/SideWindows.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

class MainWindowGameFlowTest : public QObject, TMainWindowTest {
    Q_OBJECT

private slots:
    void init() { Fresh(); }
    void cleanup() { Done(); }

    void idleBeforeTheFirstGame() {
        CheckIdle();
        QCOMPARE(M->Game().RollNo(), 0);
        QCOMPARE(M->btnRoll->text(), QString("&Roll"));
        for (int c = 1; c <= CategoryCount; ++c) {
            QCOMPARE(M->Game().Scores()[c], -1);
            QVERIFY(!M->Game().Used(c));
        }
        QCOMPARE(M->lblPoints->text(), QString("0"));
        QCOMPARE(M->lblRating->text(), QString("0%"));
        const QImage sheet = M->PaintBox1->grab().toImage();
        for (int c = 0; c < 14; ++c) QCOMPARE(CellImage(sheet, c), BlankCell());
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
        StartAt(At032545678);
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

    // Started at 03:25:45.678 UTC, the turns as PlayTurn plays them (worked
    // out by hand from the generator; the last throw of each turn, then what
    // it scores in the category entered).
    void wholeGameThenRegistration() {
        StartAt(At032545678);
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
            registrationShown = w == &W->Windows->Side->EnterTop();
            rank = W->Windows->Side->EnterTop().lblRank->text();
            score = W->Windows->Side->EnterTop().lblScore->text();
            CheckIdle();
            W->Windows->Side->EnterTop().edtName->setText("Ann");
            W->Windows->Side->EnterTop().BitBtn1->click();
        });
        TModalWatch list(
            [&](QWidget* w) {
                listShown = w == &W->Windows->Side->Top10();
                W->Windows->Side->Top10().BitBtn1->click();
            },
            &W->Windows->Side->EnterTop());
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
        QCOMPARE(EntryName((*W->Windows->TopTen)[1]), std::string("Ann"));
        QCOMPARE((*W->Windows->TopTen)[1].Score, uint16_t(28));
        QCOMPARE((*W->Windows->TopTen)[1].Seed, M->Game().Seed());
        // The finished game stays on show until the next Start.
        QCOMPARE(M->Game().Seed(), uint16_t(24910));
        QVERIFY(M->Game().Used(1) && M->Game().Used(Chance));
    }

    void cancelledRegistrationShowsNoList() {
        M->btnNewGameClick();
        for (int c = 1; c <= 12; ++c) PlayTurn(c, 1);
        bool listShown = false;
        TModalWatch registration([&](QWidget* w) {
            QCOMPARE(w, static_cast<QWidget*>(&W->Windows->Side->EnterTop()));
            W->Windows->Side->EnterTop().reject();
        });
        TModalWatch list([&](QWidget*) { listShown = true; }, &W->Windows->Side->EnterTop());
        PlayTurn(13, 1);
        // The list would have shown inside the entry, as the registration did.
        QVERIFY(registration.Acted());
        QVERIFY(!listShown);
        QCOMPARE(EntryName((*W->Windows->TopTen)[1]), std::string());
    }

    void gameThatDoesNotRankOpensNothing() {
        TTopTen full{};
        for (int p = 1; p <= 10; ++p) full[p].Score = 1000;
        W->Windows->TopTen->Assign(full);
        M->btnNewGameClick();
        for (int c = 1; c <= 12; ++c) PlayTurn(c, 1);
        TModalWatch none([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        PlayTurn(13, 1);
        QVERIFY(!none.Acted());
        CheckIdle();
    }

    // The last entry hands the focus to Start, whoever held it; from Roll,
    // which the end disables, it goes straight there (pressed, say, by a
    // screen reader while Roll has the focus).
    void lastEntryFocusesStart_data() {
        QTest::addColumn<bool>("fromRoll");
        QTest::newRow("the category focused") << false;
        QTest::newRow("Roll focused") << true;
    }
    void lastEntryFocusesStart() {
        QFETCH(bool, fromRoll);
        TTopTen full{};
        for (int p = 1; p <= 10; ++p) full[p].Score = 1000;
        W->Windows->TopTen->Assign(full); // no registration
        M->activateWindow();
        QTRY_VERIFY(M->isActiveWindow());
        M->btnNewGameClick();
        for (int c = 1; c <= 12; ++c) PlayTurn(c, 1);
        M->btnRollClick();
        QWidget* holder = fromRoll ? static_cast<QWidget*>(M->btnRoll) : M->FCatButtons[Chance];
        holder->setFocus();
        QCOMPARE(QApplication::focusWidget(), holder);
        QList<QWidget*> focused;
        const auto watch = connect(qApp, &QApplication::focusChanged,
                                   [&](QWidget*, QWidget* now) { focused << now; });
        M->BitBtn1Click(M->FCatButtons[Chance]);
        disconnect(watch);
        CheckIdle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(M->btnNewGame));
        if (fromRoll) QCOMPARE(focused, QList<QWidget*>{M->btnNewGame});
    }

    void startDuringAGameAbandonsIt() {
        M->btnNewGameClick();
        PlayTurn(5, 2);
        M->btnRollClick();
        M->btnNewGameClick();
        CheckTurnStart();
        for (int c = 1; c <= CategoryCount; ++c) QVERIFY(!M->Game().Used(c));
        QCOMPARE(M->lblPoints->text(), QString("0"));
        QCOMPARE(M->lblRating->text(), QString("0%"));
    }
};

int main(int argc, char** argv) {
    return RunWindowTest<MainWindowGameFlowTest>(argc, argv);
}

#include "tst_mainwindow_gameflow.moc"
