/*
 * Opens real message boxes and hint windows and checks what they show and how they are answered.
 * MessageBox returns only once the box is closed, so a TModalWatch is given a callback beforehand;
 * it records the box's state in local variables and answers it, and the checks follow after the
 * return. The hint tests register texts with SetHint and a handler with SetOnShowHint, then send a
 * tool tip event through RestOn and look at CurrentHintWindow. The handler can change the text,
 * refuse the hint or set its width limit and colour.
 */
#include "platform/window/Dialogs.h"
#include "platform/window/Hints.h"
#include "support/ModalWatch.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>

// The enums travel through the test table as QVariant values, which needs them known to Qt's meta
// type system.
Q_DECLARE_METATYPE(TMsgIcon)
Q_DECLARE_METATYPE(TMsgButtons)
Q_DECLARE_METATYPE(TModalResult)

namespace {

// The main window's hint handler: "@" breaks the line, at most 160 pixels wide, lime.
void AtHints(QString& hint, bool&, THintInfo& info) {
    // Each pass replaces the first "@", and the replacement holds none, so the loop ends; a hint
    // without one is left as it is.
    while (hint.contains(QLatin1Char('@'))) {
        hint.replace(hint.indexOf(QLatin1Char('@')), 1, QStringLiteral("\r\n"));
    }
    info.HintMaxWidth = 160;
    info.HintColor = QColor(0, 255, 0);
}

void RestOn(QWidget* w) {
    const QPoint local(w->width() / 2, w->height() / 2);
    // The event is sent directly, without waiting for the pointer to rest, and has been handled
    // when sendEvent returns, so the tests look at the hint right after it.
    QHelpEvent help(QEvent::ToolTip, local, w->mapToGlobal(local));
    QApplication::sendEvent(w, &help);
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void messageBox_data();
    void messageBox();
    void hintThroughHandler();
    void hintRules();
};

void TestDialogs::messageBox_data() {
    QTest::addColumn<TMsgIcon>("icon");
    QTest::addColumn<TMsgButtons>("buttons");
    QTest::addColumn<QString>("action");
    QTest::addColumn<TModalResult>("result");
    const auto q = TMsgIcon::Question;
    const auto yesNo = TMsgButtons::YesNo;
    QTest::newRow("yes") << q << yesNo << "Yes" << TModalResult::Yes;
    QTest::newRow("no") << q << yesNo << "No" << TModalResult::No;
    QTest::newRow("enter takes yes") << q << yesNo << "Return" << TModalResult::Yes;
    // A question has no Cancel: Esc and a close request leave it open, for Yes or No.
    QTest::newRow("esc does nothing") << q << yesNo << "Escape, then No" << TModalResult::No;
    QTest::newRow("close refused") << q << yesNo << "Close, then Yes" << TModalResult::Yes;
    const auto i = TMsgIcon::Information;
    const auto ok = TMsgButtons::Ok;
    QTest::newRow("ok") << i << ok << "Ok" << TModalResult::Ok;
    // With Ok as the only button, Esc and a close request count as Ok.
    QTest::newRow("esc on ok") << i << ok << "Escape" << TModalResult::Ok;
    QTest::newRow("close box on ok") << i << ok << "Close" << TModalResult::Ok;
    QTest::newRow("no icon") << TMsgIcon::None << ok << "Return" << TModalResult::Ok;
}

void TestDialogs::messageBox() {
    QFETCH(TMsgIcon, icon);
    QFETCH(TMsgButtons, buttons);
    QFETCH(QString, action);
    QFETCH(TModalResult, result);
    const QString text = QStringLiteral("Are you sure you want to quit?");
    QWidget parent;
    parent.show();

    // No row expects Critical, and (99, 99) is far beyond the allowed offset, so values the
    // callback never replaced make the checks fail.
    QMessageBox::Icon shownIcon = QMessageBox::Critical;
    QMessageBox::StandardButtons shownButtons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString caption, shownText;
    QPoint centreOffset(99, 99);
    Qt::WindowFlags flags;
    bool openAfterRefusal = false;
    TModalWatch driver([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return;
        // As the system's: in the middle of the screen, not over its owner.
        centreOffset = box->geometry().center() - box->screen()->geometry().center();
        caption = box->windowTitle();
        shownText = box->text();
        shownIcon = box->icon();
        shownButtons = box->standardButtons();
        defaultButton = box->standardButton(box->defaultButton());
        flags = box->windowFlags();
        QString answer = action;
        if (action.contains(QLatin1String(", then "))) {
            // Both are handled at once: a box that took them is hidden when they return.
            if (action.startsWith(QLatin1String("Escape"))) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                QCloseEvent close; // what the window manager's close request brings
                // It goes to the window handle, where the platform delivers a close request, and
                // not to the widget.
                QApplication::sendEvent(box->windowHandle(), &close);
            }
            openAfterRefusal = box->isVisible();
            // A box that has closed can take no second answer; the check of openAfterRefusal below
            // then reports the failure.
            if (!openAfterRefusal) return;
            // Takes what follows the separator: "Escape, then No" leaves "No".
            answer = action.section(QLatin1String(", then "), 1);
        }
        if (answer == "Return" || answer == "Escape") {
            QTest::keyClick(box, answer == "Return" ? Qt::Key_Return : Qt::Key_Escape);
        } else if (answer == "Close") {
            QCloseEvent close;
            QApplication::sendEvent(box->windowHandle(), &close);
        } else {
            box->button(answer == "Yes"  ? QMessageBox::Yes
                        : answer == "No" ? QMessageBox::No
                                         : QMessageBox::Ok)
                ->click();
        }
    });
    // The watch has to exist before this call, which blocks until the callback has closed the box.
    const TModalResult got =
        MessageBox(&parent, text, QStringLiteral("Please confirm"), icon, buttons);
    QVERIFY(driver.Acted());
    QVERIFY(!driver.GaveUp());
    QCOMPARE(got, result);
    QCOMPARE(caption, QStringLiteral("Please confirm"));
    // Centres of rects with an even size are rounded, so a difference of two pixels in all is
    // accepted.
    QVERIFY2(centreOffset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(centreOffset.x()).arg(centreOffset.y())));
    QCOMPARE(shownText, text);
    QCOMPARE(shownIcon, icon == TMsgIcon::Question      ? QMessageBox::Question
                        : icon == TMsgIcon::Information ? QMessageBox::Information
                                                        : QMessageBox::NoIcon);
    if (action.contains(QLatin1String(", then "))) QVERIFY(openAfterRefusal);
    if (buttons == TMsgButtons::YesNo) {
        QCOMPARE(shownButtons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(defaultButton, QMessageBox::Yes);
        // The window manager is not offered a close box.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    } else {
        QCOMPARE(shownButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

void TestDialogs::hintThroughHandler() {
    QWidget window;
    window.resize(300, 200);
    auto* button = new QPushButton(QStringLiteral("Small straight"), &window);
    auto* roll = new QPushButton(QStringLiteral("Roll"), &window);
    roll->move(0, 100);
    SetHint(button,
            QStringLiteral("Score: 30@Must have a small straight (i.e. four dice in a row)"));
    SetHint(roll, QStringLiteral("Roll"));
    QList<THintInfo> seen;
    SetOnShowHint([&](QString& hint, bool& canShow, THintInfo& info) {
        // The info is stored before AtHints changes it, so seen holds the values the handler was
        // called with: the screen's width as the limit and the tool tip colour, not 160 and lime.
        seen << info;
        AtHints(hint, canShow, info);
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    RestOn(button);
    auto* tip = qobject_cast<QLabel*>(CurrentHintWindow());
    QVERIFY(tip);
    QVERIFY(!QToolTip::isVisible());
    QVERIFY(tip->windowFlags() & Qt::ToolTip);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].HintControl, button);
    QCOMPARE(seen[0].CursorPos,
             button->mapToGlobal(QPoint(button->width() / 2, button->height() / 2)));
    QCOMPARE(seen[0].HintMaxWidth, window.screen()->geometry().width());
    QCOMPARE(seen[0].HintColor, QToolTip::palette().color(QPalette::ToolTipBase));

    // One line break, then the rest wrapped within 160 pixels on lime.
    QCOMPARE(tip->text(),
             QStringLiteral("Score: 30\nMust have a small straight (i.e. four dice in a row)"));
    QVERIFY(tip->wordWrap());
    QCOMPARE(tip->textFormat(), Qt::PlainText);
    QVERIFY(tip->contentsRect().width() - 2 * tip->margin() <= 160); // the text, inside the border
    QVERIFY(tip->width() > 100);
    const int line = tip->fontMetrics().height();
    // One line for the score and at least two for the rest, which has to wrap at 160 pixels.
    QVERIFY(tip->height() >= 3 * line);
    QCOMPARE(tip->height(), tip->heightForWidth(tip->width()));
    const QImage shown = tip->grab().toImage();
    int lime = 0;
    for (int y = 0; y < shown.height(); ++y) {
        // Each comparison adds 1 or 0. Lime must fill more than half of the window, since the text
        // and the border take up the rest.
        for (int x = 0; x < shown.width(); ++x) lime += shown.pixel(x, y) == qRgb(0, 255, 0);
    }
    QVERIFY(lime > shown.width() * shown.height() / 2);
    QVERIFY((tip->pos() - seen[0].CursorPos).manhattanLength() < 40);

    // A short hint keeps its natural width, on one line.
    RestOn(roll);
    // Fetched again, as the earlier pointer belongs to the previous hint.
    tip = qobject_cast<QLabel*>(CurrentHintWindow());
    QVERIFY(tip);
    QCOMPARE(tip->text(), QStringLiteral("Roll"));
    // The handler sets the same 160 pixels here, so a width under 80 shows that they are an upper
    // limit and not a fixed width.
    QVERIFY(tip->width() < 80);
    QVERIFY(tip->height() < 2 * line);

    // Leaving the control or clicking takes the hint away.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(roll, &leave);
    QVERIFY(!CurrentHintWindow());
    // The hint has to be shown anew, or the check after the click would pass because of the leave
    // event alone.
    RestOn(roll);
    QVERIFY(CurrentHintWindow());
    QTest::mouseClick(roll, Qt::LeftButton);
    QVERIFY(!CurrentHintWindow());
}

void TestDialogs::hintRules() {
    QWidget window;
    window.resize(300, 200);
    auto* quiet = new QPushButton(QStringLiteral("Quiet"), &window);
    auto* panel = new QWidget(&window);
    panel->setGeometry(0, 50, 200, 100);
    auto* bare = new QWidget(panel);
    bare->setGeometry(10, 10, 50, 50);
    auto* vetoed = new QPushButton(QStringLiteral("Vetoed"), &window);
    vetoed->move(200, 0);
    SetHint(quiet, QStringLiteral("Never shown"));
    SetShowHint(quiet, false);
    SetHint(panel, QStringLiteral("The panel's own"));
    SetHint(vetoed, QStringLiteral("secret"));
    QStringList handled;
    SetOnShowHint([&](QString& hint, bool& canShow, THintInfo& info) {
        handled << hint;
        // Refusing only clears the flag; AtHints still runs, and the hint must not appear whatever
        // it sets.
        if (hint == QStringLiteral("secret")) canShow = false;
        AtHints(hint, canShow, info);
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Switching the display off keeps the text: Hint still returns it, but nothing appears.
    QCOMPARE(Hint(quiet), QStringLiteral("Never shown"));
    RestOn(quiet);
    QVERIFY(!CurrentHintWindow());
    QVERIFY(!QToolTip::isVisible());

    RestOn(vetoed);
    QVERIFY(!CurrentHintWindow());
    QVERIFY(!QToolTip::isVisible());

    // A control without a hint shows its parent's.
    RestOn(bare);
    auto* tip = qobject_cast<QLabel*>(CurrentHintWindow());
    QVERIFY(tip);
    QCOMPARE(tip->text(), QStringLiteral("The panel's own"));
    // The quiet button is absent from the list, so its hint never reached the handler, while the
    // vetoed one did. For the bare widget the handler got the text of its parent.
    QCOMPARE(handled, (QStringList{QStringLiteral("secret"), QStringLiteral("The panel's own")}));
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
