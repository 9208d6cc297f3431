// The boss key's disguise over plain windows.
#include "platform/window/WindowManager.h"
#include "ui/BossTool.h"

#include <QPainter>
#include <QtTest>

namespace {

// One flat colour over the full 32 by 32 pixels, so that two icons made from different colours
// differ in each pixel.
QIcon Solid(QColor colour) {
    QPixmap pixmap(32, 32);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// QIcon has no equality operator, so the icons are compared by the pixels they give at size 32.
bool SameIcon(const QIcon& a, const QIcon& b) {
    return a.pixmap(32).toImage() == b.pixmap(32).toImage();
}

} // namespace

class TestBossTool : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function, also when a failed check has left it early. The
    // disguise is one state for the whole program, as BossActive() takes no window, and one left
    // on would make the next test's BossOn() do nothing.
    void cleanup() { BossOff(); }

    void disguiseAndRestore();
    void secondBossOnIgnored();
    void bossOffWithoutDisguise();
    void withoutIcon();
    void captionKeeps254Characters();
};

void TestBossTool::disguiseAndRestore() {
    QWidget w;
    // An empty caption must come back empty too, not be taken for nothing saved.
    SetWindowCaption(&w, "");
    const QIcon own = Solid(Qt::red), calculator = Solid(Qt::gray);
    SetWindowClassIcon(&w, own);
    w.show();
    QVERIFY(!BossActive());

    // Twice: the second disguise saves the window's own caption and icon
    // again, not the calculator's.
    for (int round = 0; round < 2; ++round) {
        BossOn(&w, "Calculator", calculator);
        QVERIFY(BossActive());
        QCOMPARE(WindowCaption(&w), QString("Calculator"));
        QVERIFY(SameIcon(WindowClassIcon(&w), calculator));
        BossOff();
        QVERIFY(!BossActive());
        QCOMPARE(WindowCaption(&w), QString());
        QVERIFY(SameIcon(WindowClassIcon(&w), own));
    }
}

void TestBossTool::secondBossOnIgnored() {
    QWidget first, second;
    SetWindowCaption(&first, "First");
    SetWindowCaption(&second, "Second");
    SetWindowClassIcon(&first, Solid(Qt::red));
    SetWindowClassIcon(&second, Solid(Qt::green));

    BossOn(&first, "Calculator", Solid(Qt::gray));
    // While a disguise is on, neither the same window nor another one can take a new one.
    BossOn(&first, "Other", Solid(Qt::blue));
    BossOn(&second, "Other", Solid(Qt::blue));
    QCOMPARE(WindowCaption(&first), QString("Calculator"));
    QVERIFY(SameIcon(WindowClassIcon(&first), Solid(Qt::gray)));
    QCOMPARE(WindowCaption(&second), QString("Second"));
    QVERIFY(SameIcon(WindowClassIcon(&second), Solid(Qt::green)));

    // What the first disguise saved comes back.
    BossOff();
    QCOMPARE(WindowCaption(&first), QString("First"));
    QVERIFY(SameIcon(WindowClassIcon(&first), Solid(Qt::red)));
    QCOMPARE(WindowCaption(&second), QString("Second"));
}

void TestBossTool::bossOffWithoutDisguise() {
    QWidget w;
    BossOn(&w, "Calculator", Solid(Qt::gray));
    BossOff();
    SetWindowCaption(&w, "Changed since");
    SetWindowClassIcon(&w, Solid(Qt::yellow));
    // The disguise is already off here, so this call must write nothing. Were the saved caption
    // and icon written a second time, the changes made since would be lost.
    BossOff();
    QCOMPARE(WindowCaption(&w), QString("Changed since"));
    QVERIFY(SameIcon(WindowClassIcon(&w), Solid(Qt::yellow)));
    QVERIFY(!BossActive());
}

// Without an icon only the caption changes; taking the disguise off writes
// the same icon back.
void TestBossTool::withoutIcon() {
    QWidget w;
    SetWindowCaption(&w, "Mine");
    SetWindowClassIcon(&w, Solid(Qt::red));
    BossOn(&w, "Calculator", QIcon());
    QCOMPARE(WindowCaption(&w), QString("Calculator"));
    QVERIFY(SameIcon(WindowClassIcon(&w), Solid(Qt::red)));
    BossOff();
    QCOMPARE(WindowCaption(&w), QString("Mine"));
    QVERIFY(SameIcon(WindowClassIcon(&w), Solid(Qt::red)));
}

// The caption is saved in a 256-character single-byte buffer read with a
// limit of 255, the null included.
void TestBossTool::captionKeeps254Characters() {
    QString caption;
    // The letters run through the alphabet, so a cut in the wrong place shows. The last one kept
    // is number 253 counted from 0, and 253 % 26 = 19 makes it a 't'.
    for (int i = 0; i < 300; ++i) caption += QChar('a' + i % 26);
    QWidget w;
    SetWindowCaption(&w, caption);
    BossOn(&w, "Calculator", QIcon());
    BossOff();
    QCOMPARE(WindowCaption(&w), caption.left(254));

    // Characters outside the single-byte set come back as a question mark: the omega is lost,
    // while the o umlaut and the sharp s survive.
    SetWindowCaption(&w, QString::fromUtf8("Größe Ω"));
    BossOn(&w, "Calculator", QIcon());
    BossOff();
    QCOMPARE(WindowCaption(&w), QString::fromUtf8("Größe ?"));
}

QTEST_MAIN(TestBossTool)
#include "tst_bosstool.moc"
