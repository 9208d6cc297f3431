// A control's hint shows once per visit of the mouse: it stays where it appeared, and once it
// has gone it comes back only after the mouse has left the control.
#include "platform/window/Hints.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// What Qt sends when the mouse rests at `local` on `w`.
void RestOn(QWidget* w, QPoint local) {
    QHelpEvent help(QEvent::ToolTip, local, w->mapToGlobal(local));
    QApplication::sendEvent(w, &help);
}

// The width the hint's text is laid out in: the window less its border and margins.
int TextWidth(const QLabel* tip) {
    return tip->contentsRect().width() - 2 * tip->margin();
}

QString ShownText() {
    auto* tip = qobject_cast<QLabel*>(CurrentHintWindow());
    return tip ? tip->text() : QString();
}

} // namespace

class TestHints : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void staysWhileTheMouseStays();
    void goneUntilTheMouseLeaves_data();
    void goneUntilTheMouseLeaves();
    void textBrokenAtTheMaximumWidth();

private:
    QWidget* FWindow = nullptr;
    QWidget* FPanel = nullptr;
    QWidget* FBare = nullptr;
    QPushButton* FOther = nullptr;
    QStringList FAsked;
};

void TestHints::init() {
    FWindow = new QWidget;
    FWindow->resize(300, 200);
    FPanel = new QWidget(FWindow);
    FPanel->setGeometry(0, 0, 200, 100);
    FBare = new QWidget(FPanel);
    FBare->setGeometry(150, 50, 40, 40);
    FOther = new QPushButton(QStringLiteral("Other"), FWindow);
    FOther->move(0, 150);
    SetHint(FWindow, QStringLiteral("Window"));
    SetHint(FPanel, QStringLiteral("Panel"));
    SetHint(FOther, QStringLiteral("Other"));
    FAsked.clear();
    SetOnShowHint([this](QString& hint, bool&, THintInfo&) { FAsked << hint; });
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(FWindow));
}

void TestHints::cleanup() {
    SetOnShowHint(nullptr);
    delete FWindow;
    FWindow = nullptr;
}

void TestHints::staysWhileTheMouseStays() {
    RestOn(FPanel, QPoint(5, 5));
    QWidget* tip = CurrentHintWindow();
    QVERIFY(tip);
    const QRect shown = tip->geometry();

    // Further rests on the panel, also on its child without a hint of its own, change nothing.
    RestOn(FPanel, QPoint(100, 60));
    RestOn(FBare, QPoint(20, 20));
    QWidget* now = CurrentHintWindow();
    QVERIFY(now);
    QCOMPARE(now->geometry(), shown);
    QCOMPARE(now, tip);
    QCOMPARE(ShownText(), QStringLiteral("Panel"));
    QCOMPARE(FAsked, QStringList{QStringLiteral("Panel")});

    // Another control's hint shows at once, where the mouse rests on it.
    RestOn(FOther, QPoint(10, 10));
    QCOMPARE(ShownText(), QStringLiteral("Other"));
    QVERIFY((CurrentHintWindow()->pos() - FOther->mapToGlobal(QPoint(10, 10))).manhattanLength() <
            40);
}

void TestHints::goneUntilTheMouseLeaves_data() {
    QTest::addColumn<QString>("gone");
    QTest::newRow("expired") << "expired";
    QTest::newRow("mouse press") << "mouse press";
    QTest::newRow("key press") << "key press";
}

void TestHints::goneUntilTheMouseLeaves() {
    QFETCH(QString, gone);
    RestOn(FPanel, QPoint(5, 5));
    QVERIFY(CurrentHintWindow());
    if (gone == "expired") {
        QTRY_VERIFY_WITH_TIMEOUT(!CurrentHintWindow(), 10000);
    } else if (gone == "mouse press") {
        QTest::mouseClick(FPanel, Qt::LeftButton, {}, QPoint(50, 50));
    } else {
        QTest::keyClick(FWindow, Qt::Key_A);
    }
    QVERIFY(!CurrentHintWindow());
    RestOn(FPanel, QPoint(60, 60));
    RestOn(FBare, QPoint(5, 5));
    QVERIFY(!CurrentHintWindow());

    // Once the mouse has left the panel, the next rest on it shows the hint again.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(FPanel, &leave);
    RestOn(FPanel, QPoint(60, 60));
    QCOMPARE(ShownText(), QStringLiteral("Panel"));
    QTest::mouseClick(FPanel, Qt::LeftButton, {}, QPoint(50, 50));
    RestOn(FPanel, QPoint(5, 5));
    QVERIFY(!CurrentHintWindow());
    // So does hiding the panel, as a window does with its controls.
    FPanel->hide();
    FPanel->show();
    RestOn(FPanel, QPoint(5, 5));
    QCOMPARE(ShownText(), QStringLiteral("Panel"));

    // Another control with a hint shows its own, also while the panel's is gone.
    QTest::mouseClick(FPanel, Qt::LeftButton, {}, QPoint(50, 50));
    RestOn(FOther, QPoint(10, 10));
    QCOMPARE(ShownText(), QStringLiteral("Other"));
    QCOMPARE(FAsked, (QStringList{QStringLiteral("Panel"), QStringLiteral("Panel"),
                                  QStringLiteral("Panel"), QStringLiteral("Other")}));
}

void TestHints::textBrokenAtTheMaximumWidth() {
    const QString longHint =
        QStringLiteral("Must have a small straight (i.e. four dice in a row) to score here");
    SetHint(FPanel, longHint);
    SetHint(FOther, QStringLiteral("Roll"));
    SetOnShowHint([](QString&, bool&, THintInfo& info) { info.HintMaxWidth = 160; });

    // The text breaks at 160 pixels; the border and margins lie outside them.
    RestOn(FPanel, QPoint(5, 5));
    auto* tip = qobject_cast<QLabel*>(CurrentHintWindow());
    QVERIFY(tip);
    QCOMPARE(tip->text(), longHint);
    QVERIFY(tip->fontMetrics().horizontalAdvance(longHint) > 2 * 160);
    const int chrome = tip->width() - TextWidth(tip);
    QVERIFY2(chrome > 0, "the hint has a border");
    QCOMPARE(TextWidth(tip), 160);
    QCOMPARE(tip->height(), tip->heightForWidth(tip->width()));

    // A short hint keeps its natural width, with the same border around it.
    RestOn(FOther, QPoint(10, 10));
    tip = qobject_cast<QLabel*>(CurrentHintWindow());
    QVERIFY(tip);
    QVERIFY(TextWidth(tip) >= tip->fontMetrics().horizontalAdvance(QStringLiteral("Roll")));
    QVERIFY(TextWidth(tip) < 80);
    QCOMPARE(tip->width() - TextWidth(tip), chrome);
}

QTEST_MAIN(TestHints)
#include "tst_hints.moc"
