// What Linux's readers are handed of a text told: a notification that shows, named with the
// text, inside a status bar that is the application's and no window's, so that Orca speaks
// the text alone and keeps its focus; texts told one after the other on different notices,
// so that one the reader fetches late still holds its own text; nothing while no reader
// listens; a dialog's text once the dialog is active; a dialog's opening description, which
// Orca says as the dialog opens, as its description alone, never as a notification too.
#include "platform/access/ReaderNotice.h"
#include "support/ReaderListener.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QtTest>
#include <memory>

class TestReaderNotice : public QObject {
    Q_OBJECT

private slots:
    void silentWhileNoReaderListens();
    void eachTextShowsANoticeOfItsOwn();
    void aDialogTellsOnceActive();
    void anOpeningDescriptionIsNoNotificationToo();
};

void TestReaderNotice::silentWhileNoReaderListens() {
    QWidget window;
    window.show();
    QList<TShownNotice> shown;
    {
        TReaderListener reader;
        TReaderListener::Listen(false);
        TellReader(&window, QStringLiteral("4, 4, 1, 6, 3. 2 throws left."), "Throw");
        shown = reader.Shown;
    }
    QVERIFY(shown.isEmpty());
    // The text is kept all the same, for whoever asks.
    QCOMPARE(LastToldReader(&window), QStringLiteral("4, 4, 1, 6, 3. 2 throws left."));
    QCOMPARE(LastToldReader(nullptr), QString());
}

void TestReaderNotice::eachTextShowsANoticeOfItsOwn() {
    TReaderListener reader;
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Roll"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList texts = {"One.", "Two.", "Two.", "Four.", "Five."};
    for (const QString& text : texts) TellReader(&window, text, "Throw");

    QCOMPARE(reader.Texts(), texts); // identical texts are shown again
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    QAccessibleInterface* bar = reader.Shown[0].Parent;
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    QCOMPARE(bar->parent(), application);
    QCOMPARE(bar->childCount(), 4);
    for (const TShownNotice& n : reader.Shown) {
        QCOMPARE(n.Notice->role(), QAccessible::Notification);
        QCOMPARE(n.Parent, bar);
        QCOMPARE(n.Window.data(), window.windowHandle());
        QVERIFY(n.Notice->state().readOnly);
    }
    // Four notices in turn: the fifth text reuses the first notice, and the others still
    // hold the texts they showed.
    for (int i = 0; i < 4; ++i) QCOMPARE(reader.Shown[i].Notice, bar->child(i));
    QCOMPARE(reader.Shown[4].Notice, bar->child(0));
    QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("Five."));
    QCOMPARE(bar->child(3)->text(QAccessible::Name), QStringLiteral("Four."));
    // Neither the window nor the application lists the bar: no walk meets it.
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
    QCOMPARE(frame->indexOfChild(bar), -1);
    QCOMPARE(frame->childCount(), 1);
    QCOMPARE(frame->child(0)->object(), button);
    QCOMPARE(application->indexOfChild(bar), -1);
    QCOMPARE(LastToldReader(&window), QStringLiteral("Five."));

    // Another window has a bar of its own.
    QWidget other;
    other.show();
    TellReader(&other, QStringLiteral("Other."), "Throw");
    QCOMPARE(reader.Shown.size(), 6);
    QVERIFY(reader.Shown[5].Parent != bar);
    QCOMPARE(reader.Shown[5].Window.data(), other.windowHandle());
    QCOMPARE(LastToldReader(&window), QStringLiteral("Five."));
}

void TestReaderNotice::aDialogTellsOnceActive() {
    TReaderListener reader;
    QWidget main;
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QDialog dialog(&main);
    // Told before it shows: only the last text waits for it.
    TellReaderWhenActive(&dialog, QStringLiteral("Total 150, rank 3."), "Registration");
    TellReaderWhenActive(&dialog, QStringLiteral("Total 150, rank 2."), "Registration");
    QVERIFY(reader.Shown.isEmpty());
    QCOMPARE(LastToldReader(&dialog), QString());
    bool toldOnActivation = true;
    struct TActivation : QObject {
        TReaderListener* Reader;
        bool* Told;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::WindowActivate) *Told = !Reader->Shown.isEmpty();
            return false;
        }
    } activation;
    activation.Reader = &reader;
    activation.Told = &toldOnActivation;
    dialog.installEventFilter(&activation);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTRY_COMPARE(reader.Texts(), QStringList{"Total 150, rank 2."});
    // Not in the activation's own events, which the reader speaks first.
    QVERIFY(!toldOnActivation);
    QCOMPARE(reader.Shown[0].Window.data(), dialog.windowHandle());
    QCOMPARE(LastToldReader(&dialog), QStringLiteral("Total 150, rank 2."));
    // Active already: told at once.
    TellReaderWhenActive(&dialog, QStringLiteral("New entry."), "List");
    QCOMPARE(reader.Texts(), (QStringList{"Total 150, rank 2.", "New entry."}));
    QTest::qWait(20);
    QCOMPARE(reader.Shown.size(), 2);
}

void TestReaderNotice::anOpeningDescriptionIsNoNotificationToo() {
    TReaderListener reader;
    QWidget main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QDialog dialog(&main);
    DescribeOpeningDialog(&dialog, QStringLiteral("Congratulations! Total 150, rank 3."),
                          "Registration");
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Active now, and described again, as the registration does on its activation.
    DescribeOpeningDialog(&dialog, QStringLiteral("Congratulations! Total 150, rank 2."),
                          "Registration");
    QTest::qWait(20);
    QCOMPARE(QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Description),
             QStringLiteral("Congratulations! Total 150, rank 2."));
    QCOMPARE(reader.Texts(), QStringList());
    QCOMPARE(LastToldReader(&dialog), QString());
}

QTEST_MAIN(TestReaderNotice)
#include "tst_readernotice.moc"
