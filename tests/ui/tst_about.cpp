// The About box's messages and link, and the scoring help page's showings.
#include "components/WebLabel.h"
#include "platform/controls/BitBtn.h"
#include "platform/paint/Fonts.h"
#include "support/FixedSystem.h"
#include "support/ModalWatch.h"
#include "ui/About.h"
#include "ui/Score.h"

#include <QLabel>
#include <QScreen>
#include <QtTest>

namespace {

const char* const Messages[] = {
    "You've found it!\r\nTry again...",
    "Winners do not use drugs",
    "Please, send me a postcard!",
    "You're running out of memory!",
    "And now format your Harddisk",
    "Warning:\r\nvirus detected!",
    "No cool message now, try later...",
    "The top-ten list has been reset",
    "This space for rent",
    "Please stop clicking!!!",
};

// The Shift key as the box reads it: held only around a click.
TFixedSystem System;

void ShiftClick(TfrmAbout& d) {
    System.FShiftDown = true;
    QTest::mouseClick(d.Image1, Qt::LeftButton);
    System.FShiftDown = false;
}

} // namespace

class TestAboutAndHelp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void messages();
    void openingMessage();
    void shiftClicks();
    void shiftDoubleClick();
    void linkAndOk();
    void helpShowings();
};

void TestAboutAndHelp::messages() {
    for (uint16_t i = 0; i < 10; ++i) QCOMPARE(AboutMessage(i), QString(Messages[i]));
    for (uint16_t i : {10, 11, 1000, 65535}) QCOMPARE(AboutMessage(i), QString("Mph!"));
}

// Every opening shows message 1..8 by the tick count's low three bits, never
// message 0 or 9.
void TestAboutAndHelp::openingMessage() {
    TfrmAbout d(nullptr, System);
    std::vector<uint32_t> ticks;
    for (uint32_t t = 0; t < 40; ++t) ticks.push_back(t);
    for (uint32_t t : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFF8u, 0xFFFFFFFFu, 123456789u})
        ticks.push_back(t);
    for (uint32_t t : ticks) {
        System.FTickCount = t;
        d.show();
        QCOMPARE(d.lblMsg->text(), QString(Messages[(t & 7) + 1]));
        d.hide();
    }
    // The system's own tick count gives one of them too.
    TfrmAbout real;
    real.show();
    bool known = false;
    for (int i = 1; i <= 8; ++i) known = known || real.lblMsg->text() == Messages[i];
    QVERIFY(known);
    real.hide();
}

