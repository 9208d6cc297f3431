// The main window played by keyboard: access keys without Alt, Enter on the
// focused button, keys 1 to 5 on the dice, and where the focus goes when the
// window becomes active.
#include "ui/MainWindowTest.h"

#include <QApplication>
#include <QtTest>

class MainWindowKeyboardTest : public QObject, TMainWindowTest {
    Q_OBJECT

private slots:
    void init() { Fresh(); }
    void cleanup() { Done(); }

    void keyboardPlaysTheGame() {
        CheckIdle(); // a window of its own: no game in progress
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
        M->FCatButtons[Chance]->setFocus();
        QTest::keyClick(M->FCatButtons[Chance], Qt::Key_Return);
        QVERIFY(M->Game().Used(Chance));
    }

    // Keys 1 to 5 do what a click on the die does, wherever the focus is in the
    // window, and nothing while the dice are hidden.
    void numberKeysHoldTheDice() {
        CheckIdle(); // a window of its own: no game in progress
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
        M->FCatButtons[Chance]->setFocus();
        QTest::keyClick(M->FCatButtons[Chance], Qt::Key_Return);
        QVERIFY(M->Game().Used(Chance));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
        QCOMPARE(held(), QString("-----"));
    }

    void activationFocus() {
        M->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(M));
        CheckIdle(); // a window of its own: no game in progress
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
};

int main(int argc, char** argv) {
    return RunWindowTest<MainWindowKeyboardTest>(argc, argv);
}

#include "tst_mainwindow_keyboard.moc"
