// The registration and list dialogs as built and shown: frames, sizes,
// placement and every control's place, size, caption and font. (What sizes
// itself by its font does so when its window first shows.)
#include "platform/controls/BitBtn.h"
#include "platform/controls/GroupBox.h"
#include "platform/paint/Fonts.h"
#include "platform/window/Hints.h"
#include "support/WindowChecks.h"
#include "topten/Entertop.h"
#include "topten/Top10.h"
#include "topten/TopTool.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

// Builds each dialog over a fresh TTopTenList and compares it with fixed tables of expected
// geometry, captions, fonts and colours. The window test takes its rows from a data function and
// hands the chosen dialog to CheckWindow, while the two control tests show the dialog before they
// look at its children. Each test makes its own list and dialog, so they share nothing but the
// font substitutes installed at the start.
class TestTopTenDialogLayout : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this once before the first test, so the substitutes are in place before any
    // dialog is built and its fonts compared.
    void initTestCase() { InstallFontSubstitutes(); }

    void windows_data();
    void windows();
    void registrationControls();
    void listControls();
};

// The column names and types have to match the QFETCH lines in windows(), since QtTest looks the
// values up by name at run time.
void TestTopTenDialogLayout::windows_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("frameless");
    QTest::addColumn<int>("divY"); // 0: not placed at creation
    QTest::newRow("registration") << 0 << "Top player registration" << QSize(457, 228) << false
                                  << 3;
    QTest::newRow("list") << 1 << "Top players list" << QSize(683, 327) << false << 2;
}

void TestTopTenDialogLayout::windows() {
    QFETCH(int, which);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(bool, frameless);
    QFETCH(int, divY);
    TTopTenList list;
    // Declared after the list, so the dialog is destroyed first and never outlives the list it was
    // built on.
    std::unique_ptr<QWidget> w;
    if (which == 0)
        w = std::make_unique<TfrmEnterTop>(list);
    else
        w = std::make_unique<TfrmTop10>(list);
    CheckWindow(w.get(), caption, size, frameless, divY);
}

