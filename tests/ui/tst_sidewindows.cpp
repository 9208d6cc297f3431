// The About box and the scoring help as built and shown: frames, sizes,
// placement and every control's place, size, caption and font. (What sizes
// itself by its font does so when its window first shows.) The top-ten
// dialogs' are tested with the list.
#include "components/WebLabel.h"
#include "components/ktMBevel.h"
#include "platform/controls/Bevel.h"
#include "platform/controls/BitBtn.h"
#include "platform/controls/GroupBox.h"
#include "platform/controls/Panel.h"
#include "platform/paint/Fonts.h"
#include "platform/window/Hints.h"
#include "support/WindowChecks.h"
#include "ui/About.h"
#include "ui/Score.h"
#include "ui/Unit1.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>
#include <memory>

// Builds the About box and the scoring help and compares them with tables written by hand. One
// data-driven test checks both windows' caption, size and frame through CheckWindow; two more go
// into the controls through CheckControls and then read single properties directly. The help
// page's texts are found by their wording, and a final count makes sure that the panel holds no
// label beyond those listed. Each test makes its own window, so none depends on what another left
// behind.
class TestSideWindows : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test function, so the substitutes are in place before any window
    // is made or text measured.
    void initTestCase() { InstallFontSubstitutes(); }

    void windows_data();
    void windows();
    void aboutControls();
    void helpPage();
};

// QtTest pairs this with windows() by name and runs that once per row. Each column's name and type
// must match its QFETCH there.
void TestSideWindows::windows_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("frameless");
    QTest::addColumn<int>("divY"); // 0: not placed at creation
    QTest::newRow("about") << 0 << "About Pentolo" << QSize(344, 216) << true << 2;
    QTest::newRow("help") << 1 << "" << QSize(313, 527) << true << 0;
}

void TestSideWindows::windows() {
    QFETCH(int, which);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(bool, frameless);
    QFETCH(int, divY);
    // Held by the common base, since the two rows make different classes; the window is destroyed
    // at the end of each row.
    std::unique_ptr<QWidget> w;
    if (which == 0)
        w = std::make_unique<TfrmAbout>();
    else
        w = std::make_unique<TScoreFrm>();
    CheckWindow(w.get(), caption, size, frameless, divY);
}

