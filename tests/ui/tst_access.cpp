// The main window as a screen reader reads it through Qt's accessibility: the
// role, name, description and states of each control at start, in a game and
// after it, the dice's press action, and the messages and the registration
// dialog. The expected readings are written out by hand.
#include "platform/BitBtn.h"
#include "platform/PaintBox.h"
#include "platform/Panel.h"
#include "platform/ReaderNotice.h"
#include "support/FixedSystem.h"
#include "support/ModalWatch.h"
#include "support/WindowTestMain.h"
#include "topten/Entertop.h"
#include "topten/Top10.h"
#include "topten/TopTool.h"
#include "ui/Dice.h"
#include "ui/Main.h"
#include "ui/Score.h"
#include "ui/SideWindows.h"
#include "ui/Startup.h"

#include <QAccessible>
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
        return QString("role %1").arg(int(role), 0, 16);
    }
}

// "role | name | description | states", the states that a reader tells.
QString Read(QAccessibleInterface* a) {
    if (!a) return "(no interface)";
    const QAccessible::State s = a->state();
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
    if (!name.isEmpty()) met << RoleName(a->role()) + " " + name;
    for (int i = 0; i < a->childCount(); ++i) met << Walk(a->child(i));
    return met;
}

// The sheet's table as "heading: cell" for each row, read through the table interface.
QStringList Sheet(QWidget* sheet) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(sheet);
    QAccessibleTableInterface* table = a ? a->tableInterface() : nullptr;
    if (!table) return {"(no table)"};
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c) {
            QAccessibleInterface* cell = table->cellAt(r, c);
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

    struct Row {
        QObject* control;
        const char* reads;
    };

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
            {M->btnRoll, "button | Roll: 2 | Rolls the dice | "},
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
        M->btnRollClick();
        // The last throw says where the next key goes: the focus has left Roll for the window.
        QVERIFY2(LastToldReader(M).endsWith(". No throw left. Tab to a category."),
                 qPrintable(LastToldReader(M)));
        Check({
            {M->btnRoll, "button | Roll: 3 | Rolls the dice | disabled"},
            {M->Dice[3],
             "check box | Die 3: 1 | Click to toggle \"hold\" mode | checkable checked"},
        });
        Check({{M->Dice[3],
                "check box | Die 3: 1 | Click to toggle \"hold\" mode | checkable checked"}});

        // A new game throws the same dice: 4 4 1 6 3 into Four gives 8, four
        // below three of each, 40% of the best Four.
        M->btnNewGameClick();
        M->btnRollClick();
        M->BitBtn1Click(M->FCatButtons[4]);
        QCOMPARE(LastToldReader(M), QString("Four: 8 entered. Points 8."));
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

    // Pressing a die through its action is a click: it holds and releases a
    // shown die, and a hidden die offers no press and takes none.
    void dicePressAction() {
        M->btnNewGameClick();
        QAccessibleInterface* die = QAccessible::queryAccessibleInterface(M->Dice[2]);
        QVERIFY(die && die->actionInterface());
        QAccessibleActionInterface* act = die->actionInterface();
        QVERIFY(!act->actionNames().contains(QAccessibleActionInterface::pressAction()));
        act->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!M->Game().Dice()[2].Held);

        M->btnRollClick();
        QVERIFY(act->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(act->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList({"2"}));
        act->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(M->Game().Dice()[2].Held);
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
        QCOMPARE(LastToldReader(M), QString("Chance: %1 entered. Points %2. Game over.")
                                        .arg(M->Game().Scores()[Chance])
                                        .arg(totals.Total));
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