void TestTopTenDialogLayout::registrationControls() {
    TTopTenList list;
    TfrmEnterTop d(list);
    d.show();
    CheckControls(
        &d, {
                {"Label3", {116, 16, -1, -1}, "Congratulations!", "Arial", 24, true},
                {"Label4", {58, 48, -1, -1}, "You've entered the top ten!", "Arial", 24, true},
                {"Label1", {8, 108, 41, 16}, "Name:", "Arial", 13, false},
                {"edtName", {56, 104, 177, 24}, nullptr, nullptr, 0, false},
                {"Label6", {248, 108, 41, 16}, "Score:", "Arial", 13, false},
                {"lblScore", {296, 102, 49, 29}, nullptr, "Arial", 24, true},
                {"Label5", {352, 108, 33, 16}, "Rank:", "Arial", 13, false},
                {"lblRank", {392, 102, 25, 29}, nullptr, "Arial", 24, true},
                {"Label2", {8, 140, 41, 16}, "Quote:", "Arial", 13, false},
                {"edtQuote", {56, 136, 385, 24}, nullptr, nullptr, 0, false},
                {"BitBtn1", {104, 186, 89, 33}, "Ok", nullptr, 0, false},
                {"BitBtn2", {232, 186, 89, 33}, "Cancel", nullptr, 0, false},
            });
    // Compared with the palette's own button colour instead of a fixed value, so the check holds
    // under any system palette.
    QCOMPARE(d.palette().color(QPalette::Window), d.palette().color(QPalette::Button));
    QCOMPARE(d.Label3->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(Hint(d.edtName), QString("Enter your name here"));
    QCOMPARE(Hint(d.edtQuote), QString("Enter your cool quote here"));
    // The effect of these limits is tested in tst_dialogs.cpp: of 52 letters typed, the name keeps
    // the first 15 and the quote the first 43.
    QCOMPARE(d.edtName->maxLength(), 15);
    QCOMPARE(d.edtQuote->maxLength(), 43);
    // The tab order wraps from Cancel back to the name. The casts give QCOMPARE the same pointer
    // type on both sides.
    QCOMPARE(NextFocusable(d.BitBtn2), static_cast<QWidget*>(d.edtName));
    QCOMPARE(NextFocusable(d.edtName), static_cast<QWidget*>(d.edtQuote));
    QVERIFY(d.BitBtn1->isDefault());
    QCOMPARE(d.BitBtn1->Kind(), TBitBtnKind::Ok);
    QCOMPARE(d.BitBtn2->Kind(), TBitBtnKind::Cancel);
    QVERIFY(!d.BitBtn2->isDefault());
}

void TestTopTenDialogLayout::listControls() {
    TTopTenList list;
    TfrmTop10 d(list);
    d.show();
    CheckControls(&d, {
                          {"GroupBox1", {8, 0, 673, 265}, "", nullptr, 0, false},
                          {"BitBtn1", {232, 281, 89, 33}, "Ok", nullptr, 0, false},
                          {"BitBtn2", {377, 281, 89, 33}, "&Clear", nullptr, 0, false},
                      });
    QCOMPARE(d.palette().color(QPalette::Window), QColor(255, 233, 210));
    QVERIFY(d.BitBtn1->isDefault());
    QVERIFY(!d.BitBtn2->isDefault());
    QCOMPARE(d.BitBtn2->Kind(), TBitBtnKind::Custom);

    // A table because the steps are uneven: row 2 starts 32 below row 1 (16 to 48), each later row
    // 24 below the one before.
    const int tops[] = {16, 48, 72, 96, 120, 144, 168, 192, 216, 240};
    struct TColumn {
        const char* Name;
        int Left, Width;
        Qt::Alignment Align;
        const char* Family;
        int Height;
        bool Bold;
    };
    // Left counts from the frame's edge, and the columns leave gaps: the name ends at 34 + 143 =
    // 177 and the score starts at 192.
    const TColumn columns[] = {
        {"Label", 8, 17, Qt::AlignRight, "Arial", 16, true},
        {"lblName", 34, 143, Qt::AlignLeft, "Arial", 16, true},
        {"lblScore", 192, 33, Qt::AlignRight, "Courier New", 19, true},
        {"lblQuote", 240, 425, Qt::AlignLeft, "Arial", 16, false},
    };
    for (const TColumn& c : columns) {
        for (int i = 1; i <= 10; ++i) {
            const QString name = QString("%1%2").arg(c.Name).arg(i);
            auto* label = d.GroupBox1->findChild<QLabel*>(name);
            QVERIFY2(label, qPrintable(name));
            // Two quotes are narrower than their column's 425: row 1 has 321 and row 5 has 417.
            const int width = name == "lblQuote1" ? 321 : name == "lblQuote5" ? 417 : c.Width;
            QCOMPARE(label->pos(), QPoint(c.Left, tops[i - 1]));
            QCOMPARE(label->width(), width);
            // The height follows the font, so only its bounds are checked. At most 24 keeps rows
            // apart: row 2 starts at 48 and ends by 72, where row 3 begins.
            QVERIFY(label->height() > 0 && label->height() <= 24);
            // The mask drops the vertical alignment bits, which are not under test here.
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, c.Align);
            QVERIFY2(SameFont(label->font(), VclFont(c.Family, c.Height, c.Bold)),
                     qPrintable(name));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
            // Plain text keeps a player's name such as "<b>x</b>" from being drawn as markup.
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(!label->wordWrap());
        }
    }
    for (int i = 1; i <= 10; ++i) {
        // The label array is indexed by rank, from 1 to 10.
        QCOMPARE(d.Label[i]->text(), QString::number(i));
    }
    // Tab order: OK, the frame (which takes no focus), Clear.
    QCOMPARE(d.BitBtn1->nextInFocusChain(), static_cast<QWidget*>(d.GroupBox1));
}

QTEST_MAIN(TestTopTenDialogLayout)
#include "tst_dialog_layout.moc"
