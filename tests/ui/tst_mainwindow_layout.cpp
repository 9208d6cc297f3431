// The main window as built: every control at its place with its caption, hint
// and settings (the table written out by hand, the independent check of the
// window's stored design), the Tab order, the rounded shape and the hint handler.
#include "platform/controls/GroupBox.h"
#include "platform/controls/Panel.h"
#include "platform/window/Hints.h"
#include "ui/MainWindowTest.h"

#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QRegion>
#include <QtTest>

// Checks the built main window against places, captions and hints written out by hand, so that a
// changed design shows as a failed comparison. QtTest calls init before and cleanup after each
// test function, and every test reaches the window through M. The checks go from the stored
// design, read on its own, to the finished window's controls, then to the Tab chain and the window
// mask. The last test calls the hint handler directly, then sends real tooltip events to a button
// and a die.
class MainWindowLayoutTest : public QObject, TMainWindowTest {
    Q_OBJECT

private slots:
    void init() { Fresh(); }
    void cleanup() { Done(); }

    // The background's decoding starts before the design is set up, with the
    // picture and size the window keeps for it: those must be bg1's, and the
    // draggable background must lie over all of it.
    void backgroundIsTheDesigns() {
        QCOMPARE(M->bg1->geometry(), QRect(QPoint(0, 0), TfrmMain::BackgroundBox()));
        QCOMPARE(M->bg1->property("StretchedPicture").toString(), TfrmMain::BackgroundPicture());
        QCOMPARE(M->size(), TfrmMain::BackgroundBox());
        // geometry() is measured in the parent and rect() starts at 0,0, so equality means the
        // background covers the window from corner to corner.
        QCOMPARE(M->CoolForm1->geometry(), M->rect());
    }

    // The category buttons' captions come from the category table, translated;
    // the design carries the English ones, so that what Designer shows is what
    // the player sees.
    void designShowsTheCategoryCaptions() {
        // A plain widget receives the design alone, without the main window's own code, so the
        // texts read below are the stored ones and not captions set at run time.
        QWidget form;
        Ui::frmMain design;
        design.setupUi(&form);
        // Categories and button names both count from 1, so BitBtn10 must carry the caption of
        // Categories[10].
        for (int k = 1; k <= CategoryCount; ++k) {
            auto* button = form.findChild<QAbstractButton*>(QString("BitBtn%1").arg(k));
            QVERIFY(button);
            QCOMPARE(button->text(), QString(Categories[k].Caption));
        }
    }

