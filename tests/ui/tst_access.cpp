// The main window as a screen reader reads it through Qt's accessibility: the
// role, name, description and states of each control at start, in a game and
// after it, the dice's press action, the messages and the registration
// dialog, and what a reader is told of throws, entries, the sheet and a new
// game. The expected readings are written out by hand.
#include "platform/access/ReaderNotice.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/PaintBox.h"
#include "platform/controls/Panel.h"
#include "support/FixedSystem.h"
#include "support/ModalWatch.h"
#include "support/WindowTestMain.h"
#include "topten/Entertop.h"
#include "topten/Top10.h"
#include "topten/TopTool.h"
#include "ui/Access.h"
#include "ui/Dice.h"
#include "ui/Main.h"
#include "ui/Score.h"
#include "ui/SideWindows.h"
#include "ui/Startup.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <optional>

namespace {

QString RoleName(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Window:
        return "frame";
    case QAccessible::Button:
        return "button";
    case QAccessible::CheckBox:
        return "check box";
    case QAccessible::StaticText:
        return "label";
    case QAccessible::Pane:
        return "panel";
    case QAccessible::Table:
        return "table";
    case QAccessible::Cell:
        return "cell";
    case QAccessible::AlertMessage:
        return "alert";
    case QAccessible::EditableText:
        return "edit";
    case QAccessible::Dialog:
        return "dialog";
    case QAccessible::Grouping:
        return "grouping";
    case QAccessible::Client:
        return "filler";
    default:
        // An unlisted role is given by its number in hexadecimal, so a failed comparison still
        // tells which role was met. Role 26 would read "role 1a".
        return QString("role %1").arg(int(role), 0, 16);
    }
}

// "role | name | description | states", the states that a reader tells.
QString Read(QAccessibleInterface* a) {
    // A missing interface becomes a text of its own, so the comparison fails with a readable
    // message instead of a crash.
    if (!a) return "(no interface)";
    const QAccessible::State s = a->state();
    // The order of these tests is part of the expected texts: a hidden die reads "invisible
    // checkable", not the other way round. With no state set the last part is empty and the
    // reading ends in " | ".
    QStringList states;
    if (s.disabled) states << "disabled";
    if (s.invisible) states << "invisible";
    if (s.checkable) states << "checkable";
    if (s.checked) states << "checked";
    return QStringList{RoleName(a->role()), a->text(QAccessible::Name),
                       a->text(QAccessible::Description), states.join(' ')}
        .join(" | ");
}

QString Read(QObject* o) {
    return Read(QAccessible::queryAccessibleInterface(o));
}

// The names a reader meets walking down from a control, in order, as
// "role name" for each object with a name.
QStringList Walk(QAccessibleInterface* a) {
    QStringList met;
    if (!a) return met;
    const QString name = a->text(QAccessible::Name);
    // An object without a name is left out, but its children are still visited. Names inside an
    // unnamed container therefore appear in the list as if they belonged to the level above.
    if (!name.isEmpty()) met << RoleName(a->role()) + " " + name;
    for (int i = 0; i < a->childCount(); ++i) met << Walk(a->child(i));
    return met;
}

// The sheet's table as "heading: cell" for each row, read through the table interface.
QStringList Sheet(QWidget* sheet) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(sheet);
    QAccessibleTableInterface* table = a ? a->tableInterface() : nullptr;
    // Kept apart from an empty table, which would give an empty list.
    if (!table) return {"(no table)"};
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) {
            QAccessibleInterface* cell = table->cellAt(r, c);
            // A missing cell reads "(none)", while an empty one adds nothing after the colon. A
            // category with nothing to show thus reads "One: ".
            cells << (cell ? cell->text(QAccessible::Name) : "(none)");
        }
        rows << cells.join(": ");
    }
    return rows;
}

} // namespace

class AccessTest : public QObject {
    Q_OBJECT

    std::optional<TFreshWindows> W;
    TfrmMain* M = nullptr;

    // A control and the full text that Read must return for it.
    struct Row {
        QObject* control;
        const char* reads;
    };