void TestAboutAndHelp::shiftClicks() {
    System.FTickCount = 3;
    TfrmAbout d(nullptr, System);
    d.show();
    const QString opening = d.lblMsg->text();

    // Without Shift a click changes nothing, whatever the click's event said.
    QTest::mouseClick(d.Image1, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(d.lblMsg->text(), opening);
    QCOMPARE(d.FNextMsg, uint16_t(0));

    for (int i = 0; i < 10; ++i) {
        ShiftClick(d);
        QCOMPARE(d.lblMsg->text(), QString(Messages[i]));
    }
    for (int i = 0; i < 3; ++i) {
        ShiftClick(d);
        QCOMPARE(d.lblMsg->text(), QString("Mph!"));
    }
    QCOMPARE(d.FNextMsg, uint16_t(13));

    // A press on the icon released elsewhere is no click.
    System.FShiftDown = true;
    QTest::mousePress(d.Image1, Qt::LeftButton);
    QTest::mouseRelease(d.Image1, Qt::LeftButton, {}, QPoint(40, 40));
    System.FShiftDown = false;
    QCOMPARE(d.FNextMsg, uint16_t(13));

    // The count wraps from 65535 to 0.
    d.FNextMsg = 65535;
    ShiftClick(d);
    QCOMPARE(d.lblMsg->text(), QString("Mph!"));
    QCOMPARE(d.FNextMsg, uint16_t(0));
    ShiftClick(d);
    QCOMPARE(d.lblMsg->text(), QString(Messages[0]));

    // Reopened, the sequence starts at message 0 again.
    ShiftClick(d);
    d.hide();
    d.show();
    QCOMPARE(d.FNextMsg, uint16_t(0));
    ShiftClick(d);
    QCOMPARE(d.lblMsg->text(), QString(Messages[0]));
    // "\r\n" breaks the message into two lines.
    QVERIFY(d.lblMsg->sizeHint().height() >= 2 * d.lblMsg->fontMetrics().height());
}

// A fast second click is a double-click: the first click moves the messages
// on, the second does not.
void TestAboutAndHelp::shiftDoubleClick() {
    TfrmAbout d(nullptr, System);
    d.show();
    // As the window system delivers one: a click, then the second press as a
    // double-click, then its release.
    System.FShiftDown = true;
    QTest::mouseClick(d.Image1, Qt::LeftButton);
    QTest::mouseDClick(d.Image1, Qt::LeftButton);
    QTest::mouseRelease(d.Image1, Qt::LeftButton);
    System.FShiftDown = false;
    QCOMPARE(d.FNextMsg, uint16_t(1));
    QCOMPARE(d.lblMsg->text(), QString(Messages[0]));
    // The next single click is a click again.
    ShiftClick(d);
    QCOMPARE(d.FNextMsg, uint16_t(2));
    QCOMPARE(d.lblMsg->text(), QString(Messages[1]));
}

// The link opens the maker's site and leaves the box open and modal; Enter
// then closes it with OK.
void TestAboutAndHelp::linkAndOk() {
    TFixedSystem system;
    TfrmAbout d(nullptr, system);
    TModalWatch watch([&](QWidget* modal) {
        QCOMPARE(modal, static_cast<QWidget*>(&d));
        QTest::mouseClick(d.WebLabel1, Qt::LeftButton);
        QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(&d));
        QVERIFY(d.isVisible());
        QTest::keyClick(&d, Qt::Key_Escape); // no cancel button: stays open
        QVERIFY(d.isVisible());
        QTest::keyClick(&d, Qt::Key_Return);
    });
    const int result = d.exec();
    QVERIFY(watch.Acted());
    QVERIFY(!watch.GaveUp());
    QCOMPARE(result, int(QDialog::Accepted));
    // The maker's web site, as the box's design gives it.
    const QUrl site("https://www.orvek-software.example/");
    QCOMPARE(system.FOpened, QList<QUrl>{site});

    // OK's access key works without Alt.
    TModalWatch byKey([&](QWidget*) { QTest::keyClick(d.BitBtn1, Qt::Key_O); });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QVERIFY(byKey.Acted());
    QVERIFY(!byKey.GaveUp());
    QVERIFY(site.isValid());
}

// Centred on the first showing; hidden by OK and shown again, unchanged, at
// the same place.
void TestAboutAndHelp::helpShowings() {
    TScoreFrm d;
    d.show();
    const QRect screen = d.screen()->geometry();
    const QSize frame = d.frameGeometry().size();
    QCOMPARE(d.pos(), QPoint(std::max(0, (screen.width() - frame.width()) / 2),
                             std::max(0, (screen.height() - frame.height()) / 2)));
    QVERIFY(!d.isModal());
    QVERIFY(!QApplication::activeModalWidget());

    d.move(10, 20);
    const QImage before = d.grab().toImage();
    d.CloseBtn->click();
    QVERIFY(!d.isVisible());
    d.show();
    QVERIFY(d.isVisible());
    QCOMPARE(d.pos(), QPoint(10, 20));
    QCOMPARE(d.grab().toImage(), before);
    QTest::keyClick(&d, Qt::Key_Escape); // no cancel button
    QVERIFY(d.isVisible());
    QTest::keyClick(&d, Qt::Key_Return);
    QVERIFY(!d.isVisible());
}

QTEST_MAIN(TestAboutAndHelp)
#include "tst_about.moc"