void TestSideWindows::aboutControls() {
    TfrmAbout d;
    CheckControls(&d,
                  {
                      {"ktMultiBevel1", {0, 0, 344, 216}, nullptr, nullptr, 0, false},
                      {"Label1", {88, 8, 185, 25}, "Pentolo Version 2.0", "Artistik", 19, true},
                      {"Image1", {19, 26, 32, 32}, nullptr, nullptr, 0, false},
                      {"WebLabel1", {96, 56, 162, 16}, "Orvek Software Website", nullptr, 0, false},
                      {"Bevel1", {16, 72, 281, 9}, nullptr, nullptr, 0, false},
                      {"lblMsg", {8, 104, 321, 65}, nullptr, "Arial", 21, true},
                      {"BitBtn1", {113, 172, 89, 33}, "&Ok", nullptr, 0, false},
                  });
    QCOMPARE(d.palette().color(QPalette::Window), QColor(0, 128, 255));
    QCOMPARE(d.Label1->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(d.lblMsg->palette().color(QPalette::WindowText), QColor(Qt::black));
    // Masked to the horizontal part, so the vertical alignment does not enter into the comparison.
    QCOMPARE(d.lblMsg->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(d.ktMultiBevel1->BevelWidth(), 3);
    // Children are kept in stacking order, the first at the bottom. The bevel is as large as the
    // window and would lie over the other controls if it came later.
    QCOMPARE(d.children().indexOf(d.ktMultiBevel1), 0); // under every other control
    QCOMPARE(d.Bevel1->Shape(), TBevelShape::BottomLine);
    QCOMPARE(d.Image1->pixmap().size(), QSize(32, 32));
    QVERIFY(d.BitBtn1->isDefault());
    // The OK button is the only control that takes the focus.
    for (QWidget* w : d.findChildren<QWidget*>())
        QCOMPARE(w->focusPolicy() != Qt::NoFocus, w == d.BitBtn1);
}

void TestSideWindows::helpPage() {
    TScoreFrm d;
    // Shown before anything is measured: the labels take their size from their font only then, and
    // the comparison with sizeHint() below relies on it.
    d.show();
    CheckControls(&d, {
                          {"ktMultiBevel1", {0, 0, 313, 527}, nullptr, nullptr, 0, false},
                          {"Image1", {8, 8, 33, 41}, nullptr, nullptr, 0, false},
                          {"Label11", {80, 16, -1, -1}, "SCORING", "MS Sans Serif", 24, true},
                          {"Panel1", {24, 56, 265, 425}, nullptr, "MS Sans Serif", 11, false},
                          {"CloseBtn", {120, 488, 75, 25}, "OK", "MS Sans Serif", 11, false},
                          {"Label7",
                           {48, 144, -1, -1},
                           "------------------------------------------------------",
                           "MS Sans Serif",
                           11,
                           false},
                      });
    // Counts the separator's dashes, a number hard to tell by eye from the literal above.
    QCOMPARE(QString(54, '-'), d.Label7->text());
    QCOMPARE(d.palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(d.Panel1->Color(), QColor(Qt::white));
    QCOMPARE(d.Panel1->BevelOuter(), TPanelBevel::Raised);
    QCOMPARE(d.Panel1->BevelInner(), TPanelBevel::Lowered);
    QCOMPARE(d.Panel1->BevelWidth(), 2);
    QCOMPARE(d.children().indexOf(d.ktMultiBevel1), 0);
    // This is the picture's own size; the control that holds it is 33 by 41.
    QCOMPARE(d.Image1->pixmap().size(), QSize(32, 32));
    QVERIFY(d.CloseBtn->isDefault());
    QCOMPARE(d.CloseBtn->cursor().shape(), Qt::PointingHandCursor);
    // The array is indexed by the number in the control's name, 2 to 7. The tops run from 8 to 128
    // in steps of 24, level with the first six texts below.
    for (int i = 2; i <= 7; ++i) {
        QCOMPARE(d.Image[i]->objectName(), QString("Image%1").arg(i));
        QCOMPARE(d.Image[i]->geometry(), QRect(16, 8 + 24 * (i - 2), 17, 17));
        QVERIFY(d.Image[i]->hasScaledContents());
        // pixmap() gives the picture unscaled, 20 by 20; scaled contents shrink it to the
        // control's 17 by 17 when drawn.
        QCOMPARE(d.Image[i]->pixmap().size(), QSize(20, 20));
    }

    struct TText {
        int Left, Top;
        const char* Text;
        bool Name; // a lower-section name: 13 bold
    };
    // Labels are looked up by their whole text, so each space, hyphen and line break counts, and
    // no two rows may share a text. Tris, Poker and Roll stand level with their descriptions,
    // while the names from Full House to Chance stand 8 pixels lower than theirs.
    const TText texts[] = {
        {48, 8, "Score: sum of all 1's - Always available", false},
        {48, 32, "Score: sum of all 2's-  Always available", false},
        {48, 56, "Score: sum of all 3's - Always available", false},
        {48, 80, "Score: sum of all 4's - Always available", false},
        {48, 104, "Score: sum of all 5's - Always available", false},
        {48, 128, "Score: sum of all 6's - Always available", false},
        {16, 160, "Tris", true},
        {96, 160, "Score: sum of all dice, \r\nAt least three dice must be equal", false},
        {16, 192, "Poker", true},
        {96, 192, "Score: sum of all dice\r\nAt least four dice must be equal", false},
        {8, 232, "Full House", true},
        {96, 224, "Score: 25 - You must have a tris \r\nand a deuce to use this", false},
        {8, 264, "4 in a Row", true},
        {96, 256, "Score: 30 - Must have a small \r\nstraight (i.e. four dice in a row)", false},
        {16, 296, "Straight", true},
        {96, 288, "Score: 40 - Must have a full \r\nstraight (i.e. 12345 or 23456)", false},
        {16, 328, "Pentolo!", true},
        {96, 320, "Score: 50 - All dice must \r\nbe the same", false},
        {16, 360, "Chance", true},
        {96, 352, "Score: sum of all dice \r\n- Always available", false},
        {32, 384, "Roll", true},
        {104, 384, "Rolls the dice", false},
    };
    const QList<QLabel*> labels = d.Panel1->findChildren<QLabel*>();
    for (const TText& t : texts) {
        const QString text = QString::fromLatin1(t.Text);
        QLabel* found = nullptr;
        for (QLabel* label : labels)
            if (label->text() == text) found = label;
        // QVERIFY2 leaves the function on failure, so the lines below never use a null label; the
        // message says which text was missing.
        QVERIFY2(found, t.Text);
        QCOMPARE(found->pos(), QPoint(t.Left, t.Top));
        QCOMPARE(found->size(), found->sizeHint());
        QVERIFY2(SameFont(found->font(), VclFont("MS Sans Serif", t.Name ? 13 : 11, t.Name)),
                 t.Text);
        // Plain text is required outright, as a label left to choose for itself may take its text
        // for rich text.
        QCOMPARE(found->textFormat(), Qt::PlainText);
        // "\r\n" breaks the line once.
        const bool twoLines = text.contains("\r\n");
        // The limit is one and a half line heights, between one line and two. With a font height
        // of 13 it is 19: a single line of 13 stays under it, two lines of 26 go over.
        QCOMPARE(found->height() > 3 * found->fontMetrics().height() / 2, twoLines);
    }
    // Six pictures, the separator and 22 texts: nothing else on the panel.
    QCOMPARE(labels.size(), 6 + 1 + int(std::size(texts)));
}

// Makes the QApplication before the test object runs, as widgets cannot be created without one.
QTEST_MAIN(TestSideWindows)
#include "tst_sidewindows.moc"