    void controlsAreAtTheirPlaces() {
        struct Row {
            QWidget* w;
            QRect geometry;
            QString caption;
            QString hint;
        };
        // The dice and their labels are listed further down by their offset from this point, which
        // is added back before comparing.
        const QPoint panel = M->Panel1->ClientOrigin();
        // Places are relative to each control's own parent, as geometry() reports them. An empty
        // {} string compares equal to any empty text.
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
            // Only buttons and labels have their caption compared. Image1 is left out here, and
            // for the panel, the group box and the paint box the caption column plays no part.
            if (auto* l = qobject_cast<QLabel*>(r.w); l && l != M->Image1)
                QCOMPARE(l->text(), r.caption);
            QCOMPARE(Hint(r.w), r.hint);
        }
        for (int k = 1; k <= CategoryCount; ++k) {
            // Categories 1 to 6 stand in the left column and 7 onwards in the right, 40 pixels
            // apart. Category 10 is the fourth on the right: 48 + 40 * 3 gives a top of 168.
            const QRect g = k <= 6 ? QRect(56, 48 + 40 * (k - 1), 98, 33)
                                   : QRect(281, 48 + 40 * (k - 7), 96, 33);
            QCOMPARE(M->FCatButtons[k]->geometry(), g);
            QCOMPARE(M->FCatButtons[k]->text(), QString(Categories[k].Caption));
            QCOMPARE(Hint(M->FCatButtons[k]), QString(Categories[k].Hint));
            QCOMPARE(M->FCatButtons[k]->Layout(),
                     k <= 6 ? TButtonLayout::GlyphLeft : TButtonLayout::GlyphRight);
            QCOMPARE(M->FCatButtons[k]->Tag(), k);
        }
        // The labels step evenly by 48, but the fourth and fifth dice stand one pixel further
        // left, at 159 and 207, so the places are listed and not computed.
        const int diceLeft[] = {16, 64, 112, 159, 207}, labelLeft[] = {16, 64, 112, 160, 208};
        for (int i = 1; i <= 5; ++i) {
            QCOMPARE(M->Dice[i]->geometry(),
                     QRect(panel + QPoint(diceLeft[i - 1], 5), QSize(32, 32)));
            QCOMPARE(M->Label[i]->geometry(),
                     QRect(panel + QPoint(labelLeft[i - 1], 38), QSize(33, 17)));
            QCOMPARE(M->Dice[i]->Tag(), i);
            QCOMPARE(Hint(M->Dice[i]), QString("Click to toggle \"hold\" mode"));
        }
        // isHidden() is true only for a control hidden itself; !isVisible() would also hold for
        // any child of a window not yet shown.
        QVERIFY(M->Image1->isHidden());
        QCOMPARE(M->size(), QSize(570, 470));
        QCOMPARE(M->btnRoll->Layout(), TButtonLayout::GlyphTop);
        QCOMPARE(M->btnBoss->Margin(), -1);
        QCOMPARE(M->btnNewGame->Margin(), 4);
        QCOMPARE(M->Panel1->Color(), QColor(0, 128, 0));
        QVERIFY(M->Panel1->ClientEdge());
        // QFontInfo describes the font actually matched, not the one asked for, so a substitute of
        // another size would be noticed.
        QCOMPARE(QFontInfo(M->PaintBox1->font()).pixelSize(), 27);
    }

    void tabOrderFollowsTheDesign() {
        QList<QWidget*> expected;
        for (int k = 1; k <= CategoryCount; ++k) expected << M->FCatButtons[k];
        expected << M->btnAbout << M->btnBoss << M->btnRoll << M->btnTop10 << M->btnNewGame
                 << M->btnQuit << M->HowPlayBtn;
        QList<QWidget*> seen;
        QWidget* w = M->FCatButtons[1];
        // The focus chain is a ring that also holds widgets Tab skips, so only the expected ones
        // are collected, each once. The walk ends on coming back to the first category button; a
        // control missing from the chain leaves the list short and fails the comparison.
        do {
            if (expected.contains(w) && !seen.contains(w)) seen << w;
            w = w->nextInFocusChain();
        } while (w != M->FCatButtons[1]);
        QCOMPARE(seen, expected);
    }

    void windowIsRounded() {
        const QRegion shape = M->mask();
        // The window is 570 by 470, so its last pixels are 569 and 469. The point 2,2 shows that
        // more than the corner pixel itself is cut away.
        const QPoint outside[] = {{0, 0}, {569, 0}, {0, 469}, {569, 469}, {2, 2}};
        // The middles of all four edges must remain, as must points 20 pixels in from two opposite
        // corners.
        const QPoint inside[] = {{20, 20}, {285, 0}, {0, 235}, {569, 235}, {285, 469}, {549, 449}};
        for (auto p : outside)
            QVERIFY2(!shape.contains(p), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        for (auto p : inside)
            QVERIFY2(shape.contains(p), qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        // Left and right, top and bottom mirror each other.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                // The top left corner is the pattern: the point 3,5 must agree with 566,5 on the
                // right and with 3,464 at the bottom.
                const bool in = shape.contains(QPoint(x, y));
                QCOMPARE(shape.contains(QPoint(569 - x, y)), in);
                QCOMPARE(shape.contains(QPoint(x, 469 - y)), in);
            }
    }

    void hintsGoThroughTheHandler() {
        QString text = Categories[10].Hint;
        bool canShow = true;
        // The starting 1000 and yellow differ from the 160 and lime expected below, so a handler
        // that set neither would fail.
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
        // sendEvent returns only after the button has handled the event, so the tip can be looked
        // up at once.
        QApplication::sendEvent(M->FCatButtons[10], &help);
        QWidget* tip = CurrentHintWindow();
        QVERIFY(tip && tip->isVisible());
        auto* tipLabel = qobject_cast<QLabel*>(tip);
        QVERIFY(tipLabel);
        // The label's margin lies on both sides of the text, hence twice; what remains is the room
        // for the text itself.
        QVERIFY(tipLabel->contentsRect().width() - 2 * tipLabel->margin() <= 160);
        QCOMPARE(tip->palette().color(QPalette::Window), QColor(0, 255, 0));
        // Put away before the die is tried: a tip left visible would fail the last check,
        // whichever control it belonged to.
        tip->hide();

        // The dice keep their hint but never show it.
        QHelpEvent onDie(QEvent::ToolTip, QPoint(5, 5), M->Dice[1]->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(M->Dice[1], &onDie);
        QVERIFY(!CurrentHintWindow() || !CurrentHintWindow()->isVisible());
    }
};

int main(int argc, char** argv) {
    return RunWindowTest<MainWindowLayoutTest>(argc, argv);
}

#include "tst_mainwindow_layout.moc"