    // Compares the controls in order and stops at the first that differs. QVERIFY2 then returns
    // from Check but not from the test function that called it, so the caller's later steps still
    // run after a failure.
    void Check(std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            const QString name = row.control->objectName().isEmpty()
                                     ? row.control->metaObject()->className()
                                     : row.control->objectName();
            QVERIFY2(Read(row.control) == QString::fromUtf8(row.reads),
                     qPrintable(name + ": " + Read(row.control)));
        }
    }

private slots:
    // Each test function reads windows of its own; Start reads 03:25:45.678 UTC.
    void init() {
        W.emplace(12345678, "accessT10");
        M = W->Main();
        M->show();
        QVERIFY(QTest::qWaitForWindowExposed(M));
        M->btnNewGame->setObjectName("btnNewGame");
        M->btnRoll->setObjectName("btnRoll");
        M->lblPoints->setObjectName("lblPoints");
        M->lblRating->setObjectName("lblRating");
    }
    void cleanup() {
        M = nullptr;
        W.reset();
    }

    void atStart() {
        Check({
            {M, "frame | Pentolo |  | "},
            {M->btnNewGame, "button | Start | Start a new game | "},
            {M->btnTop10, "button | Top ten | Show the top scores list | "},
            {M->btnQuit, "button | Quit | Back to work... | "},
            {M->btnBoss, "button | Boss | Push if boss is coming... (enables stealth mode) | "},
            {M->HowPlayBtn, "button | How to Play |  | "},
            {M->btnAbout, "button | About | About \"Pentolo\" | "},
            {M->btnRoll, "button | Roll | Rolls the dice | disabled"},
            {M->FCatButtons[1],
             "button | One | Score: sum of all 1's - Always available | disabled"},
            {M->FCatButtons[2],
             "button | Two | Score: sum of all 2's\nAlways available | disabled"},
            {M->FCatButtons[7], "button | Tris | Score: sum of all dice, \nAt least three dice "
                                "must be equal | disabled"},
            {M->FCatButtons[10],
             "button | 4 in a row | Score: 30\nMust have a small straight (i.e. four dice in a "
             "row) | disabled"},
            {M->FCatButtons[Chance],
             "button | Chance | Score: sum of all dice\nAlways available | disabled"},
            {M->Dice[1], "check box | Die 1 | Click to toggle \"hold\" mode | invisible checkable"},
            {M->Dice[5], "check box | Die 5 | Click to toggle \"hold\" mode | invisible checkable"},
            {M->lblPoints, "label | 0 | Your current score | "},
            {M->lblRating, "label | 0% | Rating relative to the best possible score | "},
        });
        QCOMPARE(Read(M->PaintBox1),
                 QString("table | Score sheet | Score sheet for the current game | "));
        QCOMPARE(Sheet(M->PaintBox1),
                 QStringList({"One: ", "Two: ", "Three: ", "Four: ", "Five: ", "Six: ", "Tris: ",
                              "Poker: ", "Full: ", "4 in a row: ", "Straight: ", "Pentolo!: ",
                              "Chance: ", "Average: ", "Points: 0", "Rating: 0%"}));
        // The hold marks are no objects of their own: the dice's states say it.
        QCOMPARE(Walk(QAccessible::queryAccessibleInterface(M->Panel1)),
                 QStringList({"panel Dice", "check box Die 1", "check box Die 2", "check box Die 3",
                              "check box Die 4", "check box Die 5"}));
    }

    void inAGame() {
        M->btnNewGameClick();
        Check({
            {M->btnRoll, "button | Roll: 1 | Rolls the dice | "},
            {M->FCatButtons[1], "button | One | Score: sum of all 1's - Always available | "},
            {M->Dice[2], "check box | Die 2 | Click to toggle \"hold\" mode | invisible checkable"},
        });
        M->btnRollClick(); // 4 4 1 6 3 from the day's time 12345678
        // What a reader is told: the throw, then the hold; a category in focus says what
        // it would score before its rule.
        QCOMPARE(LastToldReader(M), QString("4, 4, 1, 6, 3. 2 throws left."));
        M->Dice1Click(M->Dice[3]);
        QCOMPARE(LastToldReader(M), QString("Die 3: 1, held."));
        M->Dice1Click(M->Dice[5]);
        QCOMPARE(LastToldReader(M), QString("Die 5: 3, held."));
        M->Dice1Click(M->Dice[5]);
        QCOMPARE(LastToldReader(M), QString("Die 5: 3, released."));
        Check({
            {M->FCatButtons[4], "button | Four | Would score 8. Score: sum of all 4's\nAlways "
                                "available | "},
            {M->FCatButtons[7], "button | Tris | Would score 0. Score: sum of all dice, \nAt "
                                "least three dice must be equal | "},
        });
        Check({
            // Roll says the dice before its hint, so that Where Am I and its focus repeat them.
            {M->btnRoll, "button | Roll: 2 | 4, 4, 1 held, 6, 3. 2 throws left. Rolls the dice | "},
            {M->Dice[1], "check box | Die 1: 4 | Click to toggle \"hold\" mode | checkable"},
            {M->Dice[2], "check box | Die 2: 4 | Click to toggle \"hold\" mode | checkable"},
            {M->Dice[3],
             "check box | Die 3: 1 | Click to toggle \"hold\" mode | checkable checked"},
            {M->Dice[4], "check box | Die 4: 6 | Click to toggle \"hold\" mode | checkable"},
            {M->Dice[5], "check box | Die 5: 3 | Click to toggle \"hold\" mode | checkable"},
        });
        // What each open category would score, as the sheet shows it in grey.
        QCOMPARE(
            Sheet(M->PaintBox1),
            QStringList({"One: possible 1", "Two: possible 0", "Three: possible 3",
                         "Four: possible 8", "Five: possible 0", "Six: possible 6",
                         "Tris: possible 0", "Poker: possible 0", "Full: possible 0",
                         "4 in a row: possible 0", "Straight: possible 0", "Pentolo!: possible 0",
                         "Chance: possible 18", "Average: ", "Points: 0", "Rating: 0%"}));
        // The held die keeps its face through the next two throws, the last of
        // which disables Roll with its caption kept.
        M->btnRollClick();
        QVERIFY2(QRegularExpression("^\\d, \\d, 1 held, \\d, \\d\\. 1 throw left\\.$")
                     .match(LastToldReader(M))
                     .hasMatch(),
                 qPrintable(LastToldReader(M)));
        const QString second = LastToldReader(M);
        M->btnRollClick();
        // The last throw disables Roll, whose focus goes to what a reader meets as the dice
        // (no control on the screen): its name says the throw and where the next key goes,
        // and no notice says it again.
        QWidget* dice = QApplication::focusWidget();
        QVERIFY(dice && dice->parentWidget() == M && dice->focusPolicy() == Qt::NoFocus);
        QVERIFY(dice->size().isEmpty());
        QCOMPARE(LastToldReader(M), second);
        const QString last = Read(dice);
        QVERIFY2(QRegularExpression("^filler \\| \\d, \\d, 1 held, \\d, \\d\\. No throw left\\. "
                                    "Tab to a category\\. \\|  \\| $")
                     .match(last)
                     .hasMatch(),
                 qPrintable(last));
        // A hold there is heard, and the dice's name follows it.
        M->Dice1Click(M->Dice[1]);
        QCOMPARE(LastToldReader(M), QString("Die 1: %1, held.").arg(M->Game().Dice()[1].Value));
        QVERIFY2(
            dice->accessibleName().startsWith(QString("%1 held, ").arg(M->Game().Dice()[1].Value)),
            qPrintable(dice->accessibleName()));
        // Tab goes on from it to the categories, as from the window.
        QTest::keyClick(dice, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(M->FCatButtons[1]));
        QCOMPARE(Read(M->btnRoll), "button | Roll: 3 | " + dice->accessibleName().chopped(19) +
                                       " Rolls the dice | disabled");
        Check({{M->Dice[3],
                "check box | Die 3: 1 | Click to toggle \"hold\" mode | checkable checked"}});

        // A new game throws the same dice: 4 4 1 6 3 into Four gives 8, four
        // below three of each, 40% of the best Four.
        M->btnNewGameClick();
        QCOMPARE(LastToldReader(M), QString("New game. The last game ended at 0 points."));
        M->btnRollClick();
        M->BitBtn1Click(M->FCatButtons[4]);
        QCOMPARE(
            LastToldReader(M),
            QString("Four: 8 entered. Points 8. Rating 40 percent. Upper section 4 below par."));
        // The sheet on demand, by its key wherever the focus is in the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
        QCOMPARE(LastToldReader(M), QString("Four: 8. Upper section 8: 4 below par, 55 short of "
                                            "the bonus. Points 8. Rating 40 percent."));
        Check({
            {M->FCatButtons[4],
             "button | Four | Entered 8. Score: sum of all 4's\nAlways available | disabled"},
            // The next turn has no throw yet: the rule alone.
            {M->FCatButtons[5], "button | Five | Score: sum of all 5's\nAlways available | "},
            {M->btnRoll, "button | Roll: 1 | Rolls the dice | "},
            {M->Dice[3], "check box | Die 3 | Click to toggle \"hold\" mode | invisible checkable"},
            {M->lblPoints, "label | 8 | Your current score | "},
            {M->lblRating, "label | 40% | Rating relative to the best possible score | "},
        });
        QCOMPARE(Sheet(M->PaintBox1),
                 QStringList({"One: ", "Two: ", "Three: ", "Four: 8", "Five: ", "Six: ", "Tris: ",
                              "Poker: ", "Full: ", "4 in a row: ", "Straight: ", "Pentolo!: ",
                              "Chance: ", "Average: -4", "Points: 8", "Rating: 40%"}));
    }

    // A category's rule is heard with its first focus of the game, which outlasts the
    // handler that gave it; then the button says what it would score alone, until the
    // next game.
    void rulesOncePerGame() {
        M->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(M));
        M->btnNewGameClick();
        M->btnRollClick(); // 4 4 1 6 3
        const QString four = "Would score 8. Score: sum of all 4's\nAlways available";
        QCOMPARE(M->FCatButtons[4]->accessibleDescription(), four);
        M->FCatButtons[4]->setFocus();
        M->FCatButtons[5]->setFocus(); // a focus that goes at once does not count
        QCOMPARE(M->FCatButtons[4]->accessibleDescription(), four);
        M->FCatButtons[4]->setFocus();
        QTest::qWait(10);
        M->btnRoll->setFocus();
        QCOMPARE(M->FCatButtons[4]->accessibleDescription(), QString("Would score 8."));
        QCOMPARE(M->FCatButtons[5]->accessibleDescription(),
                 QString("Would score 0. Score: sum of all 5's\nAlways available"));
        // Entered, it says its score alone; in the next game the rule again.
        M->BitBtn1Click(M->FCatButtons[4]);
        QCOMPARE(M->FCatButtons[4]->accessibleDescription(), QString("Entered 8."));
        M->btnNewGameClick();
        QCOMPARE(M->FCatButtons[4]->accessibleDescription(),
                 QString("Score: sum of all 4's\nAlways available"));
    }

    // What a reader is told of a throw, an entry, the sheet and a new game, in every case
    // the texts tell apart. Scores: -1 for an open category.
    void entryAndSheetTexts_data() {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<int>("category"); // the one just entered; 0: the sheet alone
        QTest::addColumn<bool>("over");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("sheet");
        const QList<int> upperShort = {3, 6, 9, 12, 15, 17};
        const QList<int> open7 = {-1, -1, -1, -1, -1, -1, -1};
        QTest::newRow("nothing entered")
            << QList<int>(13, -1) << 0 << false << QString()
            << "Nothing entered yet. Upper section 0: at par, 63 short of the bonus. Points 0. "
               "Rating 0 percent.";
        QTest::newRow("a lower category first")
            << QList<int>{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 22} << 13 << false
            << "Chance: 22 entered. Points 22. Rating 73 percent."
            << "Chance: 22. Upper section 0: at par, 63 short of the bonus. Points 22. Rating 73 "
               "percent.";
        QTest::newRow("upper above par")
            << QList<int>{-1, -1, 12, -1, -1, -1, 30, 0, 25, -1, -1, 0, 25} << 3 << false
            << "Three: 12 entered. Points 92. Rating 51 percent. Upper section 3 above par."
            << "Three: 12, Tris: 30, Poker: 0, Full: 25, Pentolo!: 0, Chance: 25. Upper section "
               "12: 3 above par, 51 short of the bonus. Points 92. Rating 51 percent.";
        QTest::newRow("a lower entry, upper below par")
            << QList<int>{1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 20} << 13 << false
            << "Chance: 20 entered. Points 23. Rating 51 percent. Upper section 6 below par."
            << "One: 1, Two: 2, Chance: 20. Upper section 3: 6 below par, 60 short of the bonus. "
               "Points 23. Rating 51 percent.";
        QTest::newRow("upper at par")
            << QList<int>{-1, -1, -1, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1} << 4 << false
            << "Four: 12 entered. Points 12. Rating 60 percent. Upper section at par."
            << "Four: 12. Upper section 12: at par, 51 short of the bonus. Points 12. Rating 60 "
               "percent.";
        QTest::newRow("enough for the bonus before the upper is complete")
            << QList<int>{-1, -1, -1, 20, 25, 30, -1, -1, -1, -1, -1, -1, -1} << 6 << false
            << "Six: 30 entered. Points 75. Rating 100 percent. Upper section 30 above par."
            << "Four: 20, Five: 25, Six: 30. Upper section 75: 30 above par, enough for the "
               "bonus. Points 75. Rating 100 percent.";
        QTest::newRow("the upper completes at par: the bonus")
            << (QList<int>{3, 6, 9, 12, 15, 18} + open7) << 6 << false
            << "Six: 18 entered. Points 98. Rating 70 percent. Bonus 35."
            << "One: 3, Two: 6, Three: 9, Four: 12, Five: 15, Six: 18. Upper section 63, bonus 35. "
               "Points 98. Rating 70 percent.";
        QTest::newRow("the upper completes one short: no bonus")
            << (upperShort + open7) << 5 << false
            << "Five: 15 entered. Points 62. Rating 44 percent. No bonus."
            << "One: 3, Two: 6, Three: 9, Four: 12, Five: 15, Six: 17. Upper section 62, no bonus. "
               "Points 62. Rating 44 percent.";
        QTest::newRow("a lower entry after the upper is complete")
            << (upperShort + QList<int>{-1, -1, -1, -1, -1, -1, 20}) << 13 << false
            << "Chance: 20 entered. Points 82. Rating 48 percent."
            << "One: 3, Two: 6, Three: 9, Four: 12, Five: 15, Six: 17, Chance: 20. Upper section "
               "62, no bonus. Points 82. Rating 48 percent.";
        QTest::newRow("the last entry")
            << (upperShort + QList<int>{20, 0, 25, 30, 0, 0, 20}) << 13 << true
            << "Chance: 20 entered. Points 157. Rating 41 percent. Game over."
            << "One: 3, Two: 6, Three: 9, Four: 12, Five: 15, Six: 17, Tris: 20, Poker: 0, Full: "
               "25, 4 in a row: 30, Straight: 0, Pentolo!: 0, Chance: 20. Upper section 62, no "
               "bonus. Points 157. Rating 41 percent.";
    }
    void entryAndSheetTexts() {
        QFETCH(QList<int>, scores);
        QFETCH(int, category);
        QFETCH(bool, over);
        QFETCH(QString, entry);
        QFETCH(QString, sheet);
        TScoreArray entered;
        for (int c = 1; c <= CategoryCount; ++c) entered[c] = scores[c - 1];
        if (category) QCOMPARE(EntryText(entered, category, over), entry);
        QCOMPARE(SheetText(entered), sheet);
    }

    void diceAndNewGameTexts() {
        TDiceRow dice;
        const int faces[] = {4, 4, 1, 6, 3};
        for (int i = 1; i <= 5; ++i) dice[i] = {uint16_t(faces[i - 1]), i == 3};
        QCOMPARE(DiceText(dice, 2), QString("4, 4, 1 held, 6, 3. 2 throws left."));
        QCOMPARE(DiceText(dice, 1), QString("4, 4, 1 held, 6, 3. 1 throw left."));
        QCOMPARE(DiceText(dice, 0), QString("4, 4, 1 held, 6, 3. No throw left."));
        QCOMPARE(DiceText(dice, 0, true),
                 QString("4, 4, 1 held, 6, 3. No throw left. Tab to a category."));
        for (int i = 1; i <= 5; ++i) dice[i].Held = true;
        QCOMPARE(DiceText(dice, 1),
                 QString("4 held, 4 held, 1 held, 6 held, 3 held. 1 throw left."));
        QCOMPARE(NewGameText(92), QString("New game. The last game ended at 92 points."));
        QCOMPARE(NewGameText(1), QString("New game. The last game ended at 1 point."));
        QCOMPARE(NewGameText(0), QString("New game. The last game ended at 0 points."));
    }

    // Pressing a die through its action is a click: it holds and releases a
    // shown die, and a hidden die offers no press and takes none.
    void dicePressAction() {
        // A new game hides the dice until its first throw, which gives the state in which a press
        // must be refused.
        M->btnNewGameClick();
        QAccessibleInterface* die = QAccessible::queryAccessibleInterface(M->Dice[2]);
        QVERIFY(die && die->actionInterface());
        QAccessibleActionInterface* act = die->actionInterface();
        QVERIFY(!act->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Asks for the press although it isn't offered, as a reader holding an old list of actions
        // might. The die must stay released.
        act->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!M->Game().Dice()[2].Held);

        M->btnRollClick();
        QVERIFY(act->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // The key offered for the press is the die's own number.
        QCOMPARE(act->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList({"2"}));
        act->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(M->Game().Dice()[2].Held);
        // The hold shows in three places that must agree: the game's die, the mark's text on the
        // window and the checked state a reader gets.
        QCOMPARE(M->Label[2]->text(), QString("Hold"));
        QVERIFY(die->state().checked);
        act->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!M->Game().Dice()[2].Held);
        QVERIFY(!die->state().checked);
    }

    // Messages and questions are alerts that carry their caption, text and buttons.
    void messagesAreAlerts() {
        M->btnNewGameClick();
        QStringList read;
        TModalWatch message([&](QWidget* w) {
            read = QStringList{Read(w)} + Walk(QAccessible::queryAccessibleInterface(w));
            static_cast<QDialog*>(w)->accept();
        });
        M->BitBtn1Click(M->FCatButtons[1]);
        QVERIFY(message.Acted());
        QCOMPARE(read, QStringList({"alert | Pentolo |  | ", "alert Pentolo",
                                    "label You must roll your dice first!", "button OK"}));

        TModalWatch question([&](QWidget* w) {
            read = QStringList{Read(w)} + Walk(QAccessible::queryAccessibleInterface(w));
            qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
        });
        M->btnQuitClick();
        QVERIFY(question.Acted());
        QCOMPARE(read, QStringList({"alert | Please confirm |  | ", "alert Please confirm",
                                    "label Really quit?", "button Yes", "button No"}));

        TModalWatch clear([&](QWidget* w) {
            read = QStringList{Read(w)} + Walk(QAccessible::queryAccessibleInterface(w));
            qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click();
        });
        W->Windows->Side->Top10().BitBtn2Click();
        QVERIFY(clear.Acted());
        QCOMPARE(read, QStringList({"alert | Please confirm |  | ", "alert Please confirm",
                                    "label Are you sure you want to clear the top ten list?",
                                    "button Yes", "button No"}));
    }

    // The help page reads row by row: each explanation with its row's name.
    void helpPageReadsRowByRow() {
        QCOMPARE(Walk(QAccessible::queryAccessibleInterface(&W->Windows->Side->Score())),
                 QStringList({
                     "dialog How to Play",
                     "label SCORING",
                     "label One: Score: sum of all 1's - Always available",
                     "label Two: Score: sum of all 2's- Always available",
                     "label Three: Score: sum of all 3's - Always available",
                     "label Four: Score: sum of all 4's - Always available",
                     "label Five: Score: sum of all 5's - Always available",
                     "label Six: Score: sum of all 6's - Always available",
                     "label Tris: Score: sum of all dice, At least three dice must be equal",
                     "label Poker: Score: sum of all dice At least four dice must be equal",
                     "label Full House: Score: 25 - You must have a tris and a deuce to use this",
                     "label 4 in a Row: Score: 30 - Must have a small straight (i.e. four dice "
                     "in a row)",
                     "label Straight: Score: 40 - Must have a full straight (i.e. 12345 or 23456)",
                     "label Pentolo!: Score: 50 - All dice must be the same",
                     "label Chance: Score: sum of all dice - Always available",
                     "label Roll: Rolls the dice",
                     "button OK",
                 }));
    }

    // At the end: the board idle, and the registration's fields named by their captions.
    void atTheEnd() {
        M->btnNewGameClick();
        QStringList fields;
        TModalWatch registration([&](QWidget* w) {
            fields << Read(W->Windows->Side->EnterTop().edtName)
                   << Read(W->Windows->Side->EnterTop().edtQuote);
            static_cast<QDialog*>(w)->reject();
        });
        QString sixth;
        while (M->Game().Playing()) {
            M->btnRollClick();
            int c = 1;
            while (M->Game().Used(c)) ++c;
            M->BitBtn1Click(M->FCatButtons[c]);
            if (c == 6) sixth = LastToldReader(M);
        }
        // The entry that completes the upper section says whether it earned the bonus; the
        // last says the game is over.
        const TSheetTotals totals = M->Game().Totals();
        QCOMPARE(sixth.section(" Points ", 0, 0),
                 QString("Six: %1 entered.").arg(M->Game().Scores()[6]));
        QVERIFY2(sixth.endsWith(totals.Bonus ? ". Bonus 35." : ". No bonus."), qPrintable(sixth));
        QCOMPARE(LastToldReader(M),
                 QString("Chance: %1 entered. Points %2. Rating %3 percent. Game over.")
                     .arg(M->Game().Scores()[Chance])
                     .arg(totals.Total)
                     .arg(totals.Rating));
        QVERIFY(registration.Acted());
        QCOMPARE(fields, QStringList({"edit | Name: | Enter your name here | ",
                                      "edit | Quote: | Enter your cool quote here | "}));
        // Every category entered in black, the bonus under its own caption.
        const QStringList sheet = Sheet(M->PaintBox1);
        QCOMPARE(sheet.size(), 16);
        QCOMPARE(sheet[0], QString("One: %1").arg(M->Game().Scores()[1]));
        QVERIFY(sheet[13] == "Bonus: 0" || sheet[13] == "Bonus: 35");
        QCOMPARE(sheet[14], "Points: " + M->lblPoints->text());
        Check({
            {M->btnNewGame, "button | Start | Start a new game | "},
            {M->btnRoll, "button | Roll: 2 | Rolls the dice | disabled"},
            {M->Dice[1], "check box | Die 1 | Click to toggle \"hold\" mode | invisible checkable"},
        });
        QCOMPARE(Read(M->FCatButtons[Chance]),
                 QString("button | Chance | Entered %1. Score: sum of all dice\nAlways available"
                         " | disabled")
                     .arg(M->Game().Scores()[Chance]));
    }
};

int main(int argc, char** argv) {
    return RunWindowTest<AccessTest>(argc, argv);
}

#include "tst_access.moc"
